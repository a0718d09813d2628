#pragma once

namespace engine {

// The frame rate printed for players and testers (`--fps`): once, how long the start took
// up to the first frame shown, then once a second the frames per second and the time
// and process CPU time (every thread) per frame. The backends call FrameShown after each
// frame they finish.
class FrameRate {
 public:
  static inline bool print = false;

  static void FrameShown();
  // Seconds since the process started (since the engine library was loaded).
  static double SinceStart();
};

}  // namespace engine
