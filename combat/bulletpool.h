#pragma once

#include <vector>

#include "combat/bulletmove.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Player-side bullets: the player's gun (its own fire gate) and the friendly shooters (one
// gate shared by all of them).
class bulletpool : public engine::Behaviour {
 public:
  static inline bulletpool* instance = nullptr;
  std::vector<engine::Ref<bulletmove>> enablelist;
  std::vector<engine::Ref<bulletmove>> disablelist;
  engine::Ref<engine::GameObject> originalbullet;
  engine::Ref<bulletmove> tempbullet;
  bool haveshot = false;
  float timeofdelshot = 0.0f;
  bool haveplayershot = false;
  float playertimeshot = 0.0f;
  float intervaltime = 0.1f;

  // An inactive bullet for the player's gun, or null while its gate is closed.
  bulletmove* GetplayerBullet();
  // An inactive bullet for a friendly shooter, or null (gate closed, or nothing free on a weak tier).
  bulletmove* GetBullet();
  void RecycleBullet(bulletmove* b);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
