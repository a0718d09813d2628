/*
 * Turns its object about the vertical as one finger drags. The first LateUpdate resets the
 * rotation and enables following; after that, only frames with exactly one moving touch have an
 * effect.
 */
#include "combat/CameraTouchOrbit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

void CameraTouchOrbit::Awake() {
  // The first one to wake keeps the slot, and only that one clears it in OnDestroy.
  if (!instance) instance = this;
}

void CameraTouchOrbit::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CameraTouchOrbit::Reset() {
  transform()->SetRotation(engine::Quaternion::identity());
  const engine::Vector3 angles = transform()->eulerAngles();
  x = angles.y;
  y = angles.x;
}

void CameraTouchOrbit::Start() {
  Reset();
}

float CameraTouchOrbit::ClampAngle(float angle, float min, float max) {
  // An angle of 370 becomes 10 before the clamp.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Mathf::Clamp(angle, min, max);
}

void CameraTouchOrbit::LateUpdate() {
  if (isfirst) {
    Reset();
    istrue = true;
    isfirst = false;
  }
  if (!istrue || engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase != engine::TouchPhase::Moved) return;
  touchDeltaPosition = touch.deltaPosition;
  // At the ratio of 0.5, a drag of 100 adds 50 degrees.
  x = ClampAngle(x + touchDeltaPosition.x * ratio, xMinLimit, xMaxLimit);
  y -= touchDeltaPosition.y * ratio;
  const engine::Quaternion goal = engine::Quaternion::Euler(0.0f, -x, 0.0f);
  // Covers about 5% of the remaining turn per frame at 60 frames a second, and stops when the
  // finger does.
  transform()->SetRotation(
      engine::Quaternion::Lerp(transform()->rotation(), goal, engine::Time::deltaTime * 3.0f));
}
