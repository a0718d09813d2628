#pragma once

#include <climits>

namespace engine {

// Shader detail: the highest level of detail shaders may use.
struct Shader {
  static inline int globalMaximumLOD = INT_MAX;
};

}  // namespace engine
