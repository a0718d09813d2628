#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {
class Transform;
}

// A pointer-steered flight rig: flies ahead and turns toward the world point under the
// pointer while the pointer lies near the screen centre; `joydir` is the pointer's offset.
class newcontroller : public engine::Behaviour {
 public:
  static inline engine::Vector3 joydir;
  engine::Ref<engine::Transform> targetpoint;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::Transform> cam;
  float speed = 50.0f;
  engine::AnimationCurve bodycurve;
  engine::Vector3 dir;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> maincam;
  engine::Vector3 targetscreenpos;
  engine::Vector3 curpos;
  engine::Vector3 ScreenCenter;
};
