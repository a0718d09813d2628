#include <algorithm>
#include <vector>

#include "tests/battle/HUDFixture.h"

using hudtest::HUDTest;

namespace {

player_weapon Loadout(int gun, float gunFill, int single, float singleFill, int multi, float multiFill,
                      int decoys) {
  player_weapon w;
  w.machgun_max = gun;
  w.machgun_fill_time = gunFill;
  w.missile_max = single;
  w.missile_fill_time = singleFill;
  w.missile_duo_max = multi;
  w.missile_duo_fill_time = multiFill;
  w.youdaodan = decoys;
  return w;
}

TEST_F(HUDTest, CountersStartFullAndHideWhatIsNotFitted) {
  ammo->initinfo(Loadout(100, 10, 0, 0, 6, 12, 0));
  EXPECT_EQ(ammo->cur_gun, 100);
  EXPECT_EQ(ammo->cur_missile, 6);
  EXPECT_FLOAT_EQ(ammo->guntimelimit, 0.1f);
  EXPECT_FLOAT_EQ(ammo->missiletimelimit, 2.0f);
  EXPECT_EQ(ammo->machinegunlabel->text, "100");
  EXPECT_FLOAT_EQ(ammo->machinegunFillSprite->fillAmount, 1.0f);
  EXPECT_FALSE(hud->ishavesingle);
  EXPECT_TRUE(hud->ishavemultiple);
  EXPECT_FALSE(ammo->weaponobj[0]->activeSelf());  // single-target missiles
  EXPECT_TRUE(ammo->weaponobj[1]->activeSelf());
  EXPECT_FALSE(ammo->weaponobj[2]->activeSelf());  // decoys
  // An empty capacity shows an empty bar, not 0 / 0.
  EXPECT_FLOAT_EQ(ammo->singlemissileFillSprite->fillAmount, 0.0f);
  ammo->initinfo(Loadout(0, 10, 0, 0, 0, 0, 0));
  EXPECT_FLOAT_EQ(ammo->machinegunFillSprite->fillAmount, 0.0f);
  EXPECT_FALSE(hud->ishavemultiple);
}

TEST_F(HUDTest, WeaponsRefillOneRoundPerIntervalAfterASecondsWait) {
  // Quarter-second frames: the wait ends on the 4th, a round comes back on each frame after
  // whose time passes the interval (time beyond it is dropped).
  struct Case {
    int type;
    std::vector<int> counts;  // after each frame from the release
  } cases[] = {
      {1, {95, 95, 95, 95, 95, 96, 97, 98}},            // gun: 100 rounds in 10 s
      {2, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5}},  // salvo: 6 in 12 s, one per 2 s
      {3, {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5}},           // single: 5 in 2.5 s
  };
  for (const Case& c : cases) {
    ammo->initinfo(Loadout(100, 10, 5, 2.5f, 6, 12, 3));
    const int shots = c.type == 1 ? 5 : 2;
    auto button = [&](bool pressed) {
      if (c.type == 1) hud->machineBtn(nullptr, pressed);
      if (c.type == 2) hud->missileBtn(nullptr, pressed);
      if (c.type == 3) hud->singleMissileBtn(nullptr, pressed);
    };
    int UIweaponCDcon::*left[] = {&UIweaponCDcon::cur_gun, &UIweaponCDcon::cur_missile,
                                  &UIweaponCDcon::cur_singlemissile};
    button(true);
    for (int i = 0; i < shots; ++i) hud->showbulletnum(c.type);
    Frames(8, 0.25f);  // no refill while held
    ASSERT_EQ(ammo->*left[c.type - 1], c.counts[0]) << c.type;
    button(false);
    for (size_t f = 1; f < c.counts.size(); ++f) {
      Frames(1, 0.25f);
      EXPECT_EQ(ammo->*left[c.type - 1], c.counts[f]) << "weapon " << c.type << " frame " << f;
    }
  }
}

TEST_F(HUDTest, APressWithoutAShotRestartsTheWait) {
  ammo->initinfo(Loadout(100, 10, 0, 0, 0, 0, 0));
  hud->machineBtn(nullptr, true);
  hud->showbulletnum(1);
  hud->showbulletnum(1);
  hud->machineBtn(nullptr, false);
  Frames(5, 0.25f);  // the wait, then one round
  EXPECT_EQ(ammo->cur_gun, 99);
  hud->machineBtn(nullptr, true);
  hud->machineBtn(nullptr, false);
  Frames(4, 0.25f);  // a full wait again, no round yet
  EXPECT_EQ(ammo->cur_gun, 99);
  Frames(1, 0.25f);
  EXPECT_EQ(ammo->cur_gun, 100);
  Frames(10, 0.25f);
  EXPECT_EQ(ammo->cur_gun, 100);  // never above capacity
}

TEST_F(HUDTest, DecoysNeverComeBackAndUnknownWeaponsChangeNothing) {
  ammo->initinfo(Loadout(10, 1, 1, 1, 1, 1, 3));
  hud->showbulletnum(4);
  Frames(40, 0.25f);
  EXPECT_EQ(ammo->cur_youdaodan, 2);
  EXPECT_EQ(ammo->youdaodanlabel->text, "2");
  for (int i = 0; i < 5; ++i) hud->showbulletnum(4);
  EXPECT_EQ(ammo->cur_youdaodan, 0);
  const int before[] = {ammo->cur_gun, ammo->cur_missile, ammo->cur_singlemissile, ammo->cur_youdaodan};
  ammo->showweaponnum(5, -1);
  ammo->showweaponnum(0, 1);
  const int after[] = {ammo->cur_gun, ammo->cur_missile, ammo->cur_singlemissile, ammo->cur_youdaodan};
  EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
}

}  // namespace
