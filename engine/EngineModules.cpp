#include "engine/core/Engine.h"

namespace engine {

// One line per engine module, in the order its hook must run within its place, e.g.
//   Engine::AddHook(Engine::Hook::Input, &Input::BeginFrame);
//   Engine::AddHook(Engine::Hook::FixedStep, &Physics::FixedStep);
//   Engine::AddHook(Engine::Hook::UiAnimate, &UIAnimation::Step);
//   Engine::AddHook(Engine::Hook::EndOfFrame, &PlayerPrefs::EndFrame);
//   Engine::AddHook(Engine::Hook::Init, [] { Random::InitState(Engine::seed()); });
void RegisterEngineModules() {}

}  // namespace engine
