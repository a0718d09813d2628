#pragma once

#include "combat/ProjectileLists.h"
#include "combat/bulletmove.h"

// The player-side bullets. The player's gun has its own fire gate: a bullet handed out closes
// it, and it opens again once more than `intervaltime` seconds have passed.
class bulletpool : public engine::Behaviour {
 public:
  static inline bulletpool* instance = nullptr;

  ProjectileLists<bulletmove> lists;
  engine::Ref<bulletmove> originalbullet;
  engine::Ref<bulletmove> tempbullet;
  bool haveplayershot = false;
  float playertimeshot = 0.0f;
  float intervaltime = 0.08f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Null while the gate is closed or nothing can be handed out.
  bulletmove* GetplayerBullet();
  void RecycleBullet(bulletmove* b);
};
