/*
 * Turns toward target in LateUpdate; without one the rotation stays unchanged.
 */
#include "combat/CarCamera.h"

#include "engine/core/GameObject.h"

void CarCamera::LateUpdate() {
  if (target) transform()->LookAt(target.get());
}
