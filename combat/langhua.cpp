/*
 * Swings the material's vertical texture offset between 0 and -2 * maxoffset, with isup set during
 * the downward leg.
 */
#include "combat/langhua.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void langhua::Start() {
  if (auto* r = GetComponent<engine::MeshRenderer>()) material = r->sharedMaterial.get();
}

void langhua::Update() {
  if (!material) return;
  float& y = material->mainTextureOffset.y;
  const float dt = engine::Time::deltaTime;
  if (isup) {
    // With the defaults the offset reaches -0.2 in about 4 seconds and needs about 8 to return.
    if (y > -2.0f * maxoffset) {
      y -= dt * speed;
    } else {
      isup = false;
    }
  } else if (y < 0.0f) {
    y += dt * speed * 0.5f;
  } else {
    isup = true;
  }
}
