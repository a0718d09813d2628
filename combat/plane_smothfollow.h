#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class missilemove;

// The player's fighter: for now only its set-up by scene assembly and what enemy shots need of
// it (hits and the list of enemy missiles locked on it).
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

  engine::Ref<engine::GameObject> speedeffect;

  // Registers the fighter; called by scene assembly right after creating it.
  void init_plane();
  // Takes the speed-lines effect under the fighter.
  void set_speedeffect(engine::GameObject* spobj);
  void getdamage(int hurt, int pene, int parent, bool isbullet);
  void addaimMissile(missilemove* mis);
  void decaimMissile(missilemove* mis);

  void OnDestroy() override;
};
