#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& Enabled() {
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

const std::vector<Light*>& Light::all() {
  return Enabled();
}

void Light::OnEnable() {
  Enabled().push_back(this);
}

void Light::OnDisable() {
  std::erase(Enabled(), this);
}

Light::~Light() {
  std::erase(Enabled(), this);
}

}  // namespace engine
