#pragma once

#include <span>

#include "engine/ui/UIGeometry.h"

namespace engine {

// A widget's tappable area as the hit test sees it.
struct HitShape {
  Affine2D fromUI;  // UI units -> the widget's local units
  UIRect local;     // the widget's rectangle in its local units
  UIRect clip;      // UI units; only used when `clipped`
  bool clipped = false;
  float alpha = 1.0f;  // final alpha, inherited from every parent
  int panelDepth = 0;  // depth of the panel that draws it
  int depth = 0;       // its own depth within that panel
  int order = 0;       // drawing order; later is on top among equals
};

// Below this final alpha a widget takes no taps.
inline constexpr float kMinTappableAlpha = 0.001f;

// The index of the topmost shape under `point` (UI units): highest panel depth, then
// highest depth, then latest in drawing order. Shapes that are (nearly) transparent,
// or clipped away at the point, are skipped. -1 when nothing is hit.
int TopmostHit(std::span<const HitShape> shapes, Vector2 point);

// Sort key: true when `a` lies above `b`.
constexpr bool DrawsAbove(const HitShape& a, const HitShape& b) {
  if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.order > b.order;
}

}  // namespace engine
