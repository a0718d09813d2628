/*
 * Prints the time to the first frame, then averages over windows of at least a second. FrameShown
 * gathers counts in one unlocked Meter, so its calls must not overlap between threads.
 */
#include "engine/core/FrameRate.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point kStart = Clock::now();

struct Meter {
  bool first = true;
  int frames = 0;
  Clock::time_point since;
  std::clock_t cpuSince = 0;
};

Meter& M() {
  static Meter meter;
  return meter;
}

}  // namespace

double FrameRate::SinceStart() {
  return std::chrono::duration<double>(Clock::now() - kStart).count();
}

void FrameRate::FrameShown() {
  if (!print) return;
  Meter& m = M();
  const Clock::time_point now = Clock::now();
  const std::clock_t cpu = std::clock();
  if (m.first) {
    m.first = false;
    std::printf("tidewing: first frame after %.3f s\n", SinceStart());
    std::fflush(stdout);
    m.since = now;
    m.cpuSince = cpu;
    return;
  }
  // The first frame only opens the window, so frames equals the number of intervals: 61 frames in
  // 1.02 s print 59.8 fps and 16.72 ms.
  ++m.frames;
  const double seconds = std::chrono::duration<double>(now - m.since).count();
  if (seconds < 1.0) return;
  const double cpuSeconds = static_cast<double>(cpu - m.cpuSince) / CLOCKS_PER_SEC;
  std::printf("tidewing: %.1f fps, %.2f ms a frame, %.2f ms CPU a frame\n", m.frames / seconds,
              seconds * 1000.0 / m.frames, cpuSeconds * 1000.0 / m.frames);
  std::fflush(stdout);
  m.frames = 0;
  m.since = now;
  m.cpuSince = cpu;
}

}  // namespace engine
