#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Canceled };

// One raw event from a backend or an input script, before a frame turns it into state.
// Positions are pixels from the bottom-left of the screen.
struct InputEvent {
  enum class Kind { Key, Touch, MouseButton, MouseMove, Acceleration };

  Kind kind = Kind::Key;
  KeyCode key = KeyCode::None;           // Key
  bool down = false;                     // Key, MouseButton
  int id = 0;                            // Touch: finger id; MouseButton: button (0 left)
  TouchPhase phase = TouchPhase::Began;  // Touch: Began, Moved, Ended or Canceled
  bool hasPosition = true;               // Touch Ended/Canceled may keep the last position
  Vector2 position;                      // Touch, MouseButton, MouseMove
  Vector3 acceleration;                  // Acceleration
};

}  // namespace engine
