/*
 * Checks the two time formatters and the steps of a lead-aim calculation. The aim steps chain:
 * GetPom gives a quadratic's a, GetRad its b, GetDelta the discriminant, and GetSqrtOfMath turns
 * a, b and that discriminant into one root.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MyMath.h"

namespace {

TEST(MyMath, TimeTexts) {
  // Seconds are cut, not rounded, so 59.9 gives 0:59. Negative and NaN input gives 0:00, and
  // minutes run on past 59.
  const struct {
    float seconds;
    const char* text;
  } shortCases[] = {{0.0f, "0:00"},    {-3.0f, "0:00"},    {9.99f, "0:09"}, {59.9f, "0:59"},
                    {600.0f, "10:00"}, {3600.0f, "60:00"}, {61.0f, "1:01"}, {NAN, "0:00"}};
  for (const auto& c : shortCases) EXPECT_EQ(MyMath::TimeSet(c.seconds), c.text) << c.seconds;

  const struct {
    int seconds;
    const char* text;
  } longCases[] = {{0, "00:00:00"},       {-5, "00:00:00"},        {59, "00:00:59"},    {599, "00:09:59"},
                   {600, "00:10:00"},     {3661, "01:01:01"},      {35999, "09:59:59"}, {36000, "10:00:00"},
                   {360000, "100:00:00"}, {3600 + 660, "01:11:00"}};
  for (const auto& c : longCases) EXPECT_EQ(MyMath::longtimeset(c.seconds), c.text) << c.seconds;
}

TEST(MyMath, LeadAimPieces) {
  EXPECT_FLOAT_EQ(MyMath::GetPom(3.0f, 2.0f), -8.0f);
  // -2 * 10 * cos 60 degrees = -10.
  EXPECT_NEAR(MyMath::GetRad(10.0f, 60.0f), -10.0f, 1e-4f);
  // 5 * 5 - 4 * 1 * 2 = 17.
  EXPECT_FLOAT_EQ(MyMath::GetDelta(1.0f, 5.0f, 2.0f), 17.0f);
  // (r - 2)(r - 3) = r^2 - 5r + 6
  EXPECT_FLOAT_EQ(MyMath::GetSqrtOfMath(1.0f, -5.0f, 1.0f), 3.0f);
  // -(r - 2)(r - 3): a negative a still gives the larger root
  EXPECT_FLOAT_EQ(MyMath::GetSqrtOfMath(-1.0f, 5.0f, 1.0f), 3.0f);
  // Equal speeds make a = 0: aim at the body instead of dividing by zero.
  const float a = MyMath::GetPom(1.0f, 2.0f);
  ASSERT_EQ(a, 0.0f);
  const float b = MyMath::GetRad(500.0f, 30.0f);
  EXPECT_EQ(MyMath::GetSqrtOfMath(a, b, MyMath::GetDelta(a, b, 250000.0f)), 0.0f);
  EXPECT_EQ(MyMath::GetSqrtOfMath(1e-30f, 1.0f, 1.0f), 0.0f);  // overflows to infinity

  // The points are 5 apart, and 5 / 2 = 2.5; a zero divisor gives 0.
  EXPECT_FLOAT_EQ(MyMath::GetSpeed({0, 0, 0}, {3, 4, 0}, 2.0f), 2.5f);
  EXPECT_EQ(MyMath::GetSpeed({0, 0, 0}, {3, 4, 0}, 0.0f), 0.0f);
  EXPECT_TRUE(MyMath::GetDir({1, 1, 1}, {1, 1, 1.000001f}) == engine::Vector3::zero());
  EXPECT_TRUE(MyMath::GetDir({0, 0, 0}, {0, 0, 5}) == engine::Vector3::forward());
}

}  // namespace
