/*
 * Each frame eases heading and height toward the target's, then derives the camera's place from
 * them. Without a target it does nothing.
 */
#include "combat/Camshowtime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

void Camshowtime::LateUpdate() {
  if (!target) return;
  engine::Transform* self = transform();
  const float dt = engine::Time::deltaTime;
  wantedRotationAngle = target->eulerAngles().y;
  wantedHeight = target->position().y + height;
  currentRotationAngle = Mathf::LerpAngle(self->eulerAngles().y, wantedRotationAngle, rotationDamping * dt);
  currentHeight = Mathf::Lerp(self->position().y, wantedHeight, Mathf::Clamp01(heightDamping * dt));
  currentRotation = engine::Quaternion::Euler(0.0f, currentRotationAngle, 0.0f);
  // Steps back along the eased heading, not the target's own, so the camera swings round behind a
  // turning target.
  temppos = target->position() - currentRotation * Vector3::forward() * distance;
  temppos.y = currentHeight;
  // The blend reaches 1 once the clock passes one second; from then on the position is taken
  // directly.
  self->SetPosition(Vector3::Lerp(self->position(), temppos, Mathf::Clamp01(engine::Time::time)));
  self->LookAt(target.get());
}
