/*
 * Checks the seeded global random generator: repeatable sequences, the ends of integer and float
 * ranges, odd ranges and an even spread. The generator's state is shared by the whole process, so
 * the fixture seeds it before each test and resets it afterwards. With fixed seeds the statistical
 * checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(12345); }
  void TearDown() override { Random::InitState(0); }
};

// Reseeds the shared generator first, so the result depends on the seed alone and not on earlier
// draws.
std::vector<int> Draws(uint32_t seed) {
  Random::InitState(seed);
  std::vector<int> out;
  for (int i = 0; i < 8; ++i) {
    out.push_back(Random::Range(0, 1000));
  }
  return out;
}

TEST_F(RandomTest, SameSeedSameSequence) {
  EXPECT_EQ(Draws(7), Draws(7));
  EXPECT_NE(Draws(7), Draws(8));
}

// Headless replays depend on this exact sequence on every platform and compiler.
TEST_F(RandomTest, SequenceIsPinned) {
  // The draws share one state, so their order and number are part of what is pinned; an extra draw
  // in between would shift the values after it.
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 100), 42);
  EXPECT_EQ(Random::RangeInclusive(1, 6), 6);
  EXPECT_FLOAT_EQ(Random::value(), 0.95071435f);
  EXPECT_FLOAT_EQ(Random::Range(-2.0f, 2.0f), -1.26626086f);
}

TEST_F(RandomTest, IntegerRangesKeepTheirEnds) {
  struct Case {
    int min, max;
    bool inclusive;
    int lo, hi;  // every draw in [lo, hi], both reached
  };
  const Case cases[] = {
      {0, 3, false, 0, 2}, {-4, 4, true, -4, 4}, {1, 100, true, 1, 100},
      {0, 2, true, 0, 2},  {7, 8, false, 7, 7},  {-3, -1, false, -3, -2},
  };
  for (const Case& c : cases) {
    bool sawLo = false, sawHi = false;
    // The widest case has 100 values, so 5000 draws hit each about 50 times and missing an end is
    // very unlikely.
    for (int i = 0; i < 5000; ++i) {
      const int v = c.inclusive ? Random::RangeInclusive(c.min, c.max) : Random::Range(c.min, c.max);
      ASSERT_GE(v, c.lo) << c.min << ".." << c.max;
      ASSERT_LE(v, c.hi) << c.min << ".." << c.max;
      sawLo |= v == c.lo;
      sawHi |= v == c.hi;
    }
    EXPECT_TRUE(sawLo && sawHi) << c.min << ".." << c.max;
  }
}

TEST_F(RandomTest, EmptyOrInvertedIntegerRangesGiveTheirStart) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::RangeInclusive(5, 5), 5);
  EXPECT_EQ(Random::RangeInclusive(5, 2), 5);
}

TEST_F(RandomTest, ExtremeIntegerRangesStayInside) {
  for (int i = 0; i < 1000; ++i) {
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    // This range covers all 2^32 int values, a count that does not fit in 32 bits, so a plain int
    // or uint32_t span would overflow to zero.
    const int wide = Random::RangeInclusive(INT_MIN, INT_MAX);
    EXPECT_GE(wide, INT_MIN);
  }
}

TEST_F(RandomTest, IntegersAreUniform) {
  std::array<int, 3> counts{};
  for (int i = 0; i < 30000; ++i) {
    ++counts[static_cast<size_t>(Random::RangeInclusive(0, 2))];
  }
  for (int n : counts) {
    // Three equally likely values share 30000 draws, 10000 each. The standard deviation is about
    // 82, so 500 leaves roughly six of them.
    EXPECT_NEAR(n, 10000, 500);
  }
}

TEST_F(RandomTest, FloatsStayInsideEitherOrder) {
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float up = Random::Range(2.0f, 3.0f);
    ASSERT_GE(up, 2.0f);
    ASSERT_LE(up, 3.0f);
    const float down = Random::Range(3.0f, 2.0f);
    ASSERT_GE(down, 2.0f);
    ASSERT_LE(down, 3.0f);
    const float tiny = Random::Range(0.1f, 0.3f);
    ASSERT_GE(tiny, 0.1f);
    ASSERT_LE(tiny, 0.3f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace engine
