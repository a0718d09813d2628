/*
 * Start looks the camera up once; while target is null, Update leaves the marker's rotation alone.
 */
#include "battle/Destask.h"

#include "combat/plane_smothfollow.h"

void Destask::Start() {
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  if (fighter && fighter->mainCam) target = fighter->mainCam->transform();
  mTrans = transform();
}

void Destask::Update() {
  if (target && mTrans) mTrans->LookAt(target.get());
}
