/*
 * Holds the parts of the unit logic that need no template. Lookups by unit kind choose effects,
 * sounds and tally fields, and the hit and death templates in the header act on their answers. For
 * the display, PlaceMarker projects a body to the screen and, when it is out of view, has
 * EdgeArrow move the point to the border. The rest solves the lead for a shot, keeps the list of
 * locked missiles, and places and launches projectiles.
 */
#include "combat/ai/UnitCore.h"

#include <cmath>

#include "combat/PlaneMoveController.h"
#include "combat/bulletmove.h"
#include "combat/missilemove.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/GlobalInf.h"
#include "foundation/MyMath.h"

using engine::Vector3;

namespace unitcore {

// ReturnEffects asks again with the same kind to find the pool, so the answer for a kind must not
// change while an effect is attached.
int ExplosionEffect(AI_TYPE kind) {
  switch (kind) {
    case AI_TYPE::aiplane:
    case AI_TYPE::smallbuild:
      return static_cast<int>(EFFECTTYPE::diedexplosion);
    case AI_TYPE::building:
    case AI_TYPE::aiship:
    case AI_TYPE::aiboss:
      return static_cast<int>(EFFECTTYPE::diedexplosion_ship);
    default:
      return -1;
  }
}

int SmokeEffect(AI_TYPE kind) {
  switch (kind) {
    case AI_TYPE::aiplane:
      return static_cast<int>(EFFECTTYPE::lowhpsmoke);
    case AI_TYPE::aihgtw:
    case AI_TYPE::building:
      return static_cast<int>(EFFECTTYPE::lowhpsmoke_building);
    case AI_TYPE::aiship:
      return static_cast<int>(EFFECTTYPE::lowhpsmoke_ship);
    default:
      return -1;
  }
}

void CountKill(FightInfo& info, AI_TYPE victim) {
  // There is no default, so a new kind stays uncounted until it is listed here.
  switch (victim) {
    case AI_TYPE::aiplane:
      ++info.killnum_plane;
      break;
    case AI_TYPE::aiship:
      ++info.killnum_ship;
      break;
    case AI_TYPE::aihgtw:
    case AI_TYPE::aibunker:
    case AI_TYPE::building:
    case AI_TYPE::aiboss:
    case AI_TYPE::smallbuild:
      ++info.killnum_build;
      break;
  }
}

// On false, sound is left as it was, so callers must test the result before using it.
bool DeathSound(AI_TYPE kind, AudioType& sound) {
  switch (kind) {
    case AI_TYPE::aiplane:
      sound = AudioType::planeExplosion;
      return true;
    case AI_TYPE::aiship:
      sound = AudioType::ShipExplosion;
      return true;
    case AI_TYPE::building:
    case AI_TYPE::aiboss:
    case AI_TYPE::smallbuild:
      sound = AudioType::BuildExplosion;
      return true;
    default:
      return false;
  }
}

void Attach(Effectobj* e, engine::Transform* point) {
  // Parent first: the local position and rotation set next are relative to the new parent.
  // Switching on comes last, so the effect does not show at its old place.
  e->transform()->SetParent(point, false);
  e->transform()->SetLocalPosition(Vector3::zero());
  e->transform()->SetLocalRotation(engine::Quaternion::identity());
  if (!e->gameObject()->activeSelf()) e->gameObject()->SetActive(true);
}

float DistanceToPlayer(Vector3 pos) {
  PlaneMoveController* pivot = PlaneMoveController::instance;
  return pivot ? Vector3::Distance(pos, pivot->transform()->position()) : 0.0f;
}

Vector3 LeadAim(Vector3 body, Vector3 forward, float speed, Vector3 shooter, float bulletspeed, bool& isaim) {
  const Vector3 targetDir = shooter - body;
  const float distence = targetDir.magnitude();
  const float angle = Vector3::Angle(forward, targetDir);
  const float a = MyMath::GetPom(bulletspeed / speed, 2.0f);
  const float b = MyMath::GetRad(distence, angle);
  const float c = distence * distence;
  const float d = MyMath::GetDelta(a, b, c);
  Vector3 aim = Vector3::zero();
  // A body speed of zero makes the speed ratio infinite; the finiteness tests keep such results
  // from becoming an aim point.
  if (d < 0.0f || !std::isfinite(d)) {
    isaim = false;
  } else {
    const float r = MyMath::GetSqrtOfMath(a, b, d);
    // r is the distance the body flies along forward until the meeting, so a negative one, behind
    // the body, is refused. This needs forward to be of unit length.
    isaim = r >= 0.0f && std::isfinite(r);
    aim = body + forward * r;
  }
  if (!isaim || aim.sqrMagnitude() < 1e-10f) aim = body;
  return aim;
}

bool OnScreen(Vector3 pos, float width, float height) {
  return pos.x > 0.0f && pos.y > 0.0f && pos.x < width && pos.y < height && pos.z > 0.0f;
}

Vector3 EdgeArrow(Vector3 pos, float width, float height, float offset, bool toTheRight) {
  Vector3 p = pos;
  if (pos.z > 0.0f) {
    if (p.x < 0.0f) p.x = offset;
    if (p.x > width) p.x = width - offset;
    if (p.y < 0.0f) p.y = offset;
  } else {
    p.x = width - p.x;
    // Behind the camera the projection is mirrored, so y is flipped before it is limited. On a
    // screen 1080 high, y = -100 becomes 1180, and the last check brings it to 1080 - offset.
    p.y = height - p.y;
    p.x = toTheRight ? width - offset : offset;
    if (p.y < 0.0f) p.y = offset;
  }
  // Serves both branches, as neither limits the top edge itself.
  if (p.y > height) p.y = height - offset;
  return p;
}

Marker PlaceMarker(const engine::Camera* cam, Vector3 body, float fightDistance) {
  Marker m;
  if (!cam) return m;
  const float w = static_cast<float>(engine::Screen::width);
  const float h = static_cast<float>(engine::Screen::height);
  m.screen = cam->WorldToScreenPoint(body);
  m.onscreen = OnScreen(m.screen, w, h);
  if (m.onscreen) return m;
  const float camdis = Vector3::Distance(body, cam->transform()->position());
  // Nearer bodies get larger arrows. With a fight distance of 1000 the scale is 0.6 up to 800
  // units, 0.5 at 900 and 0.4 from 1000 on. The fight distance must not be zero.
  m.scale = std::clamp((fightDistance - camdis) / fightDistance + 0.4f, 0.4f, 0.6f);
  const float offset = GlobalInf::ratioReltoUI * 32.0f * m.scale;
  // The side comes from camera space, because screen x cannot be relied on for a body behind the
  // camera.
  const bool right = cam->transform()->InverseTransformPoint(body).x > 0.0f;
  m.arrow = EdgeArrow(m.screen, w, h, offset, right);
  return m;
}

void AddMissile(std::vector<engine::Ref<missilemove>>& list, missilemove* mis) {
  list.emplace_back(mis);
}

void RemoveMissile(std::vector<engine::Ref<missilemove>>& list, missilemove* mis) {
  // Removes every matching entry, since AddMissile does not look for duplicates. A null mis
  // removes the entries whose reference is null.
  std::erase_if(list, [mis](const engine::Ref<missilemove>& m) { return m.get() == mis; });
  if (mis) mis->ishaveaim = false;
}

}  // namespace unitcore

namespace unitcore {

void FireBullet(bulletmove* b, engine::Transform* muzzle, float speed, Vector3 endpos, bool playerside,
                int hurt, int pen, int parent) {
  b->transform()->SetPosition(muzzle->position());
  b->transform()->SetRotation(muzzle->rotation());
  b->targetAI = nullptr;
  b->isplayerbullet = playerside;
  b->movespeed = speed;
  b->endpos = endpos;
  // Comes last, so that the bullet already has its place, speed and end point when the shot
  // starts.
  b->shot(hurt, pen, parent, playerside);
}

void FireMissile(missilemove* m, engine::Transform* muzzle, bool playerside, int hurt, int pen, int parent,
                 float startspeed) {
  m->transform()->SetPosition(muzzle->position());
  m->transform()->SetRotation(muzzle->rotation());
  m->isplayerbullet = playerside;
  m->shot(hurt, pen, parent, startspeed);
}

}  // namespace unitcore
