/*
 * Scans the shapes once, keeping the best hit so far. Order is compared before the point is
 * mapped, so shapes lying lower skip the transform.
 */
#include "engine/ui/HitTest.h"

namespace engine {

int TopmostHit(std::span<const HitShape> shapes, Vector2 point) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
    const HitShape& s = shapes[static_cast<size_t>(i)];
    if (s.alpha < kMinTappableAlpha || (s.clipped && !s.clip.Contains(point))) {
      continue;
    }
    if (best >= 0 && !DrawsAbove(s, shapes[static_cast<size_t>(best)])) {
      continue;
    }
    if (s.local.Contains(s.fromUI.Apply(point))) {
      best = i;
    }
  }
  return best;
}

}  // namespace engine
