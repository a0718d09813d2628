/*
 * Checks the UI's arithmetic on plain values, without building a scene: screen units, pivots,
 * affine transforms, hit testing, tween timelines and easing. Most tests loop over a table of
 * inputs and expected results. The hit tests build on the geometry: a shape's rectangle is in its
 * own space, and its fromUI transform, the inverse of its placement, carries the tapped point
 * there.
 */
#include <gtest/gtest.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/TweenMath.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
namespace {

TEST(UIGeometryTest, ScreenPixelsToUnits) {
  struct Case {
    int w, h;
    Vector2 pixels, ui;
  };
  // The screen is 480 units high at any size, with the origin in the centre, so a unit is height /
  // 480 pixels. In the last case x is (1280 - 640) * 480 / 720 = 426.67. For 1281 x 721 the centre
  // is the whole pixel (640, 360), not a half.
  const Case cases[] = {
      {960, 480, {480, 240}, {0, 0}},       // centre
      {960, 480, {0, 0}, {-480, -240}},     // bottom-left
      {1920, 1080, {960, 1080}, {0, 240}},  // top edge is 240 up at any size
      {1281, 721, {640, 360}, {0, 0}},      // integer halves
      {1280, 720, {1280, 360}, {426.6667f, 0}},
  };
  for (const Case& c : cases) {
    const UIScreen s{c.w, c.h};
    const Vector2 ui = s.ToUI(c.pixels);
    EXPECT_NEAR(ui.x, c.ui.x, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(ui.y, c.ui.y, 1e-3f) << c.w << "x" << c.h;
    const Vector2 back = s.ToPixels(ui);
    EXPECT_NEAR(back.x, c.pixels.x, 1e-3f);
    EXPECT_NEAR(back.y, c.pixels.y, 1e-3f);
  }
  EXPECT_FLOAT_EQ((UIScreen{1280, 720}.rect().height()), 480.0f);
}

TEST(UIGeometryTest, PivotRectangles) {
  struct Case {
    Pivot pivot;
    UIRect rect;
  };
  // Rectangles are min x, min y, max x, max y with y pointing up, so a TopLeft pivot at the origin
  // leaves the rectangle hanging down to -20.
  const Case cases[] = {
      {Pivot::Center, {-50, -10, 50, 10}},    {Pivot::TopLeft, {0, -20, 100, 0}},
      {Pivot::BottomRight, {-100, 0, 0, 20}}, {Pivot::Left, {0, -10, 100, 10}},
      {Pivot::Top, {-50, -20, 50, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIRect::FromPivot({0, 0}, {100, 20}, c.pivot), c.rect) << static_cast<int>(c.pivot);
  }
  const UIRect a{0, 0, 10, 10};
  EXPECT_EQ(a.Intersect({5, -5, 20, 5}), (UIRect{5, 0, 10, 5}));
  // Rectangles that don't meet give a width of exactly 0, not the negative 10 - 20.
  EXPECT_EQ(a.Intersect({20, 20, 30, 30}).width(), 0.0f);
}

TEST(UIGeometryTest, AffineInverse) {
  // Rotated 90 degrees, scaled by 2, moved.
  const Affine2D m{0, 2, -2, 0, 10, 5};
  Affine2D inv;
  ASSERT_TRUE(m.Invert(inv));
  const Vector2 p = m.Apply({3, 4});
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 11.0f, 1e-5f);
  const Vector2 q = inv.Apply(p);
  EXPECT_NEAR(q.x, 3.0f, 1e-5f);
  EXPECT_NEAR(q.y, 4.0f, 1e-5f);
  const Vector2 r = (inv * m).Apply({-7, 2});
  EXPECT_NEAR(r.x, -7.0f, 1e-5f);
  EXPECT_NEAR(r.y, 2.0f, 1e-5f);
  // The x axis collapses to nothing, so the determinant is 0 and Invert reports failure.
  EXPECT_FALSE((Affine2D{0, 0, 0, 1, 0, 0}.Invert(inv)));  // seen edge-on
}

// Leaves clipping and fromUI at their defaults, so unless a test sets them a shape is unclipped
// and its local space is UI space.
HitShape Box(UIRect rect, int panelDepth, int depth, int order, float alpha = 1.0f) {
  HitShape s;
  s.local = rect;
  s.panelDepth = panelDepth;
  s.depth = depth;
  s.order = order;
  s.alpha = alpha;
  return s;
}

TEST(HitTestTest, TopmostByPanelThenDepthThenOrder) {
  const UIRect big{-100, -100, 100, 100};
  const UIRect small{-10, -10, 10, 10};
  struct Case {
    const char* name;
    std::vector<HitShape> shapes;
    Vector2 point;
    int expected;
  };
  // The expected number is an index into shapes, or -1 for no hit. Panel depth is compared first,
  // then widget depth, then order, so depth 99 in panel 0 loses to depth 0 in panel 1. A shape
  // with alpha 0 is skipped, but one with 0.01 still counts.
  const Case cases[] = {
      {"nothing", {}, {0, 0}, -1},
      {"miss", {Box(small, 0, 0, 0)}, {50, 50}, -1},
      {"higher depth wins", {Box(big, 0, 5, 0), Box(big, 0, 2, 1)}, {0, 0}, 0},
      {"panel depth before widget depth", {Box(big, 1, 0, 0), Box(big, 0, 99, 1)}, {0, 0}, 0},
      {"later order among equals", {Box(big, 0, 0, 0), Box(big, 0, 0, 1)}, {0, 0}, 1},
      {"transparent top is passed", {Box(big, 0, 0, 0), Box(big, 0, 9, 1, 0.0f)}, {0, 0}, 0},
      {"faint but visible takes taps", {Box(big, 0, 0, 0), Box(big, 0, 9, 1, 0.01f)}, {0, 0}, 1},
      {"small on top only where it is", {Box(big, 0, 0, 0), Box(small, 0, 9, 1)}, {50, 0}, 0},
      {"edge counts", {Box(small, 0, 0, 0)}, {10, -10}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TopmostHit(c.shapes, c.point), c.expected) << c.name;
  }
}

TEST(HitTestTest, ClipAndTransform) {
  HitShape clipped = Box({-100, -100, 100, 100}, 0, 9, 1);
  clipped.clipped = true;
  clipped.clip = {-20, -20, 20, 20};
  const std::vector<HitShape> shapes{Box({-100, -100, 100, 100}, 0, 0, 0), clipped};
  EXPECT_EQ(TopmostHit(shapes, {0, 0}), 1);
  // The point lies inside the upper shape's rectangle but outside its clip, so the hit falls
  // through to the shape below.
  EXPECT_EQ(TopmostHit(shapes, {50, 0}), 0);  // clipped away there

  // A 100x10 bar turned 90 degrees stands upright.
  HitShape bar = Box({-50, -5, 50, 5}, 0, 0, 0);
  ASSERT_TRUE((Affine2D{0, 1, -1, 0, 0, 0}.Invert(bar.fromUI)));
  const std::vector<HitShape> one{bar};
  // The inverse takes (0, 40) to (40, 0), inside the bar. It takes (40, 0) to (0, -40), well
  // outside the bar's half height of 5.
  EXPECT_EQ(TopmostHit(one, {0, 40}), 0);
  EXPECT_EQ(TopmostHit(one, {40, 0}), -1);
}

TEST(TweenMathTest, StylesAndDirections) {
  struct Case {
    const char* name;
    TweenStyle style;
    bool forward;
    float start;
    float seconds;  // advanced in steps of 0.25 s of a 1 s tween
    float factor;
    bool forwardAfter;
    bool finished;
  };
  // Start is the initial factor. Looping in reverse from 0.5 for 0.75 s gives -0.25, which wraps
  // to 0.75. A ping-pong over 2.25 s turns at 1 and again at 0, and ends at 0.25 going forward.
  const Case cases[] = {
      {"once forward midway", TweenStyle::Once, true, 0, 0.5f, 0.5f, true, false},
      {"once forward ends", TweenStyle::Once, true, 0, 1.5f, 1.0f, true, true},
      {"once reverse ends at 0", TweenStyle::Once, false, 1, 1.25f, 0.0f, false, true},
      {"loop wraps", TweenStyle::Loop, true, 0, 1.25f, 0.25f, true, false},
      {"loop in reverse wraps", TweenStyle::Loop, false, 0.5f, 0.75f, 0.75f, false, false},
      {"ping-pong turns", TweenStyle::PingPong, true, 0, 1.25f, 0.75f, false, false},
      {"ping-pong turns twice", TweenStyle::PingPong, true, 0, 2.25f, 0.25f, true, false},
  };
  for (const Case& c : cases) {
    TweenTimeline t{c.start, c.forward};
    bool finished = false;
    for (float s = 0; s < c.seconds - 1e-4f; s += 0.25f) {
      // Advance stands on the left of the || so that it runs on every step; on the right it would
      // be skipped once finished is true. A finish reported by an earlier step is kept.
      finished = t.Advance(0.25f, 1.0f, c.style) || finished;
    }
    EXPECT_NEAR(t.factor, c.factor, 1e-5f) << c.name;
    EXPECT_EQ(t.forward, c.forwardAfter) << c.name;
    EXPECT_EQ(finished, c.finished) << c.name;
  }
  TweenTimeline instant;
  EXPECT_TRUE(instant.Advance(0.0f, 0.0f, TweenStyle::Once));  // no duration: straight to the end
  EXPECT_EQ(instant.factor, 1.0f);
  TweenTimeline big{0.0f, true};
  big.Advance(3.5f, 1.0f, TweenStyle::PingPong);  // one long frame
  // 3.5 lengths in one call go up, down, up and half way down again, so several turns have to be
  // handled within a single Advance.
  EXPECT_NEAR(big.factor, 0.5f, 1e-5f);
  EXPECT_FALSE(big.forward);
}

TEST(TweenMathTest, EasingEnds) {
  for (TweenMethod m :
       {TweenMethod::Linear, TweenMethod::EaseIn, TweenMethod::EaseOut, TweenMethod::EaseInOut}) {
    EXPECT_NEAR(Ease(m, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Ease(m, 1.0f), 1.0f, 1e-6f);
    // Input past the end is held at 1 and does not overshoot.
    EXPECT_NEAR(Ease(m, 2.0f), 1.0f, 1e-6f);
  }
  // At half time EaseIn lags behind linear, EaseOut is ahead of it and EaseInOut meets it.
  EXPECT_LT(Ease(TweenMethod::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(Ease(TweenMethod::EaseOut, 0.5f), 0.5f);
  EXPECT_NEAR(Ease(TweenMethod::EaseInOut, 0.5f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
