#pragma once

#include <cstdint>

namespace engine {

// The frame loop. Each frame, in order: events and input; a pending scene switch; Start of
// new components; fixed steps from the accumulated scaled time (FixedUpdate, then trigger
// contacts); Update; delayed calls; routines; UI tweens and clips; LateUpdate; drawing;
// end-of-frame routines; deferred destruction; end of frame.
class Engine {
 public:
  // Places where other engine modules run their per-frame work, in frame order.
  enum class Hook : int {
    Init,        // once, in Init (after the engine state is reset)
    Input,       // start of the frame: events and input
    FixedStep,   // after FixedUpdate, every fixed step: trigger contacts
    UiAnimate,   // after routines: UI tweens and clips
    Draw,        // after LateUpdate
    EndOfFrame,  // after deferred destruction: e.g. commit settings
    Shutdown,    // once, in Shutdown (after every object is destroyed)
    Count
  };
  using HookFn = void (*)();

  // Resets time, objects and scenes, registers the engine modules' hooks and runs the Init hooks.
  static void Init(uint32_t seed = 0);
  // Advances one frame of dt unscaled seconds.
  static void RunFrame(float dt);
  // Delivers OnApplicationQuit, destroys every object and runs the Shutdown hooks.
  static void Shutdown();

  // Hooks of one place run in the order they were added; adding the same function twice is ignored.
  static void AddHook(Hook hook, HookFn fn);
  static void RemoveHook(Hook hook, HookFn fn);
  static uint32_t seed();
  // Live game objects (for summaries and diagnostics).
  static int objectCount();
};

// Registers the hooks of the engine modules (input, physics, UI, settings store, random
// numbers); called by Engine::Init. Defined in engine/EngineModules.cpp.
void RegisterEngineModules();

}  // namespace engine
