#pragma once

#include <cstdint>

namespace engine {

// How a tween repeats: stop at the end, jump back to the start, or turn around.
enum class TweenStyle : int32_t { Once, Loop, PingPong };
// The easing of the tween's factor.
enum class TweenMethod : int32_t { Linear, EaseIn, EaseOut, EaseInOut };

// The eased value of a linear factor t in [0, 1].
float Ease(TweenMethod method, float t);

// The running state of a tween: its factor (0 = from, 1 = to) and the direction it moves.
struct TweenTimeline {
  float factor = 0.0f;
  bool forward = true;

  // Moves the factor by `seconds` of a tween lasting `duration` (0 or less: it jumps to
  // its end). Loop wraps around, PingPong turns at either end, Once stops at the end it
  // is heading to. True when a Once tween has reached its end.
  bool Advance(float seconds, float duration, TweenStyle style);
  // The factor at the start of the current direction (0 forward, 1 in reverse).
  void Rewind() { factor = forward ? 0.0f : 1.0f; }
};

}  // namespace engine
