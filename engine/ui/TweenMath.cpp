/*
 * Plain arithmetic behind the tweens: Advance moves a linear factor by elapsed time, and Ease
 * bends that factor into a curve without changing the stored one.
 */
#include "engine/ui/TweenMath.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Ease(TweenMethod method, float t) {
  t = Mathf::Clamp01(t);
  switch (method) {
    case TweenMethod::Linear:
      return t;
    case TweenMethod::EaseIn:
      return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case TweenMethod::EaseOut:
      return std::sin(t * Mathf::PI * 0.5f);
    case TweenMethod::EaseInOut:
      return 0.5f - 0.5f * std::cos(t * Mathf::PI);
  }
  return t;
}

bool TweenTimeline::Advance(float seconds, float duration, TweenStyle style) {
  const float step = duration > 0.0f ? seconds / duration : 1.0f;
  factor += forward ? step : -step;
  switch (style) {
    case TweenStyle::Once:
      if (factor >= 1.0f || factor <= 0.0f) {
        factor = Mathf::Clamp01(factor);
        // Only the end being headed to counts: a forward tween still at 0 after a zero step is not
        // finished.
        return forward ? factor >= 1.0f : factor <= 0.0f;
      }
      return false;
    case TweenStyle::Loop:
      if (factor > 1.0f || factor < 0.0f) {
        // 1.25 becomes 0.25, and -0.25 in reverse becomes 0.75.
        factor -= std::floor(factor);
      }
      return false;
    case TweenStyle::PingPong:
      // A step longer than a whole period folds back and forth until it lies inside.
      while (factor > 1.0f || factor < 0.0f) {
        // 2.5 folds to -0.5, then to 0.5; two turns restore the direction.
        factor = factor > 1.0f ? 2.0f - factor : -factor;
        forward = !forward;
      }
      return false;
  }
  return false;
}

}  // namespace engine
