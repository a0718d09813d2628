#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/FramePacer.h"

namespace {

using engine::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Frames that each end some time after the wake-up: the deadlines keep one exact period
// apart however late the wake-ups are, so the average rate is the target.
TEST(FramePacerTest, DeadlinesKeepTheExactRateThroughLateWakeUps) {
  FramePacer pacer;
  const Clock::time_point origin{};
  Clock::time_point now = origin;
  Clock::time_point deadline = pacer.Next(now, 60.0);  // the first frame starts the grid
  for (int frame = 2; frame <= 600; ++frame) {
    now += milliseconds(5);  // the frame's work
    deadline = pacer.Next(now, 60.0);
    // The sleep overshoots by up to 0.9 ms; the next deadline does not drift with it.
    now = deadline + microseconds(frame % 10 * 100);
  }
  EXPECT_NEAR(std::chrono::duration<double>(deadline - origin).count(), 10.0, 1e-6);
}

TEST(FramePacerTest, ALateFrameIsDueAtOnceAndAFrameBehindStartsOver) {
  FramePacer pacer;
  const Clock::time_point origin{};
  EXPECT_EQ(pacer.Next(origin, 50.0), origin + milliseconds(20));
  // 5 ms past the 40 ms deadline: no wait, and the next one stays on the grid.
  EXPECT_EQ(pacer.Next(origin + milliseconds(45), 50.0), origin + milliseconds(45));
  EXPECT_EQ(pacer.Next(origin + milliseconds(50), 50.0), origin + milliseconds(60));
  // More than a period late: no rush to catch up, the grid starts again from now.
  const Clock::time_point late = origin + milliseconds(200);
  EXPECT_EQ(pacer.Next(late, 50.0), late);
  EXPECT_EQ(pacer.Next(late + milliseconds(3), 50.0), late + milliseconds(20));
}

TEST(FramePacerTest, NoRateMeansNoWaitAndANewRateStartsANewGrid) {
  FramePacer pacer;
  Clock::time_point now{};
  EXPECT_EQ(pacer.Next(now, 0.0), now);
  EXPECT_EQ(pacer.Next(now, -1.0), now);
  pacer.Next(now, 60.0);
  now += milliseconds(1);
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30.0));
  EXPECT_EQ(pacer.Next(now, 30.0), now + period);
  EXPECT_EQ(pacer.Next(now + period, 30.0), now + period * 2);
}

}  // namespace
