/*
 * Checks scalar helpers, an animation curve and byte colours against values worked out by hand;
 * the tests share no state, so each stands alone.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfTest, AnglesAcrossZero) {
  struct Case {
    float a, b, delta, halfway;
  };
  // delta is the signed shorter turn from a to b, and halfway is a + delta / 2 without wrapping:
  // 720 to 5 turns by 5 and gives 722.5, outside 0..360.
  const Case cases[] = {
      {350, 10, 20, 360},  {10, 350, -20, 0}, {0, 180, 180, 90},
      {720, 5, 5, 722.5f}, {-10, 10, 20, 0},  {90, 270, 180, 180},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " " << c.b;
    EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, 0.5f), c.halfway, 1e-4f) << c.a << " " << c.b;
  }
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370.0f, 1e-4f);  // clamped t
}

TEST(MathfTest, ClampedHelpers) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::Clamp01(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_NEAR(Mathf::Repeat(-1.0f, 360.0f), 359.0f, 1e-4f);
  EXPECT_NEAR(Mathf::Repeat(725.0f, 360.0f), 5.0f, 1e-4f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 1, 3), 1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Halves go to the even neighbour, so 2.5 falls while 3.5 rises.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

TEST(AnimationCurveTest, HermiteBetweenKeysClampedOutside) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(1.0f), 2.0f, 1e-5f);
  EXPECT_EQ(line.Evaluate(-5.0f), 0.0f);
  EXPECT_EQ(line.Evaluate(9.0f), 4.0f);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
  // Flat ends make the curve 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, where a
  // straight line would give 0.25.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);
  EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(ColorTest, Color32RoundTrip) {
  // Channels are clamped before scaling to bytes: 0.5 becomes 127.5 and rounds to 128, -1 gives 0
  // and 2 gives 255.
  const Color32 c(Color(1.0f, 0.5f, -1.0f, 2.0f));
  EXPECT_EQ(c, Color32(255, 128, 0, 255));
  EXPECT_TRUE(Color(Color32(255, 0, 0, 255)) == Color::red());
}

}  // namespace
}  // namespace engine
