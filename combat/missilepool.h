#pragma once

#include <vector>

#include "combat/missilemove.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Player-side missiles (the player's and the friendly forces'); no fire gate.
class missilepool : public engine::Behaviour {
 public:
  static inline missilepool* instance = nullptr;
  std::vector<engine::Ref<missilemove>> enablelist;
  std::vector<engine::Ref<missilemove>> disablelist;
  engine::Ref<engine::GameObject> originalmissile;
  engine::Ref<missilemove> tempbullet;

  // An inactive missile; on a weak tier with none free the oldest in flight, let go of its
  // target first. Null only when the pool has none at all.
  missilemove* GetMissile();
  // The player's multi-target missiles: the same as GetMissile.
  missilemove* GetMissileduo();
  void RecycleMissile(missilemove* m);

  void Awake() override;
  void OnDestroy() override;
};
