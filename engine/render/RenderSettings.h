#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

// The scene's sky, fog (linear, by distance from the camera) and ambient light.
struct RenderSettings {
  // Null: no sky; the first camera clears to the fog colour.
  static inline MaterialRef skybox;
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline float fogStartDistance = 0.0f;
  static inline float fogEndDistance = 300.0f;
  static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};

  // Back to the values above (a new engine run).
  static void Reset() {
    skybox.reset();
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.45f, 0.45f, 0.5f, 1.0f};
  }
};

}  // namespace engine
