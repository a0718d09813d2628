/*
 * Casts one ray down from 1000 above the origin, reaching 1500 below it; on a miss the object
 * keeps its height.
 */
#include "combat/StandOnGround.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void StandOnGround::Start() {
  engine::Transform* t = transform();
  const engine::Vector3 p = t->position();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(p + engine::Vector3::up() * 1000.0f, engine::Vector3::down(), hit, 2500.0f,
                               groundLayers)) {
    t->SetPosition(engine::Vector3(p.x, hit.point.y, p.z));
  }
}
