/*
 * Turns queued input events into the key, touch, pointer and axis state that game code reads
 * during a frame. The push functions and a loaded script only fill a queue; BeginFrame clears the
 * flags of the last frame, applies the queue and then derives the touch list and the axes. An
 * event that would hide an earlier one of the same key or finger is put off, so a press and
 * release arriving together show as down in one frame and up in the next.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

constexpr float kAxisRate = 3.0f;  // per second, toward the keys and back to 0

// held lasts from press to release; down and up last only for the frame in which the change was
// applied.
struct KeyState {
  bool held = false;
  bool down = false;
  bool up = false;
};

struct Tracked {
  Touch touch;
  Vector2 start;  // position when the frame began
};

struct State {
  std::array<KeyState, kKeyCodeCount> keys{};
  std::vector<Tracked> tracked;
  std::vector<Touch> touches;  // this frame's touches, as the queries see them
  std::deque<InputEvent> pending;
  InputScript script;
  size_t nextLine = 0;
  // One bit per button, with button 0 in the lowest bit.
  uint32_t mouseButtons = 0;
  Vector2 pointer;
  bool accelerationSet = false;
  Vector3 acceleration;
  float horizontal = 0.0f;
  float vertical = 0.0f;
  std::set<std::string, std::less<>> unknownAxes;
};

State& S() {
  static State state;
  return state;
}

// The key's state; nullptr for a value outside KeyCode.
KeyState* Find(KeyCode key) {
  // A negative value would become a huge index, so one comparison covers both ends.
  const auto index = static_cast<size_t>(key);
  return index < S().keys.size() ? &S().keys[index] : nullptr;
}

bool Held(KeyCode key) {
  const KeyState* k = Find(key);
  return k && k->held;
}

bool Ended(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Applies a key event; false when it must wait for the next frame so that this
// frame's press or release is not lost.
bool ApplyKey(const InputEvent& e) {
  KeyState* found = Find(e.key);
  if (found == nullptr || e.key == KeyCode::None) {
    // True means used up, so the event is dropped and not tried again.
    return true;
  }
  KeyState& k = *found;
  if (e.down) {
    // A repeated press of a held key is used up without setting down again.
    if (k.held) {
      return true;
    }
    // Press, release and press queued together spread over three frames: down in the first, up in
    // the second, down again in the third.
    if (k.up) {
      return false;
    }
    k.held = k.down = true;
  } else {
    if (!k.held) {
      return true;
    }
    if (k.down) {
      return false;
    }
    k.held = false;
    k.up = true;
  }
  return true;
}

// Applies a touch event; false when it must wait for the next frame (an end right
// after a begin, a new touch of a finger that ended in this frame).
bool ApplyTouch(const InputEvent& e) {
  State& s = S();
  auto it = std::find_if(s.tracked.begin(), s.tracked.end(),
                         [&](const Tracked& t) { return t.touch.fingerId == e.id; });
  if (e.phase == TouchPhase::Began && it == s.tracked.end()) {
    if (s.tracked.size() >= Input::kMaxTouches) return true;  // one finger too many: ignored
    s.tracked.push_back({{e.id, e.position, Vector2(), TouchPhase::Began}, e.position});
  } else if (it == s.tracked.end()) {
    return true;  // no such touch
  } else if (Ended(it->touch.phase)) {
    return e.phase != TouchPhase::Began;  // a new touch of this finger starts next frame
  } else if (Ended(e.phase)) {
    if (it->touch.phase == TouchPhase::Began) {
      return false;
    }
    // An end without a position leaves the finger where it last was.
    if (e.hasPosition) {
      it->touch.position = e.position;
      it->touch.deltaPosition = e.position - it->start;
    }
    it->touch.phase = e.phase;
  } else {
    // A move, or a begin of a finger already down: the finger is now here.
    it->touch.position = e.position;
    // A touch that began in this frame keeps phase Began and a zero delta; only its position
    // follows.
    if (it->touch.phase != TouchPhase::Began) {
      // Measured from the start of the frame, not from the last event: moves from x 10 to 12 and
      // then 15 give a delta of 5.
      it->touch.deltaPosition = e.position - it->start;
      // Once moved, the touch stays Moved even if it returns to its start; an event at the start
      // position alone leaves it Stationary.
      if (it->touch.phase == TouchPhase::Moved || !(e.position == it->start)) {
        it->touch.phase = TouchPhase::Moved;
      }
    }
  }
  // Finger 0 and the mouse stand for each other: this finger moves the pointer, and mouse button 0
  // makes touches of finger 0 in ApplyPending.
  if (e.id == 0 && e.hasPosition) {
    s.pointer = e.position;
  }
  return true;
}

InputEvent TouchEvent(int fingerId, TouchPhase phase, Vector2 position) {
  InputEvent t;
  t.kind = InputEvent::Kind::Touch;
  t.id = fingerId;
  t.phase = phase;
  t.position = position;
  return t;
}

void StartFrame() {
  State& s = S();
  for (KeyState& k : s.keys) {
    k.down = k.up = false;
  }
  // Ended touches go only now, so the queries could see the final phase for one whole frame.
  std::erase_if(s.tracked, [](const Tracked& t) { return Ended(t.touch.phase); });
  for (Tracked& t : s.tracked) {
    // Holds until a move in this frame changes it.
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = Vector2();
    t.start = t.touch.position;
  }
}

// Applies up to kMaxEventsPerFrame of the waiting events, oldest first; those that must wait
// (and every later one of the same key or finger) go back to the front in their order.
void ApplyPending() {
  State& s = S();
  // Events beyond the limit stay queued, behind those put back below, so a burst is spread over
  // several frames.
  const size_t count = std::min(s.pending.size(), Input::kMaxEventsPerFrame);
  std::vector<InputEvent> events(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(count));
  s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(count));
  std::vector<InputEvent> waiting;
  std::array<bool, kKeyCodeCount> waitingKeys{};
  std::set<int> waitingFingers;
  auto touch = [&](const InputEvent& e) {
    // The waiting test comes first: were a later event applied while an earlier one of its finger
    // waits, the two would swap order.
    if (waitingFingers.contains(e.id) || !ApplyTouch(e)) {
      waitingFingers.insert(e.id);
      waiting.push_back(e);
    }
  };
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::Key: {
        const auto index = static_cast<size_t>(e.key);
        // A value outside KeyCode is dropped here rather than put back.
        if (index < waitingKeys.size() && (waitingKeys[index] || !ApplyKey(e))) {
          waitingKeys[index] = true;
          waiting.push_back(e);
        }
        break;
      }
      case InputEvent::Kind::Touch:
        touch(e);
        break;
      case InputEvent::Kind::MouseButton:
        // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so other ids
        // are ignored.
        if (e.id >= 0 && e.id < 32) {
          const uint32_t bit = 1u << e.id;
          const bool wasHeld = (s.mouseButtons & bit) != 0;
          s.mouseButtons = e.down ? (s.mouseButtons | bit) : (s.mouseButtons & ~bit);
          s.pointer = e.position;
          if (e.id == 0 && wasHeld != e.down) {
            // If this has to wait, the touch is put back and not the button event, whose bit and
            // pointer position are already applied. Only a real change of button 0 makes a touch.
            touch(TouchEvent(0, e.down ? TouchPhase::Began : TouchPhase::Ended, e.position));
          }
        }
        break;
      case InputEvent::Kind::MouseMove:
        s.pointer = e.position;
        // Without button 0 held, a move shifts the pointer and makes no touch.
        if ((s.mouseButtons & 1u) != 0) {
          touch(TouchEvent(0, TouchPhase::Moved, e.position));
        }
        break;
      case InputEvent::Kind::Acceleration:
        s.acceleration = e.acceleration;
        s.accelerationSet = true;
        break;
    }
  }
  s.pending.insert(s.pending.begin(), waiting.begin(), waiting.end());
}

float Ease(float value, float raw, float dt) {
  // A reversed direction starts again from 0: at 0.5 with raw -1 and dt 0.1, the value drops to 0
  // and ends at -0.3.
  if ((raw > 0.0f && value < 0.0f) || (raw < 0.0f && value > 0.0f)) {
    value = 0.0f;
  }
  const float step = kAxisRate * dt;
  // min and max stop at raw, so the axis cannot overshoot. From 0 to a full 1 takes a third of a
  // second.
  return raw > value ? std::min(value + step, raw) : std::max(value - step, raw);
}

float RawAxis(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) {
  const bool plus = Held(positive) || Held(positiveAlt);
  const bool minus = Held(negative) || Held(negativeAlt);
  // Two keys on one side count once, and opposite sides cancel to 0.
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

float RawHorizontal() {
  return RawAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
}
float RawVertical() {
  return RawAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
}

// The axis value, or nullptr (logged once per name) for an axis that is not set up.
const float* Axis(std::string_view name, float& raw) {
  State& s = S();
  if (name == "Horizontal") {
    raw = RawHorizontal();
    return &s.horizontal;
  }
  if (name == "Vertical") {
    raw = RawVertical();
    return &s.vertical;
  }
  if (s.unknownAxes.insert(std::string(name)).second) {
    Debug::LogError("input axis \"" + std::string(name) + "\" is not set up");
  }
  return nullptr;
}

}  // namespace

int Input::touchCount() {
  return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& all = S().touches;
  // A bad index logs an error and gives a default Touch, so callers should stay below touchCount.
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " is out of range (" +
                    std::to_string(all.size()) + " touches)");
    return Touch{};
  }
  return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
  return S().touches;
}

bool Input::GetKey(KeyCode key) {
  return Held(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const KeyState* k = Find(key);
  return k && k->down;
}

bool Input::GetKeyUp(KeyCode key) {
  const KeyState* k = Find(key);
  return k && k->up;
}

bool Input::anyKey() {
  const State& s = S();
  // Mouse buttons count as keys here, though GetKey looks only at the key table.
  return s.mouseButtons != 0 ||
         std::any_of(s.keys.begin(), s.keys.end(), [](const KeyState& k) { return k.held; });
}

float Input::GetAxis(std::string_view axis) {
  float raw = 0.0f;
  const float* value = Axis(axis, raw);
  return value ? *value : 0.0f;
}

float Input::GetAxisRaw(std::string_view axis) {
  float raw = 0.0f;
  return Axis(axis, raw) ? raw : 0.0f;
}

Vector3 Input::acceleration() {
  const State& s = S();
  // Until an Acceleration event has been applied, the eased axes act as tilt, with z fixed at -1.
  return s.accelerationSet ? s.acceleration : Vector3(s.horizontal, s.vertical, -1.0f);
}

Vector2 Input::mousePosition() {
  return S().pointer;
}

void Input::Push(const InputEvent& event) {
  S().pending.push_back(event);
}

void Input::PushKey(KeyCode key, bool down) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  e.down = down;
  Push(e);
}

void Input::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Push(TouchEvent(fingerId, phase, position));
}

void Input::PushMouseButton(int button, bool down, Vector2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseButton;
  e.id = button;
  e.down = down;
  e.position = position;
  Push(e);
}

void Input::PushMouseMove(Vector2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseMove;
  e.position = position;
  Push(e);
}

void Input::SetAcceleration(Vector3 acceleration) {
  InputEvent e;
  e.kind = InputEvent::Kind::Acceleration;
  e.acceleration = acceleration;
  Push(e);
}

void Input::BeginFrame(int frame, float unscaledDeltaTime) {
  State& s = S();
  // Lines are taken in order, and <= also picks up those of frames that were passed over. A line
  // for a later frame holds back all lines after it.
  for (; s.nextLine < s.script.lines.size() && s.script.lines[s.nextLine].frame <= frame; ++s.nextLine) {
    s.pending.push_back(s.script.lines[s.nextLine].event);
  }
  // Has to run before ApplyPending, which sets the very flags and phases that this clears.
  StartFrame();
  ApplyPending();
  s.touches.clear();
  for (const Tracked& t : s.tracked) {
    s.touches.push_back(t.touch);
  }
  // Eased after the events are applied, so a key pressed in this frame already moves its axis.
  s.horizontal = Ease(s.horizontal, RawHorizontal(), unscaledDeltaTime);
  s.vertical = Ease(s.vertical, RawVertical(), unscaledDeltaTime);
}

bool Input::LoadScript(const std::filesystem::path& path) {
  std::optional<InputScript> script = InputScript::Load(path);
  // A failed load leaves the current script and its position as they were.
  if (!script) {
    return false;
  }
  S().script = std::move(*script);
  // Lines for frames already past are all queued at the next BeginFrame.
  S().nextLine = 0;
  return true;
}

void Input::Reset() {
  // Also drops the waiting events, the loaded script and the record of axis names already logged.
  S() = State{};
}

}  // namespace engine
