/*
 * Drives the engine frame by frame in a plain loop; quit is tested before a frame, so one already
 * pending returns 0.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameRate.h"

namespace engine {

int HeadlessBackend::Run(int frames, float frameTime) {
  int ran = 0;
  while ((frames <= 0 || ran < frames) && !Application::quitRequested()) {
    Engine::RunFrame(frameTime);
    FrameRate::FrameShown();
    ++ran;
  }
  return ran;
}

}  // namespace engine
