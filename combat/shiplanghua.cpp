/*
 * Scrolls a texture by lowering one offset axis in proportion to frame time. The offset belongs to
 * the shared material, so other renderers using it scroll too.
 */
#include "combat/shiplanghua.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void shiplanghua::Start() {
  if (auto* r = GetComponent<engine::MeshRenderer>()) material = r->sharedMaterial.get();
}

void shiplanghua::Update() {
  if (!material) return;
  const float step = -speed * engine::Time::deltaTime;
  (isx ? material->mainTextureOffset.x : material->mainTextureOffset.y) += step;
}
