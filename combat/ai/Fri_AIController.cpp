#include "combat/ai/Fri_AIController.h"

#include <algorithm>

#include "combat/missilemove.h"

void Fri_AIController::GetDamage(int hurt, int pene, int parent) {
  ++hitcount;
  lasthurt = hurt;
  lastpene = pene;
  lastparent = parent;
}

void Fri_AIController::addmissile(missilemove* mis) {
  curaimmissilelist.emplace_back(mis);
}

void Fri_AIController::decaimMissile(missilemove* mis) {
  auto it = std::find_if(curaimmissilelist.begin(), curaimmissilelist.end(),
                         [mis](const engine::Ref<missilemove>& m) { return m.get() == mis; });
  if (it != curaimmissilelist.end()) curaimmissilelist.erase(it);
  if (mis) mis->ishaveaim = false;
}
