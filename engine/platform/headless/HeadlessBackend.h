#pragma once

namespace engine {

// Runs frames without a window as fast as possible, each with the same frame time,
// so runs are deterministic. The engine must be initialised.
class HeadlessBackend {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // Runs `frames` frames (until Application::Quit when frames is 0 or less), stopping
  // early after a frame in which quit was requested. Returns the frames run.
  static int Run(int frames, float frameTime = kFrameTime);
};

}  // namespace engine
