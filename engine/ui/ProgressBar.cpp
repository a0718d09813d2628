/*
 * Turns a value into widget changes. SetValue stores it, calls the virtual Redraw and only then
 * onChange, so handlers find the widgets already updated.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void ProgressBar::SetValue(float v) {
  // NaN equals nothing, itself included, so it would pass the change test below.
  if (std::isnan(v)) return;
  v = Mathf::Clamp01(v);
  if (v == value_) return;
  value_ = v;
  Redraw();
  onChange();
}

void ProgressBar::Redraw() {
  if (Sprite* fg = foreground) fg->fillAmount = value_;
}

void Slider::Redraw() {
  ProgressBar::Redraw();
  const Widget* track = GetComponent<Widget>();
  Transform* t = thumb;
  if (!track || !t) return;
  const UIRect r = track->localRect();
  Vector3 p = t->localPosition();
  if (vertical) {
    p.y = r.yMin + value() * r.height();
  } else {
    p.x = r.xMin + value() * r.width();
  }
  t->SetLocalPosition(p);
}

void ScrollBar::Redraw() {
  const Widget* track = GetComponent<Widget>();
  Sprite* fg = foreground;
  if (!track || !fg) return;
  const UIRect r = track->localRect();
  const float share = Mathf::Clamp01(barSize);
  Vector2 centre = r.center();
  if (vertical) {
    fg->height = r.height() * share;
    // On a track from 0 to 100 with a share of 0.25 the thumb is 25 high, and its centre runs from
    // 87.5 at value 0 down to 12.5 at value 1.
    centre.y = r.yMax - fg->height * 0.5f - value() * (r.height() - fg->height);
  } else {
    fg->width = r.width() * share;
    centre.x = r.xMin + fg->width * 0.5f + value() * (r.width() - fg->width);
  }
  // Where the thumb's pivot lies when its centre is there.
  const Vector2 f = PivotFraction(fg->pivot);
  const Vector3 old = fg->transform()->localPosition();
  // A centred pivot (0.5) adds nothing; a pivot at fraction 0 shifts by minus half the size.
  fg->transform()->SetLocalPosition(
      {centre.x + (f.x - 0.5f) * fg->width, centre.y + (f.y - 0.5f) * fg->height, old.z});
}

}  // namespace engine
