#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

void ProgressBar::SetValue(float v) {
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

void ProgressBar::Awake() {
  detail::UIRegistry::Get().Attach(gameObject(), &detail::UINode::bar, this);
}

void ProgressBar::OnDestroy() {
  detail::UIRegistry::Get().Detach(gameObject(), &detail::UINode::bar, this);
}

bool Slider::ValueAt(Vector2 uiPoint, float& out) const {
  const Widget* track = GetComponent<Widget>();
  Affine2D fromUI;
  if (!track || !UI::LocalToUI(transform()).Invert(fromUI)) return false;
  const UIRect r = track->localRect();
  const Vector2 p = fromUI.Apply(uiPoint);
  const float length = vertical ? r.height() : r.width();
  if (length <= 0.0f) return false;
  out = vertical ? (p.y - r.yMin) / length : (p.x - r.xMin) / length;
  return true;
}

void Slider::OnTouchPress(Vector2 uiPoint) {
  float v = 0.0f;
  if (ValueAt(uiPoint, v)) SetValue(v);
}

void Slider::OnTouchDrag(Vector2 uiPoint, Vector2 uiDelta) {
  (void)uiDelta;
  OnTouchPress(uiPoint);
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
    centre.y = r.yMax - fg->height * 0.5f - value() * (r.height() - fg->height);
  } else {
    fg->width = r.width() * share;
    centre.x = r.xMin + fg->width * 0.5f + value() * (r.width() - fg->width);
  }
  // Where the thumb's pivot lies when its centre is there.
  const Vector2 f = PivotFraction(fg->pivot);
  const Vector3 old = fg->transform()->localPosition();
  fg->transform()->SetLocalPosition(
      {centre.x + (f.x - 0.5f) * fg->width, centre.y + (f.y - 0.5f) * fg->height, old.z});
}

void ScrollBar::OnTouchDrag(Vector2 uiPoint, Vector2 uiDelta) {
  (void)uiPoint;
  const Widget* track = GetComponent<Widget>();
  Affine2D fromUI;
  if (!track || !UI::LocalToUI(transform()).Invert(fromUI)) return;
  // The drag in the bar's own units (the linear part of the map only).
  const Vector2 d = fromUI.Apply(uiDelta) - fromUI.Apply({0, 0});
  const UIRect r = track->localRect();
  const float share = Mathf::Clamp01(barSize);
  const float free = (vertical ? r.height() : r.width()) * (1.0f - share);
  if (free <= 0.0f) return;
  SetValue(value() + (vertical ? -d.y : d.x) / free);
}

}  // namespace engine
