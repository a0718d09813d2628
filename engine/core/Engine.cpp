/*
 * Drives the game one frame at a time: RunFrame moves the clocks, then passes control to the scene
 * manager, world, scheduler and hooks in a fixed order. The static functions share one EngineState
 * with the hook lists, the fixed-step remainder and the unscaled clock. Init comes first, because
 * it empties the hook lists before the modules register; hooks added earlier are lost.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct EngineState {
  std::array<std::vector<Engine::HookFn>, static_cast<size_t>(Engine::Hook::Count)> hooks;
  double fixedAccumulator = 0.0;
  // Summed as a double and cast to Time's float each frame, since a float sum would lose small
  // deltas in a long run.
  double unscaledTime = 0.0;
  uint32_t seed = 0;
};

EngineState& State() {
  static EngineState state;
  return state;
}

void RunHooks(Engine::Hook hook) {
  const auto& list = State().hooks[static_cast<size_t>(hook)];
  // Indexing and rereading the size let a hook add another to the same list: the newcomer runs in
  // this pass, and growth of the vector does no harm.
  for (size_t i = 0; i < list.size(); ++i) list[i]();
}

void ResetTime() {
  Time::deltaTime = 0.0f;
  Time::unscaledDeltaTime = 0.0f;
  Time::time = 0.0f;
  Time::unscaledTime = 0.0f;
  Time::realtimeSinceStartup = 0.0f;
  Time::fixedDeltaTime = 0.02f;
  Time::fixedTime = 0.0f;
  Time::timeScale = 1.0f;
  Time::frameCount = 0;
}

}  // namespace

void Engine::Init(uint32_t seed) {
  SceneManager::Reset();
  detail::World::Get().Reset();
  detail::Scheduler::Get().Reset();
  EngineState& s = State();
  for (auto& list : s.hooks) list.clear();
  s.fixedAccumulator = 0.0;
  s.unscaledTime = 0.0;
  s.seed = seed;
  ResetTime();
  Application::Reset(true);
  RegisterEngineModules();
  RunHooks(Hook::Init);
}

void Engine::RunFrame(float dt) {
  EngineState& s = State();
  detail::World& world = detail::World::Get();
  detail::Scheduler& scheduler = detail::Scheduler::Get();
  const float real = dt >= 0.0f ? dt : 0.0f;  // NaN too
  const float unscaled = std::min(real, Time::maximumDeltaTime);
  const float scale = std::max(Time::timeScale, 0.0f);
  // Three clocks advance differently. With dt 0.5, a maximum of 0.1 and a time scale of 2,
  // realtime gains 0.5, unscaled time 0.1 and game time 0.2.
  const float scaled = unscaled * scale;
  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaled;
  Time::deltaTime = scaled;
  scheduler.realtime += real;
  s.unscaledTime += unscaled;
  scheduler.time += scaled;
  Time::unscaledTime = static_cast<float>(s.unscaledTime);
  Time::realtimeSinceStartup = static_cast<float>(scheduler.realtime);
  Time::time = static_cast<float>(scheduler.time);

  Application::DeliverEvents();
  RunHooks(Hook::Input);
  SceneManager::ProcessPendingLoad();
  world.RunStarts();

  s.fixedAccumulator += scaled;
  const float fixedDt = Time::fixedDeltaTime;
  if (fixedDt > 0.0f) {
    // At most as many steps as the longest frame needs; a longer backlog is dropped.
    const int maxSteps = static_cast<int>(Time::maximumDeltaTime / fixedDt) + 1;
    // What is left below one step carries over: 0.05 s at a step of 0.02 runs two steps and keeps
    // 0.01. The extra step in maxSteps leaves room for that remainder.
    for (int step = 0; step < maxSteps && s.fixedAccumulator >= fixedDt; ++step) {
      s.fixedAccumulator -= fixedDt;
      Time::fixedTime += fixedDt;
      // Code run inside a step sees the step length as deltaTime; the frame's value is put back
      // after the loop.
      Time::deltaTime = fixedDt;
      world.RunFixedUpdates();
      RunHooks(Hook::FixedStep);
    }
    if (s.fixedAccumulator >= fixedDt) s.fixedAccumulator = 0.0;
    Time::deltaTime = scaled;
  }

  world.RunUpdates();
  scheduler.RunInvokes();
  scheduler.RunRoutines();
  RunHooks(Hook::UiAnimate);
  world.RunLateUpdates();
  RunHooks(Hook::Draw);
  scheduler.RunEndOfFrameRoutines();
  world.ProcessDestroys();
  RunHooks(Hook::EndOfFrame);
}

void Engine::Shutdown() {
  detail::World& world = detail::World::Get();
  // Quit callbacks come before any reset, while the other objects can still be reached.
  world.ForEachAwokenActive([](Component* c) { c->OnApplicationQuit(); });
  SceneManager::Reset();
  world.Reset();
  detail::Scheduler::Get().Reset();
  RunHooks(Hook::Shutdown);
  Application::Reset(false);
}

void Engine::AddHook(Hook hook, HookFn fn) {
  auto& list = State().hooks[static_cast<size_t>(hook)];
  if (fn && std::find(list.begin(), list.end(), fn) == list.end()) list.push_back(fn);
}

void Engine::RemoveHook(Hook hook, HookFn fn) {
  std::erase(State().hooks[static_cast<size_t>(hook)], fn);
}

uint32_t Engine::seed() {
  return State().seed;
}

int Engine::objectCount() {
  // Slots in the list can be null, so its size would count too many.
  const auto& objects = detail::World::Get().objects;
  return static_cast<int>(
      std::count_if(objects.begin(), objects.end(), [](const GameObject* go) { return go != nullptr; }));
}

}  // namespace engine
