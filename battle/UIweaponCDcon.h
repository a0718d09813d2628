#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/UnitRecords.h"

// The player's ammunition for the battle, shown on the HUD's buttons: gun, multi-target and
// single-target missiles reload one round per interval once their button has been released
// for 1 s; decoys never come back. Weapon numbers: 1 gun, 2 multi-target, 3 single-target,
// 4 decoy.
class UIweaponCDcon : public engine::Behaviour {
 public:
  bool recgun = false, recmissile = false, recsinglemissile = false;
  bool regunflag = false, remissileflag = false, recsinglemissileflag = false;
  float gunintertime = 0.0f, missileintertime = 0.0f, singleintertime = 0.0f;
  float recintertime = 1.0f;
  int gun_max = 0, missile_max = 0, singlemissile_max = 0, youdaodan_max = 0;
  int cur_gun = 0, cur_missile = 0, cur_singlemissile = 0, cur_youdaodan = 0;
  float guntime = 0.0f, missiletime = 0.0f, singlemissiletime = 0.0f;
  float guntimelimit = 0.2f, missiletimelimit = 2.0f, singlemissiletimelimit = 2.0f;
  engine::Ref<engine::Label> machinegunlabel, missilelabel, singlemissilelabel, youdaodanlabel;
  engine::Ref<engine::Sprite> machinegunFillSprite, missileFillSprite, singlemissileFillSprite;
  // Button groups: [0] single-target missile, [1] multi-target missile, [2] decoy.
  std::array<engine::Ref<engine::GameObject>, 3> weaponobj;

  void Update() override;

  void initinfo(const player_weapon& curatt);
  void showweaponnum(int type, int interval);

 private:
  struct Weapon {
    bool* held;
    bool* reloading;
    float* wait;
    float* timer;
    float* interval;
  };
  void ReloadStep(const Weapon& w, int type, float dt);
};
