#pragma once

namespace engine {

// Frame timing, updated by the engine at the start of every frame.
struct Time {
  // Scaled seconds of this frame (0 while timeScale is 0); fixedDeltaTime inside FixedUpdate.
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  // Scaled seconds since start.
  static inline float time = 0.0f;
  static inline float unscaledTime = 0.0f;
  // Real seconds since start: the backend's frame times summed, never scaled or capped
  // (the fixed frame time in headless runs).
  static inline float realtimeSinceStartup = 0.0f;
  // Scaled seconds between fixed steps.
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0.0f;
  // A longer frame counts as this long (except in realtimeSinceStartup).
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline float timeScale = 1.0f;
  static inline int frameCount = 0;
};

}  // namespace engine
