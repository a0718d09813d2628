/*
 * Moves a content transform inside a view rectangle and keeps two optional scroll bars in step
 * with it. Both directions start from MeasureExtent; PositionFor and ValueFor then convert between
 * a 0..1 value and a local position. Drags arrive through Scroll, which writes the position and
 * pushes it to the bars, while FollowBars reads the bars and writes the position. The last applied
 * bar values are shared by both paths, so a push to a bar is not mistaken for a new bar setting.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/Widget.h"

namespace engine {

void ScrollView::Awake() {
  // A copy made by Instantiate starts unpressed and applies its bars afresh.
  pressCount_ = 0;
  // -1 differs from every value in 0..1, so the first FollowBars applies a bar even when it stands
  // at 0.
  appliedH_ = appliedV_ = -1.0f;
  detail::UIRegistry& r = detail::UIRegistry::Get();
  r.Attach(gameObject(), &detail::UINode::scrollView, this);
  r.scrollViews.push_back(this);
}

void ScrollView::OnDisable() {
  pressCount_ = 0;
}

void ScrollView::OnDestroy() {
  detail::UIRegistry& r = detail::UIRegistry::Get();
  r.Detach(gameObject(), &detail::UINode::scrollView, this);
  detail::UIRegistry::Remove(r.scrollViews, this);
}

void ScrollView::PressChanged(bool pressed) {
  // The floor at 0 absorbs a release that arrives after OnDisable cleared the count; at -1 the
  // next press would go unseen.
  pressCount_ = std::max(pressCount_ + (pressed ? 1 : -1), 0);
}

bool ScrollView::Moves(bool horizontalAxis) const {
  // With one axis allowed, both sides must agree: Vertical gives false == false for the vertical
  // axis.
  return movement == ScrollMovement::Both || (movement == ScrollMovement::Horizontal) == horizontalAxis;
}

bool ScrollView::MeasureExtent(Extent& out) const {
  const Transform* c = content;
  if (!c) return false;
  const Panel* panel = GetComponent<Panel>();
  const Widget* widget = GetComponent<Widget>();
  if (panel && panel->clipping) {
    out.view = UIRect::FromPivot(panel->clipCenter, panel->clipSize, Pivot::Center);
  } else if (widget) {
    out.view = widget->localRect();
  } else {
    return false;
  }
  // False when no live widget lies under the content; `out.content` is then left unset.
  return detail::WidgetBounds(c, out.content);
}

// Content positions are its local position, in the view's units: value 0 puts the
// content's left (top) edge on the view's, value 1 its right (bottom) edge on the view's.
float ScrollView::PositionFor(const Extent& e, bool h, float value) const {
  // With the view at 0..100 and the content at 0..300, value 1 gives 0 - 0 - 1 * 200 = -200.
  if (h) return e.view.xMin - e.content.xMin - value * (e.content.width() - e.view.width());
  return e.view.yMax - e.content.yMax + value * (e.content.height() - e.view.height());
}

float ScrollView::ValueFor(const Extent& e, bool h, float position) const {
  const float range = h ? e.content.width() - e.view.width() : e.content.height() - e.view.height();
  // Content that fits has no range to divide by, so it reports 0.
  if (range <= 0.0f) return 0.0f;
  return h ? (e.view.xMin - e.content.xMin - position) / range
           : (position - e.view.yMax + e.content.yMax) / range;
}

bool ScrollView::Scroll(Vector2 uiDelta) {
  Extent e;
  Transform* c = content;
  Affine2D fromUI;
  if (!MeasureExtent(e) || !UI::LocalToUI(transform()).Invert(fromUI)) return false;
  // Subtracting the mapped origin cancels the translation and leaves only rotation and scale, as a
  // distance needs.
  const Vector2 d = fromUI.Apply(uiDelta) - fromUI.Apply({0, 0});
  const Vector3 start = c->localPosition();
  Vector3 p = start;
  for (const bool h : {true, false}) {
    const float range = h ? e.content.width() - e.view.width() : e.content.height() - e.view.height();
    if (!Moves(h) || range <= 0.0f) continue;
    const float a = PositionFor(e, h, 0.0f);
    const float b = PositionFor(e, h, 1.0f);
    float& axis = h ? p.x : p.y;
    // Value 1 is the lower bound horizontally but the upper one vertically, and std::clamp needs
    // its bounds in order.
    axis = std::clamp(axis + (h ? d.x : d.y), std::min(a, b), std::max(a, b));
  }
  if (p.x == start.x && p.y == start.y) return false;
  c->SetLocalPosition(p);
  PushToBars(e);
  return true;
}

void ScrollView::PushToBars(const Extent& e) {
  const Vector3 p = content->localPosition();
  if (ScrollBar* bar = horizontalScrollBar) {
    // A view of 100 over content of 400 gives a size of 0.25.
    if (e.content.width() > 0.0f) bar->barSize = std::min(e.view.width() / e.content.width(), 1.0f);
    bar->SetValue(ValueFor(e, true, p.x));
    // Reads the value back from the bar, so FollowBars compares with what the bar really holds.
    appliedH_ = bar->value();
  }
  if (ScrollBar* bar = verticalScrollBar) {
    if (e.content.height() > 0.0f) bar->barSize = std::min(e.view.height() / e.content.height(), 1.0f);
    bar->SetValue(ValueFor(e, false, p.y));
    appliedV_ = bar->value();
  }
}

void ScrollView::FollowBars() {
  ScrollBar* bars[2] = {horizontalScrollBar, verticalScrollBar};
  float* applied[2] = {&appliedH_, &appliedV_};
  Extent e;
  bool measured = false;
  for (int i = 0; i < 2; ++i) {
    if (!bars[i] || std::fabs(bars[i]->value() - *applied[i]) < 1e-6f) continue;
    // One measurement serves both bars. On failure the applied value stays old, so the bar is
    // tried again at the next update.
    if (!measured && !(measured = MeasureExtent(e))) return;
    const bool h = i == 0;
    *applied[i] = bars[i]->value();
    const float range = h ? e.content.width() - e.view.width() : e.content.height() - e.view.height();
    if (range <= 0.0f) continue;
    Vector3 p = content->localPosition();
    (h ? p.x : p.y) = PositionFor(e, h, bars[i]->value());
    content->SetLocalPosition(p);
  }
}

void ScrollView::ResetPosition() {
  Extent e;
  if (!MeasureExtent(e)) return;
  Vector3 p = content->localPosition();
  for (const bool h : {true, false}) {
    const float range = h ? e.content.width() - e.view.width() : e.content.height() - e.view.height();
    if (Moves(h) && range > 0.0f) (h ? p.x : p.y) = PositionFor(e, h, 0.0f);
  }
  content->SetLocalPosition(p);
  // Besides moving the bars, this records their values, so the next FollowBars leaves the content
  // where it is.
  PushToBars(e);
}

}  // namespace engine
