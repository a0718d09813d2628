#include "combat/PlaneMoveController.h"

#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

void PlaneMoveController::init_posrot(const PosRot& pr) {
  const engine::Quaternion rot = engine::Quaternion::Euler(pr.rot);
  transform()->SetPosition(pr.pos);
  transform()->SetRotation(rot);
  if (plane_smothfollow::instance) {
    plane_smothfollow::instance->transform()->SetPosition(pr.pos);
    plane_smothfollow::instance->transform()->SetRotation(rot);
  }
}
