/*
 * Places, sizes and fades the shadow quad each frame from the fighter's height over the surface
 * below it. It works in LateUpdate and needs a MeshRenderer on its own object, which Start looks
 * up.
 */
#include "combat/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

void BlobShadow::Start() {
  spot = gameObject()->GetComponent<engine::MeshRenderer>();
}

void BlobShadow::LateUpdate() {
  if (!spot) return;
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  const engine::Transform* body = fighter ? fighter->plane_body.get() : nullptr;
  // Hidden first, so each early return below leaves no shadow.
  spot->enabled = false;
  if (!body || fighter->isdied) return;
  const engine::Vector3 p = body->position();
  // The sea is at height 0; land, decks and roofs are found by a ray from under the fighter.
  engine::Vector3 ground(p.x, 0.0f, p.z);
  engine::RaycastHit hit;
  // A hit counts only above sea level; otherwise the shadow lies on the sea.
  if (engine::Physics::Raycast(p + engine::Vector3::down() * 6.0f, engine::Vector3::down(), hit, maxHeight) &&
      hit.point.y > ground.y) {
    ground = hit.point;
  }
  const float height = p.y - ground.y;
  if (height < 0.0f || height > maxHeight) return;
  // At height 160 of 320, t is 0.5: alpha falls to 0.125 and the width grows from 22 to 38.5.
  const float t = height / maxHeight;
  spot->enabled = true;
  spot->sharedMaterial->color.a = darkness * (1.0f - t) * (1.0f - t);
  engine::Transform* self = transform();
  self->SetPosition(ground + engine::Vector3::up() * 0.8f);
  const engine::Vector3 f = body->forward();
  const float yaw = std::atan2(f.x, f.z) * 57.2957795f;
  // Only the heading is used, so the quad stays flat when the fighter banks.
  self->SetRotation(engine::Quaternion::Euler(90.0f, yaw, 0.0f));
  const float across = size * (1.0f + t * 1.5f);
  self->SetLocalScale(engine::Vector3(across * 0.8f, across, 1.0f));
}
