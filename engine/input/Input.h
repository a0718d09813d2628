#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels from the bottom-left
  Vector2 deltaPosition;  // since the previous frame; zero in the frame it began
  TouchPhase phase = TouchPhase::Began;
};

// The input of the current frame. Backends push raw events at any time; the frame loop
// calls BeginFrame once per frame, which turns the events that arrived since the last
// call (and the script lines whose frame has come) into this frame's state. Every query
// answers the same all frame long. Main thread only.
class Input {
 public:
  // What one frame takes at most, whatever arrives: events beyond the budget wait for the next
  // frames in order, and fingers beyond the limit are ignored until others lift.
  static constexpr size_t kMaxEventsPerFrame = 256;
  static constexpr size_t kMaxTouches = 20;

  // Touches in the order they began; on desktop the left mouse button is touch 0.
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // pressed in this frame
  static bool GetKeyUp(KeyCode key);    // released in this frame
  // A key or a mouse button is held.
  static bool anyKey();

  // "Horizontal" (A/D, Left/Right arrows) and "Vertical" (S/W, Down/Up arrows).
  // GetAxisRaw is -1, 0 or 1; GetAxis eases toward it at 3 per second of unscaled time,
  // back toward 0 at 3 per second, and jumps to 0 first when the direction reverses.
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);

  // Device acceleration in g. Until a sensor or a script sets it, the keys tilt a device
  // lying flat: (GetAxis("Horizontal"), GetAxis("Vertical"), -1).
  static Vector3 acceleration();
  // The pointer: the mouse, or finger 0 on a touch screen.
  static Vector2 mousePosition();

  // Raw events (positions in pixels from the bottom-left); they apply at the next BeginFrame.
  static void PushKey(KeyCode key, bool down);
  // phase Began, Moved, Ended or Canceled.
  static void PushTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void PushMouseButton(int button, bool down, Vector2 position);
  static void PushMouseMove(Vector2 position);
  static void SetAcceleration(Vector3 acceleration);
  static void Push(const InputEvent& event);

  // frame: the frame number the loop is starting (scripts are keyed by it).
  static void BeginFrame(int frame, float unscaledDeltaTime);

  // Loads a scripted feed (format in engine/input/README.md), replacing the one loaded
  // before. A missing file or a bad line is logged and changes nothing (false).
  static bool LoadScript(const std::filesystem::path& path);

  // No input, no pending events, no script.
  static void Reset();
};

}  // namespace engine
