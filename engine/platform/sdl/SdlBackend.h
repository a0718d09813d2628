#pragma once

#include "engine/platform/sdl/SdlDisplay.h"

namespace engine {

// Runs the engine's frames in an open window, timed by the real clock and paced (by
// FramePacer) to Application::targetFrameRate, otherwise to the display's refresh, which
// holds also where the swap does not wait for it: window events first
// (close button: quit; focus; minimise: pause), then the frame, drawn into the display,
// then shown. The engine must be initialised; the display becomes the render target.
class SdlBackend {
 public:
  // Until Application::Quit, the close button or `frames` frames (0: no limit). Returns
  // the frames run.
  static int Run(SdlDisplay& display, int frames = 0);
};

}  // namespace engine
