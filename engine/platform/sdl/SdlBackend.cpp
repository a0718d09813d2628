#include "engine/platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

int SdlBackend::Run(SdlDisplay& display, int frames) {
  RenderSystem::SetTarget(&display);
  DisplayEvents events;
  events.quit = [] { Application::Quit(); };
  events.focus = [](bool focused) { Application::SetFocused(focused); };
  events.pause = [](bool paused) { Application::SetPaused(paused); };
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int ran = 0;
  while ((frames <= 0 || ran < frames) && !Application::quitRequested()) {
    display.PumpEvents(events);
    const Uint64 now = SDL_GetPerformanceCounter();
    Engine::RunFrame(static_cast<float>(static_cast<double>(now - last) / frequency));
    last = now;
    display.Present();
    ++ran;
    if (Application::targetFrameRate > 0) {
      const double budget = 1.0 / Application::targetFrameRate;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  RenderSystem::SetTarget(nullptr);
  return ran;
}

}  // namespace engine
