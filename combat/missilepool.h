#pragma once

#include "combat/ProjectileLists.h"
#include "combat/missilemove.h"

// The player-side missiles; no fire gate.
class missilepool : public engine::Behaviour {
 public:
  static inline missilepool* instance = nullptr;

  ProjectileLists<missilemove> lists;
  engine::Ref<missilemove> originalmissile;
  engine::Ref<missilemove> tempbullet;

  void Awake() override;
  void OnDestroy() override;

  missilemove* GetMissile();
  missilemove* GetMissileduo() { return GetMissile(); }
  void RecycleMissile(missilemove* m);
};
