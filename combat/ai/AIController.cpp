#include "combat/ai/AIController.h"

#include <algorithm>
#include <cmath>

#include "combat/missilemove.h"
#include "engine/core/Transform.h"
#include "foundation/MyMath.h"

using engine::Vector3;

void AIController::GetDamage(int hurt, int pene, int parent, bool isbullet) {
  ++hitcount;
  lasthurt = hurt;
  lastpene = pene;
  lastparent = parent;
  lastisbullet = isbullet;
}

void AIController::addmissile(missilemove* mis) {
  curaimmissilelist.emplace_back(mis);
}

void AIController::decaimMissile(missilemove* mis) {
  auto it = std::find_if(curaimmissilelist.begin(), curaimmissilelist.end(),
                         [mis](const engine::Ref<missilemove>& m) { return m.get() == mis; });
  if (it != curaimmissilelist.end()) curaimmissilelist.erase(it);
  if (mis) mis->ishaveaim = false;
}

Vector3 AIController::BodyPosition() const {
  if (bodyself) return bodyself->transform()->position();
  return transform()->position();
}

Vector3 AIController::CalcAim() {
  const Vector3 body = BodyPosition();
  if (AIspeed < 10.0f || !playertra) {
    isaim = true;
    aimpos = body;
    return aimpos;
  }
  const Vector3 forward = bodyself ? bodyself->transform()->forward() : transform()->forward();
  const Vector3 targetDir = playertra->position() - body;
  const float distence = targetDir.magnitude();
  const float angle = Vector3::Angle(forward, targetDir);
  const float a = MyMath::GetPom(playerbulletspeed / AIspeed, 2.0f);
  const float b = MyMath::GetRad(distence, angle);
  const float c = distence * distence;
  const float d = MyMath::GetDelta(a, b, c);
  aimpos = Vector3::zero();
  if (d < 0.0f || !std::isfinite(d)) {
    isaim = false;
  } else {
    const float r = MyMath::GetSqrtOfMath(a, b, d);
    isaim = r >= 0.0f;
    aimpos = body + forward * r;
  }
  if (!isaim || aimpos.sqrMagnitude() < 1e-10f) aimpos = body;
  return aimpos;
}
