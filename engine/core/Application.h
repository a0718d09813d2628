#pragma once

namespace engine {

// The running application: quit request, pause and focus state, frame-rate target.
class Application {
 public:
  // Frames per second the window backend aims at; -1 for the platform default.
  static inline int targetFrameRate = -1;

  // True between Engine::Init and Engine::Shutdown.
  static bool isPlaying();
  static bool isFocused();
  static bool isPaused();
  // Counts the runs of the engine in this process (1 in the first Engine::Init): per-run state
  // kept in statics starts over when it changes.
  static int runIndex();

  // Asks the main loop to stop after the current frame (OnApplicationQuit is delivered then).
  static void Quit();
  static bool quitRequested();

  // Backends and tests: the change is delivered to the components' OnApplicationPause /
  // OnApplicationFocus at the start of the next frame.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  // Engine.
  static void DeliverEvents();
  static void Reset(bool playing);
};

}  // namespace engine
