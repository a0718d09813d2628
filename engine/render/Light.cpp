/*
 * Keeps the shared list of enabled lights; destruction also removes the light, so no dangling
 * pointer stays listed.
 */
#include "engine/render/Light.h"

#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<Light*>& Light::all() {
  return EnabledList<Light>::all();
}

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
}

Light::~Light() {
  EnabledList<Light>::Remove(this);
}

}  // namespace engine
