/*
 * Runs the UI's frame: it lays out the widgets under the live roots, sends touches to them, lets
 * scroll views follow their bars, advances tweens and clips, and builds the sorted draw list.
 * Visit flattens the hierarchy into Placed entries; the touch path turns these into hit shapes,
 * the drawing path into sort keys. One static State holds both layouts and the presses that tie a
 * finger to its target. HitAt reuses the touch layout until SceneMayHaveChanged marks it stale, so
 * code that runs a handler during dispatch must call that afterwards.
 */
#include "engine/ui/UI.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// A 3D affine map (rotation and scale in r, then translation t), kept whole while
// composing so that turns about x or y project correctly onto the screen.
struct Affine3 {
  float r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  float t[3] = {0, 0, 0};

  // Applies `b` first, then this map, so a parent's map goes on the left and its child's on the
  // right.
  Affine3 operator*(const Affine3& b) const {
    Affine3 out;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        out.r[i][j] = r[i][0] * b.r[0][j] + r[i][1] * b.r[1][j] + r[i][2] * b.r[2][j];
      }
      out.t[i] = r[i][0] * b.t[0] + r[i][1] * b.t[1] + r[i][2] * b.t[2] + t[i];
    }
    return out;
  }
  // Seen by the orthographic UI camera (z dropped).
  Affine2D Projected() const { return {r[0][0], r[1][0], r[0][1], r[1][1], t[0], t[1]}; }
};

// The map from a transform's own units to its parent's: scale first, then rotation, then
// translation.
Affine3 LocalMap(const Transform* tr) {
  Affine3 m;
  const Vector3 p = tr->localPosition();
  const Quaternion q = tr->localRotation();
  const Vector3 s = tr->localScale();
  // Without rotation the matrix is just the scale on its diagonal, which saves the products below.
  if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
    m.r[0][0] = s.x;
    m.r[1][1] = s.y;
    m.r[2][2] = s.z;
  } else {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The standard rotation matrix of a quaternion, which must have unit length for the result to
    // be free of scaling.
    const float rot[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                             {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                             {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    const float scale[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
      // Scaling column j is what makes the scale act before the rotation, along the object's own
      // axes.
      for (int j = 0; j < 3; ++j) m.r[i][j] = rot[i][j] * scale[j];
    }
  }
  m.t[0] = p.x;
  m.t[1] = p.y;
  m.t[2] = p.z;
  return m;
}

// A widget as laid out this frame.
struct Placed {
  const Widget* widget = nullptr;
  const detail::UINode* node = nullptr;
  GameObject* go = nullptr;
  Affine2D map;  // widget units -> UI units (or the units of the layout's start)
  float alpha = 1.0f;
  bool clipped = false;
  UIRect clip;
  int panelDepth = 0;
  int depth = 0;
  int order = 0;
};

// What Visit hands down from parent to child. It is passed by value, so a change made in one
// branch does not reach its siblings.
struct Context {
  float alpha = 1.0f;
  int panelDepth = 0;
  bool clipped = false;
  UIRect clip;
};

bool Live(const Behaviour* b) {
  return b && b->isActiveAndEnabled();
}

// Maps all four corners, since after a turn any of them can be the extreme: a unit square turned
// by 45 degrees gets bounds about 1.41 wide.
UIRect BoundsOf(const Affine2D& map, const UIRect& r) {
  const Vector2 c[4] = {map.Apply({r.xMin, r.yMin}), map.Apply({r.xMin, r.yMax}), map.Apply({r.xMax, r.yMax}),
                        map.Apply({r.xMax, r.yMin})};
  UIRect out{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vector2& p : c) {
    out.xMin = std::min(out.xMin, p.x);
    out.yMin = std::min(out.yMin, p.y);
    out.xMax = std::max(out.xMax, p.x);
    out.yMax = std::max(out.yMax, p.y);
  }
  return out;
}

bool Touchable(const detail::UINode& n);

// Lays out `tr` (mapped by `map`) and everything active beneath it; only what takes
// touches when `touchOnly`.
void Visit(const Transform* tr, const Affine3& map, Context ctx, bool touchOnly, std::vector<Placed>& out) {
  GameObject* go = tr->gameObject();
  const detail::UINode* node = detail::UIRegistry::Get().Find(go);
  // A cheap way out for leaves that take no touches. An object with children is still walked, as
  // something beneath it may take them; BuildShapes drops the untouchable ones that get through.
  if (touchOnly && tr->children().empty() && (!node || !Touchable(*node))) return;
  if (!go->activeInHierarchy()) return;
  if (node) {
    if (const Panel* panel = node->panel) {
      // A disabled panel hides its whole subtree, not only itself.
      if (!panel->isActiveAndEnabled()) return;
      // A nested panel's depth replaces the outer one, while its alpha multiplies: 0.5 inside 0.5
      // gives 0.25.
      ctx.panelDepth = panel->depth;
      ctx.alpha *= panel->alpha;
      if (panel->clipping) {
        const UIRect own =
            BoundsOf(map.Projected(), UIRect::FromPivot(panel->clipCenter, panel->clipSize, Pivot::Center));
        // Nested clips only shrink: the inner rectangle is cut to the outer one.
        ctx.clip = ctx.clipped ? ctx.clip.Intersect(own) : own;
        ctx.clipped = true;
      }
    }
    if (const Widget* w = node->widget) {
      // Done before the enabled check, so a disabled widget still fades its children although it
      // is not placed itself.
      ctx.alpha *= w->color.a;
      if (w->isActiveAndEnabled()) {
        // The size before the push is this entry's own index, which later serves both as
        // tie-breaker and as the way back from a sorted key.
        out.push_back({w, node, go, map.Projected(), ctx.alpha, ctx.clipped, ctx.clip, ctx.panelDepth,
                       w->depth, static_cast<int>(out.size())});
      }
    }
  }
  for (const Transform* child : tr->children()) {
    Visit(child, map * LocalMap(child), ctx, touchOnly, out);
  }
}

void LayOut(bool touchOnly, std::vector<Placed>& out) {
  out.clear();
  for (const UIRoot* root : detail::UIRegistry::Get().roots) {
    // Starting from the identity leaves out the root's own transform, so UI units are the root's
    // units; LocalToUI stops at a root to match.
    if (Live(root)) Visit(root->transform(), Affine3(), Context(), touchOnly, out);
  }
}

bool Touchable(const detail::UINode& n) {
  return Live(n.listener) || Live(n.scrollView);
}

// The hit shapes of the touchable placed widgets, and the placed index of each.
void BuildShapes(const std::vector<Placed>& placed, std::vector<HitShape>& shapes, std::vector<int>& index) {
  shapes.clear();
  index.clear();
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    if (!Touchable(*p.node)) continue;
    HitShape s;
    // A map without an inverse, such as one with zero scale, covers no area and cannot be hit.
    if (!p.map.Invert(s.fromUI)) continue;
    s.local = p.widget->localRect();
    s.clip = p.clip;
    s.clipped = p.clipped;
    s.alpha = p.alpha;
    s.panelDepth = p.panelDepth;
    s.depth = p.depth;
    s.order = p.order;
    shapes.push_back(s);
    // Skipped entries make shape and layout positions differ, so HitAt needs this table to get
    // back to the object.
    index.push_back(static_cast<int>(i));
  }
}

// One finger that pressed a widget.
struct Press {
  int finger = 0;
  Ref<GameObject> target;
  Ref<ScrollView> view;
  // The length of the path, not the distance from its start: 5 out and 5 back count as 10.
  float moved = 0.0f;  // pixels
  bool scrolled = false;
};

// Drawing order of a placed widget (`order` is its index in the layout).
struct DrawKey {
  int panelDepth = 0;
  int depth = 0;
  int order = 0;
};

// The one working state of the UI. Its vectors are cleared and refilled rather than created anew
// for each layout.
struct State {
  std::vector<Press> presses;
  std::vector<Placed> placed;  // the drawing's layout
  // The touches' layout: made once a frame, again only after a handler ran (it may have changed
  // the scene), so many fingers cost one layout rather than one each.
  std::vector<Placed> touchPlaced;
  std::vector<HitShape> shapes;
  std::vector<int> shapeIndex;
  bool touchLaidOut = false;
  std::vector<DrawKey> drawKeys;
};

State& S() {
  static State state;
  return state;
}

GameObject* HitAt(Vector2 pixels) {
  State& s = S();
  if (!s.touchLaidOut) {
    LayOut(true, s.touchPlaced);
    BuildShapes(s.touchPlaced, s.shapes, s.shapeIndex);
    s.touchLaidOut = true;
  }
  const int hit = TopmostHit(s.shapes, UIRoot::ScreenToUI(pixels));
  return hit < 0 ? nullptr : s.touchPlaced[static_cast<size_t>(s.shapeIndex[static_cast<size_t>(hit)])].go;
}

// After a handler or a scroll: the next hit test lays out again.
void SceneMayHaveChanged() {
  S().touchLaidOut = false;
}

// The nearest live scroll view at or above the object, so the inner one of two nested views gets
// the drag.
ScrollView* ViewOf(GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    const detail::UINode* n = detail::UIRegistry::Get().Find(t->gameObject());
    if (n && Live(n->scrollView)) return n->scrollView;
  }
  return nullptr;
}

// The object's live listener, or null.
EventListener* ListenerOf(const GameObject* go) {
  const detail::UINode* n = detail::UIRegistry::Get().Find(go);
  return n && Live(n->listener) ? n->listener : nullptr;
}

void Begin(const Touch& touch) {
  State& s = S();
  std::erase_if(s.presses, [&](const Press& p) { return p.finger == touch.fingerId; });
  GameObject* go = HitAt(touch.position);
  // No press is stored for a touch that hits nothing, so the finger's later moves and its release
  // are ignored even if it slides onto a widget.
  if (!go) return;
  // Target and view are settled here and kept until the release, wherever the finger goes.
  Press press{touch.fingerId, go, ViewOf(go)};
  s.presses.push_back(press);
  if (press.view) {
    press.view->PressChanged(true);
    SceneMayHaveChanged();
  }
  if (EventListener* l = ListenerOf(go)) {
    l->onPress(go, true);
    SceneMayHaveChanged();
  }
}

void Move(Press& press, const Touch& touch) {
  GameObject* go = press.target;
  if (!go || touch.deltaPosition.sqrMagnitude() <= 0.0f) return;
  press.moved += touch.deltaPosition.magnitude();
  const float ppu = UIRoot::pixelsPerUnit();
  // Deltas come in pixels and Scroll takes UI units: 20 pixels at 2 per unit move 10. `scrolled`
  // stays false when the content could not move, so pushing against an edge does not by itself
  // cost the click.
  if (press.view && press.view->isActiveAndEnabled() && press.view->Scroll(touch.deltaPosition / ppu)) {
    press.scrolled = true;
    SceneMayHaveChanged();
  }
  if (EventListener* l = ListenerOf(go)) {
    l->onDrag(go, touch.deltaPosition);
    SceneMayHaveChanged();
  }
}

// Releases a press and decides whether it was a click. `touch` is null when the finger vanished
// without an end, in which case the listener hears the release but no click.
void End(const Press& press, const Touch* touch) {
  // The view is released even when the target is gone, or its press count would stay up.
  if (press.view) {
    press.view->PressChanged(false);
    SceneMayHaveChanged();
  }
  GameObject* go = press.target;
  if (!go) return;
  if (EventListener* l = ListenerOf(go)) {
    l->onPress(go, false);
    SceneMayHaveChanged();
  }
  const bool lifted = touch && touch->phase == TouchPhase::Ended;
  // Both conditions are needed to lose the click: a scroll of 6 pixels still clicks, and so does a
  // drag of 30 that scrolled nothing, provided the finger lifts over the same object.
  if (!lifted || (press.scrolled && press.moved > UI::kClickSlop)) return;
  // Handlers above may have changed the scene: look again.
  if (HitAt(touch->position) != go) return;
  // Looked up again, since the onPress handler may have disabled or removed the listener.
  if (EventListener* l = ListenerOf(go)) {
    l->onClick(go);
    SceneMayHaveChanged();
  }
}

void DispatchTouches() {
  State& s = S();
  s.touchLaidOut = false;
  // A copy of its own, so handlers cannot alter the list while it is walked.
  const std::vector<Touch> touches = Input::touches();
  // Presses whose finger is gone without an end (input reset) are released.
  for (size_t i = 0; i < s.presses.size();) {
    const int finger = s.presses[i].finger;
    if (std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; })) {
      // Copied and erased before End runs handlers, which then find the press already gone. `i`
      // stays put because the next press slides into its place.
      const Press gone = s.presses[i];
      s.presses.erase(s.presses.begin() + static_cast<std::ptrdiff_t>(i));
      End(gone, nullptr);
    } else {
      ++i;
    }
  }
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
      continue;
    }
    const auto it = std::find_if(s.presses.begin(), s.presses.end(),
                                 [&](const Press& p) { return p.finger == touch.fingerId; });
    if (it == s.presses.end()) continue;
    if (touch.phase == TouchPhase::Moved) {
      Move(*it, touch);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // A copy, because the erase below ends the life of `*it` while End still needs it.
      Press press = *it;
      Move(press, touch);  // the last stretch of the finger's path
      s.presses.erase(it);
      End(press, &touch);
    }
  }
}

// Grows `out` by each live widget at or beneath `tr`. Clips and alpha are ignored on purpose of
// the result: parts scrolled out of view still count toward the extent. `any` tells whether `out`
// holds a rectangle yet, so the first one replaces it instead of being merged.
void CollectBounds(const Transform* tr, const Affine3& map, bool& any, UIRect& out) {
  if (!tr->gameObject()->activeInHierarchy()) return;
  const detail::UINode* node = detail::UIRegistry::Get().Find(tr->gameObject());
  if (node && Live(node->widget)) {
    const UIRect r = BoundsOf(map.Projected(), node->widget->localRect());
    out = any ? UIRect{std::min(out.xMin, r.xMin), std::min(out.yMin, r.yMin), std::max(out.xMax, r.xMax),
                       std::max(out.yMax, r.yMax)}
              : r;
    any = true;
  }
  for (const Transform* child : tr->children()) CollectBounds(child, map * LocalMap(child), any, out);
}

}  // namespace

namespace detail {

UIRegistry& UIRegistry::Get() {
  static UIRegistry registry;
  return registry;
}

// Starting from the identity gives bounds in the units of `t` itself, so moving `t` does not
// change them. `out` is untouched when the result is false.
bool WidgetBounds(const Transform* t, UIRect& out) {
  bool any = false;
  CollectBounds(t, Affine3(), any, out);
  return any;
}

}  // namespace detail

UIScreen UIRoot::screen() {
  return {std::max(Screen::width, 0), std::max(Screen::height, 0)};
}

void UIRoot::Awake() {
  detail::UIRegistry& r = detail::UIRegistry::Get();
  r.Attach(gameObject(), &detail::UINode::root, this);
  r.roots.push_back(this);
}

void UIRoot::OnDestroy() {
  detail::UIRegistry& r = detail::UIRegistry::Get();
  r.Detach(gameObject(), &detail::UINode::root, this);
  detail::UIRegistry::Remove(r.roots, this);
}

void UI::Update() {
  // Touches go first, so a bar value set by a handler reaches its content within the same update.
  DispatchTouches();
  detail::UIRegistry& r = detail::UIRegistry::Get();
  // Indexes: handlers and callbacks may add more.
  for (size_t i = 0; i < r.scrollViews.size(); ++i) {
    if (Live(r.scrollViews[i])) r.scrollViews[i]->FollowBars();
  }
  // `n` is taken before the loop, so tweens appended by a callback wait for the next update; the
  // second test guards against a list that shrank meanwhile.
  for (size_t i = 0, n = r.tweens.size(); i < n && i < r.tweens.size(); ++i) {
    r.tweens[i]->Step(Time::deltaTime, Time::unscaledDeltaTime);
  }
  for (size_t i = 0, n = r.animations.size(); i < n && i < r.animations.size(); ++i) {
    r.animations[i]->Step(Time::deltaTime, Time::unscaledDeltaTime);
  }
}

void UI::BuildDrawList(std::vector<UIDrawItem>& out) {
  State& s = S();
  out.clear();
  // A separate full layout: the touch layout leaves out leaves that take no touches and may
  // predate this update's tweens.
  LayOut(false, s.placed);
  // Sorting small keys is cheaper than sorting the placed widgets themselves.
  std::vector<DrawKey>& keys = s.drawKeys;
  keys.clear();
  for (const Placed& p : s.placed) {
    if (p.alpha > 0.0f) keys.push_back({p.panelDepth, p.depth, p.order});
  }
  std::sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    // `order` is unique, so no two keys tie and std::sort, which is not stable, still gives the
    // same order every frame.
    return a.order < b.order;
  });
  out.reserve(keys.size());
  for (const DrawKey& k : keys) {
    const Placed& p = s.placed[static_cast<size_t>(k.order)];
    UIDrawItem& item = out.emplace_back();
    const UIRect r = p.widget->localRect();
    item.rect = r;
    item.toUI = p.map;
    item.corners = {p.map.Apply({r.xMin, r.yMin}), p.map.Apply({r.xMin, r.yMax}),
                    p.map.Apply({r.xMax, r.yMax}), p.map.Apply({r.xMax, r.yMin})};
    item.color = p.widget->color;
    // The accumulated alpha already contains the widget's own, so it replaces that value rather
    // than multiplying it.
    item.color.a = p.alpha;
    item.clipped = p.clipped;
    item.clip = p.clip;
    // The widget fills in the rest of the item; when it returns false, the item just added is
    // taken back.
    if (!p.widget->Draw(item)) out.pop_back();
  }
}

GameObject* UI::HitTest(Vector2 screenPixels) {
  // The caller may have changed the scene since the last layout, so a cached one is not reused.
  SceneMayHaveChanged();
  return HitAt(screenPixels);
}

Affine2D UI::LocalToUI(const Transform* t) {
  Affine3 map;
  for (; t; t = t->parent()) {
    const detail::UINode* n = detail::UIRegistry::Get().Find(t->gameObject());
    if (n && n->root) break;
    // Climbing upward puts each parent's map on the left. The product stays 3D until the end, so
    // turns about x or y on several levels combine before z is dropped.
    map = LocalMap(t) * map;
  }
  return map.Projected();
}

}  // namespace engine
