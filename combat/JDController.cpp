/*
 * Applies the stored pose to the transform, relative to its parent.
 */
#include "combat/JDController.h"

#include "engine/core/Transform.h"

void JDController::setpos() {
  transform()->SetLocalPosition(pos);
  transform()->SetLocalEulerAngles(rot);
}
