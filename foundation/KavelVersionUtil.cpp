/*
 * Tests the pointer before touching the object, so callers can pass one that is unset.
 */
#include "foundation/KavelVersionUtil.h"

#include "engine/core/GameObject.h"

void KavelVersionUtil::SetActiveRecursive(engine::GameObject* obj, bool state) {
  if (obj) obj->SetActive(state);
}

bool KavelVersionUtil::IsActive(const engine::GameObject* obj) {
  return obj && obj->activeInHierarchy();
}
