/*
 * Ties the engine's modules to the main loop by registering their callbacks for start-up, input,
 * fixed steps, UI, drawing, end of frame and shutdown. The loop then needs no knowledge of the
 * single modules, and the sequence of calls here sets the order within each hook.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Services.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UI.h"

namespace engine {

// One line per engine module, in the order its hook must run within its place.
void RegisterEngineModules() {
  // Seeding comes first, ahead of the other start-up hooks.
  Engine::AddHook(Engine::Hook::Init, [] { Random::InitState(Engine::seed()); });
  Engine::AddHook(Engine::Hook::Init, &Input::Reset);
  Engine::AddHook(Engine::Hook::Init, &Physics::Reset);
  // The lambda reads the frame count and time when the hook runs, not at registration.
  Engine::AddHook(Engine::Hook::Input, [] { Input::BeginFrame(Time::frameCount, Time::unscaledDeltaTime); });
  Engine::AddHook(Engine::Hook::Init, &Services::Reset);
  Engine::AddHook(Engine::Hook::Input, &Services::Tick);
  Engine::AddHook(Engine::Hook::Init, &RenderSystem::Init);
  // Listed after the renderer's Init, and hands it the UI's draw function as a callback.
  Engine::AddHook(Engine::Hook::Init, [] { RenderSystem::SetUIPass(&UI::Draw); });
  Engine::AddHook(Engine::Hook::FixedStep, &Physics::FixedStep);
  Engine::AddHook(Engine::Hook::UiAnimate, &UI::Update);
  Engine::AddHook(Engine::Hook::Draw, &RenderSystem::Draw);
  Engine::AddHook(Engine::Hook::EndOfFrame, &AudioSystem::EndFrame);
  Engine::AddHook(Engine::Hook::EndOfFrame, &PlayerPrefs::EndFrame);
  Engine::AddHook(Engine::Hook::Shutdown, &Physics::Reset);
  Engine::AddHook(Engine::Hook::Shutdown, &PlayerPrefs::Close);
  Engine::AddHook(Engine::Hook::Shutdown, &Services::Reset);
}

}  // namespace engine
