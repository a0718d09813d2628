#pragma once

namespace engine {

// Size of the screen (window or offscreen target) in pixels; set by the backend.
struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
};

}  // namespace engine
