#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A directional light shining along its object's forward axis. The first enabled one
// lights the scene.
class Light final : public Behaviour {
 public:
  Color color = Color::white();
  float intensity = 1.0f;

  static const std::vector<Light*>& all();

  Light() = default;
  Light(const Light& o) : Behaviour(o), color(o.color), intensity(o.intensity) {}
  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
