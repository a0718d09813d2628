/*
 * Flies a display plane around a closed loop of waypoints and animates it from its own motion.
 * init_info places the plane and hands it the camera point; from then on Update moves and turns
 * it, and the bank reached in that step gives Xval, which drives the flaps later in the same
 * frame. The waypoint index and target position change together through SetTarget. Awake must run
 * before init_info, since both placing and flying go through the transform it caches.
 */
#include "menus/ShowTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "foundation/GlobalInf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// One control surface eased toward its wanted deflection about its local x axis; returns the
// new angle.
float EaseSurface(const Transform* surface, float input, float maxangle) {
  // An input under 0.5 counts as released, and the surface returns to zero at half the rate it
  // deflects. DeltaAngle takes the shorter way round, so a reading of 350 eases up through 360 to
  // 0 rather than back through 180.
  const float dt = engine::Time::deltaTime;
  const float e = surface->localEulerAngles().x;
  const bool held = std::fabs(input) >= 0.5f;
  const float wanted = held ? input * maxangle : 0.0f;
  const float rate = Mathf::Clamp01((held ? 4.0f : 2.0f) * dt);
  return e + rate * Mathf::DeltaAngle(e, wanted);
}

}  // namespace

void ShowTime::Awake() {
  m_transform = transform();
}

void ShowTime::Start() {
  if (speedsmoke && GlobalInf::graphicMemory < 100) speedsmoke->SetActive(false);
}

float ShowTime::WantedBank(float x) {
  // A target 25 units to the positive side wants -15 degrees; from 50 units on it stays at -30.
  return 30.0f * (-x / std::max(std::fabs(x), 50.0f));
}

void ShowTime::SetTarget(int index) {
  if (waypos.empty()) return;
  curpoint = index;
  curTargetPos = waypos[static_cast<size_t>(index)];
}

void ShowTime::init_info(int curp, Transform* camp) {
  CamPoint = camp;
  if (waypos.empty()) return;
  const int n = static_cast<int>(waypos.size());
  // Any index is wrapped into the loop, negative ones too: with 5 waypoints, -1 becomes 4 and the
  // target becomes 0.
  curp = ((curp % n) + n) % n;
  SetTarget((curp + 1) % n);
  m_transform->SetPosition(waypos[static_cast<size_t>(curp)]);
  m_transform->SetRotation(Quaternion::LookRotation(curTargetPos - waypos[static_cast<size_t>(curp)]));
  if (camp && lookpoint) camp->SetParent(lookpoint.get(), true);
  if (GlobalInf::CurrentQuality() == Quality::Worst) {
    if (leftjet) leftjet->gameObject()->SetActive(false);
    if (rightjet) rightjet->gameObject()->SetActive(false);
  }
}

void ShowTime::Update() {
  movetotarget();
  const float dt = engine::Time::deltaTime;
  if (CamPoint && CamPoint->parent() == lookpoint.get()) {
    const Vector3 p = CamPoint->localPosition();
    CamPoint->SetLocalPosition(p - p * Mathf::Clamp01(5.0f * dt));
  }
  if (leftempennage) {
    empennage_curangle = EaseSurface(leftempennage.get(), -Yval, empennage_angle);
    leftempennage->SetLocalRotation(Quaternion::Euler(empennage_curangle, 0.0f, 0.0f));
    if (rightempennage) rightempennage->SetLocalRotation(Quaternion::Euler(empennage_curangle, 0.0f, 0.0f));
  }
  if (leftblank) {
    flank_curangle_left = EaseSurface(leftblank.get(), -Xval, flank_angle);
    const Vector3 e = leftblank->localEulerAngles();
    leftblank->SetLocalEulerAngles(Vector3(flank_curangle_left, e.y, e.z));
    if (rightblank) {
      flank_curangle_right = EaseSurface(rightblank.get(), Xval, flank_angle);
      const Vector3 r = rightblank->localEulerAngles();
      rightblank->SetLocalEulerAngles(Vector3(flank_curangle_right, r.y, r.z));
    }
  }
}

void ShowTime::movetotarget() {
  if (waypos.empty()) return;
  const float dt = engine::Time::deltaTime;
  Transform* t = m_transform.get();
  t->Translate(Vector3(0.0f, 0.0f, speed * dt), engine::Space::Self);
  const Vector3 to = curTargetPos - t->position();
  if (to.sqrMagnitude() > 1e-6f)
    t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(to), 0.5f * dt));
  if (body) {
    const float x = t->InverseTransformPoint(curTargetPos).x;
    const float wanted = WantedBank(x);
    const float bank = Mathf::Repeat(Mathf::LerpAngle(curangleZ, wanted, Mathf::Clamp01(dt)), 360.0f);
    curangleZ = bank;
    body->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, bank));
    // Turns the 0 to 360 bank into a signed share of maxangleZ: with 30, a bank of 15 gives -0.5
    // and 345 gives 0.5.
    Xval = ((bank < 180.0f ? 0.0f : 360.0f) - bank) / maxangleZ;
  }
  // A waypoint counts as reached within `speed` units, about one second of flight, so the plane
  // starts its next turn before passing over it.
  if (Vector3::Distance(t->position(), curTargetPos) < speed)
    SetTarget((curpoint + 1) % static_cast<int>(waypos.size()));
}
