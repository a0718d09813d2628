#include "combat/BattleHooks.h"

void BattleHooks::Clear() {
  showspeedandheight = nullptr;
  show_hitinfo = nullptr;
  hitinfo_appear = nullptr;
  hitinfo_disappear = nullptr;
  SetPlayerAim = nullptr;
  showbulletnum = nullptr;
  change_playerHP = nullptr;
  planeisaim = nullptr;
  appearPlayeraim = nullptr;
  disPlayeraim = nullptr;
  stopshake = nullptr;
  weaponcd_initinfo = nullptr;
  cur_missile = nullptr;
  minimap_player = nullptr;
  enable_reliveui = nullptr;
  saveLandachi = nullptr;
}
