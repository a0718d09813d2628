#include "engine/core/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, double rate) {
  if (!(rate > 0.0)) {
    started_ = false;
    return now;
  }
  const auto due = [&](long long frame) {
    return origin_ + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(static_cast<double>(frame) / rate));
  };
  if (!started_ || rate != rate_) {
    // The first frame at this rate: the next one starts a period after it ended.
    started_ = true;
    rate_ = rate;
    origin_ = now;
    count_ = 0;
  } else if (due(count_ + 2) < now) {
    // More than a period behind: the next frame starts at once, on a new grid.
    origin_ = now;
    count_ = 0;
    return now;
  }
  const Clock::time_point next = due(++count_);
  return next > now ? next : now;
}

void FramePacer::Wait(double rate) {
  const Clock::time_point now = Clock::now();
  const Clock::time_point next = Next(now, rate);
  if (next > now) std::this_thread::sleep_until(next);
}

}  // namespace engine
