#include "combat/plane_smothfollow.h"

#include <algorithm>

#include "battle/UIController.h"
#include "combat/missilemove.h"

void plane_smothfollow::init_plane() {
  if (!instance) instance = this;
}

void plane_smothfollow::set_speedeffect(engine::GameObject* spobj) {
  speedeffect = spobj;
  if (!spobj) return;
  spobj->transform()->SetParent(transform(), false);
  spobj->transform()->SetLocalPosition(engine::Vector3::zero());
  spobj->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void plane_smothfollow::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void plane_smothfollow::getdamage(int hurt, int pene, int parent, bool isbullet) {
  ++hitcount;
  lasthurt = hurt;
  lastpene = pene;
  lastparent = parent;
  lastisbullet = isbullet;
}

void plane_smothfollow::addaimMissile(missilemove* mis) {
  curMissileAimlist.emplace_back(mis);
}

void plane_smothfollow::decaimMissile(missilemove* mis) {
  auto it = std::find_if(curMissileAimlist.begin(), curMissileAimlist.end(),
                         [mis](const engine::Ref<missilemove>& m) { return m.get() == mis; });
  if (it != curMissileAimlist.end()) curMissileAimlist.erase(it);
  if (mis) mis->ishaveaim = false;
  if (curMissileAimlist.empty() && UIController::instance) UIController::instance->planeisaim(false);
}
