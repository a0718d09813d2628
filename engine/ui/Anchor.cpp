/*
 * Finds a point in UI units on the container's or screen's rectangle, converts it to the parent's
 * local units and moves the object there, keeping its z.
 */
#include "engine/ui/Anchor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void Anchor::OnEnable() {
  Apply();
  enabled = false;
}

void Anchor::Apply() {
  UIRect area = UIRoot::screen().rect();
  if (const Widget* w = container) {
    const Affine2D map = UI::LocalToUI(w->transform());
    const UIRect r = w->localRect();
    const Vector2 lo = map.Apply({r.xMin, r.yMin});
    const Vector2 hi = map.Apply({r.xMax, r.yMax});
    // A negative scale can swap the corners, so each axis is sorted again.
    area = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
  }
  const Vector2 target = area.PointAt(PivotFraction(side)) +
                         Vector2(relativeOffset.x * area.width(), relativeOffset.y * area.height());
  Transform* t = transform();
  Affine2D toParent;
  // Without a parent the target is used through the default map; a parent whose map cannot be
  // inverted leaves the object where it is.
  if (t->parent() && !UI::LocalToUI(t->parent()).Invert(toParent)) return;
  const Vector2 local = toParent.Apply(target);
  t->SetLocalPosition({local.x, local.y, t->localPosition().z});
}

}  // namespace engine
