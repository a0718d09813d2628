#include "combat/BulletController.h"

#include "engine/core/GameObject.h"

void BulletController::Launch(int32_t damage, int32_t penetration, int32_t shooter) {
  m_transform = transform();
  parent = shooter;
  hitDamage = damage;
  penetrationVal = penetration;
  isshot = true;
  shotouttime = 0.0f;
  gameObject()->SetActive(true);
}
