#pragma once

#include <functional>
#include <string>

#include "combat/ai/AIController.h"
#include "engine/math/Vector3.h"
#include "foundation/UnitRecords.h"

namespace engine {
class Transform;
}

// The calls that the flight model, the fighter and its camera make into battle parts built
// elsewhere: the HUD (`UIController`, `UIshake`, `UIweaponCDcon`), the radar
// (`minimapcontroller`), the battle screens (`GameUIController`)
// and the battle store (`GamePlayerprefs`). Each owner sets its entries when it wakes; an
// unset entry does nothing (`cur_missile` then reads 0).
struct BattleHooks {
  // UIController
  static inline std::function<void(int speed, int height)> showspeedandheight;
  static inline std::function<void(const std::string& text)> show_hitinfo;
  static inline std::function<void()> hitinfo_appear;
  static inline std::function<void()> hitinfo_disappear;
  static inline std::function<void(engine::Vector3 pos, bool show)> SetPlayerAim;
  static inline std::function<void(int kind)> showbulletnum;
  static inline std::function<void(int current, int max, bool isbullet)> change_playerHP;
  static inline std::function<void(bool aimed)> planeisaim;
  static inline std::function<void()> appearPlayeraim;
  static inline std::function<void()> disPlayeraim;
  // UIshake::stopshake
  static inline std::function<void()> stopshake;
  // UIweaponCDcon::initinfo and the multi-target missile counter `cur_missile`
  static inline std::function<void(const player_weapon& weapon)> weaponcd_initinfo;
  static inline std::function<int()> cur_missile;
  // minimapcontroller::playerTra
  static inline std::function<void(engine::Transform* body)> minimap_player;
  // GameUIController::enable_reliveui
  static inline std::function<void()> enable_reliveui;
  // GamePlayerprefs::saveLandachi
  static inline std::function<void()> saveLandachi;

  // Calls an entry when it is set.
  template <class F, class... Args>
  static void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
  }
  static int CurMissile() { return cur_missile ? cur_missile() : 0; }
  // Unsets every entry (scene end, tests).
  static void Clear();
};
