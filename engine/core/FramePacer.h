#pragma once

#include <chrono>

namespace engine {

// Paces a frame loop to a rate by absolute deadlines: each frame starts one period after
// the one before, so a late wake-up is made up by the next frame and the average rate is
// the target exactly. A loop that falls more than a period behind starts over from now,
// rather than rushing frames to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // When the next frame should start, for a frame that ended at `now`, at `rate` frames
  // per second; `now` when it is due at once (a rate of 0 or less, or a late frame). The
  // first frame at a rate starts the grid: the next one is due a period later.
  Clock::time_point Next(Clock::time_point now, double rate);
  // Sleeps until Next(now, rate).
  void Wait(double rate);

 private:
  Clock::time_point origin_{};  // frame `count_` is due `count_` periods after it
  long long count_ = 0;
  double rate_ = 0.0;
  bool started_ = false;
};

}  // namespace engine
