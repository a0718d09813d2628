#pragma once

#include <vector>

#include "combat/bulletmove.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Enemy bullets, one fire gate shared by every enemy shooter; growth stops at 31 in flight.
class NPCbulletpool : public engine::Behaviour {
 public:
  static constexpr int maxgrowflight = 30;

  static inline NPCbulletpool* instance = nullptr;
  std::vector<engine::Ref<bulletmove>> enablelist;
  std::vector<engine::Ref<bulletmove>> disablelist;
  engine::Ref<engine::GameObject> originalbullet;
  engine::Ref<bulletmove> tempbullet;
  bool haveshot = false;
  float timeofdelshot = 0.0f;
  float intervaltime = 0.1f;

  // An inactive bullet, or null (gate closed, nothing free on a weak tier, or the cap reached).
  bulletmove* GetBullet();
  void RecycleBullet(bulletmove* b);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
