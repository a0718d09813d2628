/*
 * Static helpers shared by projectiles and probes: a swept ray test along the path flown, a lookup
 * from tag to HitTag, and a check against the main camera.
 */
#include "combat/BulletController.h"

#include <array>
#include <utility>

#include "engine/render/Camera.h"

using engine::Vector3;

bool BulletController::InviewPos(Vector3 point) {
  const engine::Camera* cam = engine::Camera::main();
  return cam && cam->WorldToScreenPoint(point).z > 0.0f;
}

HitTag BulletController::ClassifyTag(std::string_view tag) {
  static constexpr std::array<std::pair<std::string_view, HitTag>, 10> kTags{{
      {"water", HitTag::water},
      {"Terrain", HitTag::Terrain},
      {"building", HitTag::building},
      {"AIPlane", HitTag::AIPlane},
      {"ship", HitTag::ship},
      {"buildingai", HitTag::buildingai},
      {"Player", HitTag::Player},
      {"friplane", HitTag::friplane},
      {"friship", HitTag::friship},
      {"fribuilding", HitTag::fribuilding},
  }};
  // The match is exact and case-sensitive; a tag not in the table becomes other.
  for (const auto& [name, kind] : kTags) {
    if (name == tag) return kind;
  }
  return HitTag::other;
}

bool BulletController::SweepStep(Vector3 current, Vector3& previousPosition, Vector3& movedir, float& movedis,
                                 float minCheckDis, int layerMask, engine::RaycastHit& hitInfo) {
  const Vector3 moved = current - previousPosition;
  movedis = moved.magnitude();
  // With a minimum of 1 and steps of 0.4, the first two calls return here and the third casts one
  // ray of 1.2.
  if (movedis < minCheckDis) return false;
  // Avoids dividing by zero when minCheckDis lets a standing object through.
  movedir = movedis > 0.00001f ? moved / movedis : Vector3::zero();
  const bool hit = engine::Physics::Raycast(previousPosition, movedir, hitInfo, movedis, layerMask);
  previousPosition = current;
  return hit;
}
