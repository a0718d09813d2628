#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// Follows its target from behind at a distance and height, easing yaw and height, then
// looks at it.
class Camshowtime : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void LateUpdate() override;

 private:
  float wantedRotationAngle = 0.0f;
  float wantedHeight = 0.0f;
  float currentRotationAngle = 0.0f;
  float currentHeight = 0.0f;
  engine::Quaternion currentRotation;
  engine::Vector3 temppos;
};
