/*
 * Computes a material's vertical texture offset afresh from total game time each frame, so no
 * error builds up.
 */
#include "combat/speedline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void speedline::Start() {
  if (auto* r = GetComponent<engine::MeshRenderer>()) material = r->sharedMaterial.get();
}

void speedline::Update() {
  if (!material) return;
  engine::Vector2& offset = material->mainTextureOffset;
  offset = {0.0f, engine::Time::time * speed};
  if (offset.y >= 10.0f) {
    // At speed 1 and time 12 the offset 12 becomes 2.
    offset.y -= 10.0f;
  } else if (offset.y <= -10.0f) {
    offset.y += 10.0f;
  }
}
