#pragma once

#include <vector>

#include "combat/missilemove.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Enemy missiles, one fire gate shared by every enemy shooter.
class NPCmissilepool : public engine::Behaviour {
 public:
  static inline NPCmissilepool* instance = nullptr;
  std::vector<engine::Ref<missilemove>> enablelist;
  std::vector<engine::Ref<missilemove>> disablelist;
  engine::Ref<engine::GameObject> originalmissile;
  engine::Ref<missilemove> tempbullet;
  bool haveshot = false;
  float timeofdelshot = 0.0f;
  float intervaltime = 1.0f;

  // An inactive missile, or null while the gate is closed; on a weak tier with none free the
  // oldest in flight, let go of its target first.
  missilemove* GetMissile();
  void RecycleMissile(missilemove* m);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
