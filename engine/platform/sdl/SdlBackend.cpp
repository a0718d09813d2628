#include "engine/platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameRate.h"

namespace engine {
namespace {

// Frames per second when the game sets no target: the display's refresh, so that a loop
// whose swaps do not wait for it (no vertical sync) still keeps that pace.
double DefaultRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60.0;
}

}  // namespace

int SdlBackend::Run(SdlDisplay& display, int frames) {
  RenderSystem::SetTarget(&display);
  DisplayEvents events;
  events.quit = [] { Application::Quit(); };
  events.focus = [](bool focused) { Application::SetFocused(focused); };
  events.pause = [](bool paused) { Application::SetPaused(paused); };
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double refresh = DefaultRate(display.window());
  FramePacer pacer;
  Uint64 last = SDL_GetPerformanceCounter();
  int ran = 0;
  while ((frames <= 0 || ran < frames) && !Application::quitRequested()) {
    display.PumpEvents(events);
    const Uint64 now = SDL_GetPerformanceCounter();
    Engine::RunFrame(static_cast<float>(static_cast<double>(now - last) / frequency));
    last = now;
    display.Present();
    FrameRate::FrameShown();
    ++ran;
    pacer.Wait(Application::targetFrameRate > 0 ? Application::targetFrameRate : refresh);
  }
  RenderSystem::SetTarget(nullptr);
  return ran;
}

}  // namespace engine
