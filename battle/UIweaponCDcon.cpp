/*
 * Keeps the ammunition counts together with their labels and bars. initinfo comes first: it takes
 * the capacities from the weapon record, derives the reload intervals and fills the counts. After
 * that, ReloadStep, run from Update for weapons 1 to 3, adds rounds through showweaponnum, which
 * also redraws the weapon and restarts its timers.
 */
#include "battle/UIweaponCDcon.h"

#include <algorithm>
#include <string>

#include "battle/UIController.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"

void UIweaponCDcon::initinfo(const player_weapon& curatt) {
  gun_max = curatt.machgun_max;
  // The names cross here: missile_max holds the record's missile_duo_max, while the record's own
  // missile_max goes to singlemissile_max.
  missile_max = curatt.missile_duo_max;
  singlemissile_max = curatt.missile_max;
  youdaodan_max = curatt.youdaodan;
  UIController* hud = UIController::instance;
  // The fill time covers a whole magazine, so 20 s for 100 rounds gives 0.2 s a round. A zero
  // capacity skips the division and keeps the old interval.
  if (curatt.machgun_max != 0)
    guntimelimit = curatt.machgun_fill_time / static_cast<float>(curatt.machgun_max);
  const bool single = singlemissile_max != 0;
  if (hud) hud->ishavesingle = single;
  if (single) {
    singlemissiletimelimit = curatt.missile_fill_time / static_cast<float>(singlemissile_max);
  } else if (weaponobj[0]) {
    weaponobj[0]->SetActive(false);
  }
  const bool multiple = missile_max != 0;
  if (hud) hud->ishavemultiple = multiple;
  if (multiple) {
    missiletimelimit = curatt.missile_duo_fill_time / static_cast<float>(missile_max);
  } else if (weaponobj[1]) {
    weaponobj[1]->SetActive(false);
  }
  if (youdaodan_max == 0 && weaponobj[2]) weaponobj[2]->SetActive(false);
  cur_gun = gun_max;
  cur_missile = missile_max;
  cur_singlemissile = singlemissile_max;
  cur_youdaodan = youdaodan_max;
  // An interval of 0 changes no count but draws it, so this has to follow the assignments above.
  for (int t = 1; t <= 4; ++t) showweaponnum(t, 0);
}

// The new count is clamped to 0..max: 3 of 4 plus 5 gives 4, and 3 minus 5 gives 0.
void UIweaponCDcon::showweaponnum(int type, int interval) {
  struct Row {
    int* left;
    int max;
    engine::Label* label;
    engine::Sprite* fill;
    bool plane_smothfollow::*flag;
    float* timer;
    float* wait;
  };
  const Row rows[] = {
      {&cur_gun, gun_max, machinegunlabel.get(), machinegunFillSprite.get(),
       &plane_smothfollow::machinegunFlag, &guntime, &gunintertime},
      {&cur_missile, missile_max, missilelabel.get(), missileFillSprite.get(),
       &plane_smothfollow::guidedmissileFlag, &missiletime, &missileintertime},
      {&cur_singlemissile, singlemissile_max, singlemissilelabel.get(), singlemissileFillSprite.get(),
       &plane_smothfollow::singlemissileFlag, &singlemissiletime, &singleintertime},
      {&cur_youdaodan, youdaodan_max, youdaodanlabel.get(), nullptr, nullptr, nullptr, nullptr},
  };
  if (type < 1 || type > 4) return;
  const Row& row = rows[type - 1];
  *row.left = std::min(row.max, std::max(*row.left + interval, 0));
  if (row.label) row.label->text = std::to_string(*row.left);
  // The decoy row has null pointers from the bar onwards, so it must leave before they are used.
  if (type == 4) return;
  // An empty capacity shows an empty bar.
  if (row.fill)
    row.fill->fillAmount = row.max != 0 ? static_cast<float>(*row.left) / static_cast<float>(row.max) : 0.0f;
  // Running out clears the fighter's fire flag for this weapon.
  if (*row.left == 0 && plane_smothfollow::instance) plane_smothfollow::instance->*row.flag = false;
  *row.timer = 0.0f;
  *row.wait = 0.0f;
}

void UIweaponCDcon::ReloadStep(const Weapon& w, int type, float dt) {
  if (*w.held) return;
  if (!*w.reloading) {
    *w.wait += dt;
    // The frame that completes the wait only starts the reload; its time does not count towards
    // the first round.
    if (*w.wait >= recintertime) {
      *w.reloading = true;
      *w.wait = 0.0f;
    }
    return;
  }
  *w.timer += dt;
  // At most one round comes back per frame: a 0.5 s frame with a 0.2 s interval adds one and drops
  // the rest.
  if (*w.timer > *w.interval) {
    showweaponnum(type, 1);
    *w.timer = 0.0f;
  }
}

void UIweaponCDcon::Update() {
  const float dt = engine::Time::deltaTime;
  ReloadStep({&recgun, &regunflag, &gunintertime, &guntime, &guntimelimit}, 1, dt);
  ReloadStep({&recmissile, &remissileflag, &missileintertime, &missiletime, &missiletimelimit}, 2, dt);
  ReloadStep({&recsinglemissile, &recsinglemissileflag, &singleintertime, &singlemissiletime,
              &singlemissiletimelimit},
             3, dt);
}
