#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class missilemove;

// The player's fighter: for now only what enemy shots need of it (hits and the list of enemy
// missiles locked on it).
class plane_smothfollow : public engine::Behaviour {
 public:
  static inline plane_smothfollow* instance = nullptr;
  std::vector<engine::Ref<missilemove>> curMissileAimlist;

  // Hits taken and the last one.
  int hitcount = 0;
  int lasthurt = 0;
  int lastpene = 0;
  int lastparent = 0;
  bool lastisbullet = false;

  void getdamage(int hurt, int pene, int parent, bool isbullet);
  void addaimMissile(missilemove* mis);
  void decaimMissile(missilemove* mis);

  void Awake() override;
  void OnDestroy() override;
};
