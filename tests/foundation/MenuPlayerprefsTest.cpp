/*
 * Checks the menu's settings store: currencies, energy and its timer, tasks, islands, fighters and
 * what is reported to analytics. Each test starts with empty settings, a new MenuPlayerprefs and a
 * fixed clock. The store reads a group of keys once, keeps it in fields and writes a change back
 * to both, so a test that alters the keys afterwards has to make a new store to see them.
 * Expectations go mostly to the stored keys, since those are what the next store will read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"

namespace {

using engine::PlayerPrefs;

// A store over an empty settings store, with the clock held still.
class MenuStore : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::DeleteAll();
    // With a fixed time, the tick text a test takes beforehand equals the one the store writes
    // later.
    engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    MenuPlayerprefs::instance = &prefs;
  }
  void TearDown() override {
    MenuPlayerprefs::instance = nullptr;
    // Some tests point this at a local object that is gone by now.
    MenuDataController::instance = nullptr;
    engine::Clock::UseSystemClock();
    PlayerPrefs::DeleteAll();
  }
  // Energy and cap stored, then read as a menu visit does.
  void Energy(int energy, int cap) {
    // Works only before the store's first read; afterwards the new keys would not reach its
    // fields.
    PrefsKeys::Set(PrefsKeys::energy, energy);
    PrefsKeys::Set(PrefsKeys::maxenergy, cap);
    prefs.readBaseData();
  }
  MenuPlayerprefs prefs;
};

TEST_F(MenuStore, BaseValuesAndTheFurthestLevelComeFromTheStore) {
  PrefsKeys::Set(PrefsKeys::coin, 1234);
  PrefsKeys::Set(PrefsKeys::curlevel, 9);
  prefs.readBaseData();
  EXPECT_EQ(prefs.allmoney, 1234);
  EXPECT_EQ(prefs.alldiamond, 20);
  EXPECT_EQ(prefs.allenergy, 30);
  EXPECT_EQ(prefs.EnergyStartTime, "1");
  EXPECT_EQ(prefs.curgamelevel, 9);
  // Read once per store: a later change of the stored key is not seen, a fresh store sees it.
  PrefsKeys::Set(PrefsKeys::coin, 5);
  prefs.readBaseData();
  EXPECT_EQ(prefs.allmoney, 1234);
  MenuPlayerprefs next;
  next.readBaseData();
  EXPECT_EQ(next.allmoney, 5);
}

// The result of recoverEnergy says whether energy is full: 28 + 5 is cut to the cap of 30 and
// gives true, 20 + 3 stays below it and gives false. Setting allenergy directly works because the
// method counts from the field, not from the key.
TEST_F(MenuStore, EnergyEarnedAndRegenerated) {
  Energy(30, 30);
  prefs.AddEnergy(50, false);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 80);  // bought energy may pass the cap

  // Regeneration never lowers energy that is over the cap.
  EXPECT_TRUE(prefs.recoverEnergy(1));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 80);

  prefs.allenergy = 28;
  EXPECT_TRUE(prefs.recoverEnergy(5));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 30);
  prefs.allenergy = 20;
  EXPECT_FALSE(prefs.recoverEnergy(3));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 23);
  // Adding nothing still reports the state, which is 23 of 30 and not full.
  EXPECT_FALSE(prefs.recoverEnergy(0));
}

// The anchor is the moment from which regeneration counts. At the cap nothing regenerates, so the
// old anchor is stale, and keeping it would grant energy for time spent full. That is why a spend
// that leaves the cap sets it to now.
TEST_F(MenuStore, SpendingEnergyFromTheCapRestartsTheTimer) {
  const std::string now = PrefsKeys::TickText();
  Energy(30, 30);
  EXPECT_TRUE(prefs.DecEnergy(6));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 24);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), now);
  EXPECT_EQ(prefs.EnergyStartTime, now);

  PrefsKeys::Set(PrefsKeys::energystarttime, "7");
  EXPECT_TRUE(prefs.DecEnergy(6));  // 24 of 30: the timer runs already
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), "7");

  // The battle's retry spends through the same helper.
  int32_t energy = 40;
  std::string anchor = "7";
  // Energy and anchor are passed by reference, so the caller's copies change along with the stored
  // keys. Going from 40 to 28 passes below the cap of 30, so the timer restarts even though energy
  // began above it.
  EXPECT_TRUE(PrefsKeys::SpendEnergy(energy, 30, 12, anchor));
  EXPECT_EQ(energy, 28);
  EXPECT_EQ(anchor, now);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), now);
}

// Raising the cap from 30 to 35 makes room only for a player who was exactly full, so energy 30
// restarts the timer. At 40 the player is above the new cap too, and at 20 the timer is running
// and must not lose its progress.
TEST_F(MenuStore, RaisingTheCap) {
  const std::string now = PrefsKeys::TickText();
  const struct {
    int energy;
    bool restarts;
  } cases[] = {{30, true}, {40, false}, {20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    // Each case needs empty settings and its own store, because the first case leaves a raised cap
    // and a new anchor behind.
    PlayerPrefs::DeleteAll();
    MenuPlayerprefs store;
    PrefsKeys::Set(PrefsKeys::energy, c.energy);
    store.readBaseData();
    store.SetMaxenergy(5, false);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::maxenergy), 35);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energylimittimes), 1);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), c.restarts ? now : "1");
  }
}

// Each price is one more than the default balance: 201 of 200 coins, 21 of 20 diamonds, 31 of 30
// energy and 1 of 0 pieces.
TEST_F(MenuStore, SpendsShortOfFundsChangeNothing) {
  prefs.readBaseData();
  prefs.readpiece();
  const struct {
    const char* name;
    std::function<bool()> spend;
    std::string key;
  } cases[] = {
      {"coins", [&] { return prefs.DecMoney(201, "plane"); }, "coin"},
      {"diamonds", [&] { return prefs.DecDiamond(21, "energy"); }, "diamond"},
      {"energy", [&] { return prefs.DecEnergy(31); }, "energy"},
      {"pieces", [&] { return prefs.DecPiece(3, 1); }, "piecenum3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.spend());
    // A missing key proves that nothing was written at all, not even the unchanged balance.
    EXPECT_FALSE(PlayerPrefs::HasKey(c.key));
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("energystarttime"));
  EXPECT_EQ(prefs.allmoney, 200);
  EXPECT_EQ(prefs.alldiamond, 20);
  EXPECT_EQ(prefs.allenergy, 30);
  // The whole balance may be spent.
  EXPECT_TRUE(prefs.DecMoney(200, "plane"));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 0);
}

TEST_F(MenuStore, BoxesAndTasks) {
  prefs.readbox();
  // The stock cannot fall below 0, but the opening is still counted in allopenboxnum. A change of
  // 0, further down, counts no opening.
  prefs.savebox(-1);
  EXPECT_EQ(prefs.haveboxnum, 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::haveboxnum), 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::allopenboxnum), 1);
  prefs.savebox(0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::allopenboxnum), 1);

  prefs.readdailytask();
  prefs.setdailytask(2, -1);  // claimed
  // A claimed task ignores progress: adding 5 to -1 would otherwise store 4 and lose the mark.
  prefs.adddailytask(2, 5);
  prefs.savedailytask(2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 2), -1);
  prefs.adddailytask(1, 3);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 1), 3);
  EXPECT_EQ(prefs.readdaytask_zero(), 2);  // task 1 done (3 of 3), task 2 claimed

  prefs.readachievement();
  EXPECT_EQ(prefs.ds_item_achi[3], 1);  // shown as started, not stored
  EXPECT_FALSE(PlayerPrefs::HasKey("item_achi3"));
}

// No read method is called before the changes, so each one has to load its own group. Without
// that, the sums would start from 0 and overwrite what was stored, leaving 30 instead of 130 for
// task 6.
TEST_F(MenuStore, AChangeReadsItsGroupFirst) {
  PrefsKeys::Set(PrefsKeys::daytask, 6, 100);
  PrefsKeys::Set(PrefsKeys::coin, 500);
  PrefsKeys::Set(PrefsKeys::piecenum, 2, 4);
  PrefsKeys::Set(PrefsKeys::item_achi, 5, 7);
  prefs.adddailytask(6, 30);  // the seconds played, counted at quit without a visit of the tasks
  prefs.AddMoney(10, false);
  prefs.addpiece(2, 1);
  prefs.saveitemachi(5, 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 6), 130);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 510);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::piecenum, 2), 5);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::item_achi, 5), 8);
}

// The totals and results match those of ExpRanksTest, here going through the stored exp key. Every
// case takes a new store, as the key changes between them.
TEST_F(MenuStore, RankWalk) {
  const struct {
    int exp;
    int level;
    const char* name;
    int curexp;
    int maxexp;
  } cases[] = {{0, 1, "Airman Basic", 0, 160},
               {467, 3, "Airman First Class", 0, 1010},
               {50988, 13, "Lieutenant Colonel", 74, 15291}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exp);
    PrefsKeys::Set(PrefsKeys::exp, c.exp);
    MenuPlayerprefs store;
    const expdata e = store.GetExp();
    EXPECT_EQ(e.level, c.level);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.curexp, c.curexp);
    EXPECT_EQ(e.maxexp, c.maxexp);
  }
}

// An island opens when the furthest level lies on it and the total of stars reaches its maxstar.
// With six levels to an island, level 6 is on island 1 and level 13 on island 2.
TEST_F(MenuStore, IslandsOpenByStars) {
  MenuDataController data;
  data.levellockinfo.resize(8);
  data.levellockinfo[1].maxstar = 9;
  data.levellockinfo[2].maxstar = 20;
  MenuDataController::instance = &data;

  // Fresh progress: island 0 opens.
  prefs.readAllLevel();
  // Opening the first island is written to the settings by the read itself, so readAllLevel
  // changes stored data on a fresh start.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 0), 1000000);
  EXPECT_FALSE(PrefsKeys::IslandUnlocked(PrefsKeys::Get(PrefsKeys::biglevel, 1)));

  // Nine stars (3+3+2 on island 0, one on level 0 of island 1) and the furthest level 6.
  PlayerPrefs::DeleteAll();
  // The digits of 233 are the stars of levels 2, 1 and 0, which makes 8. The 1 on the still closed
  // island 1 brings the total to the 9 it asks for.
  PrefsKeys::Set(PrefsKeys::biglevel, 0, 1000000 + 233);
  PrefsKeys::Set(PrefsKeys::biglevel, 1, 1);
  PrefsKeys::Set(PrefsKeys::curlevel, 6);
  MenuPlayerprefs second;
  second.readAllLevel();
  EXPECT_EQ(second.GetAllstar(), 9);
  EXPECT_EQ(second.getlevel_star(0), 8);
  // Opening adds 1000000 to the value and keeps the star already in the lowest digit.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 1), 1000001);

  // The furthest level on an island already open: nothing changes.
  PrefsKeys::Set(PrefsKeys::curlevel, 13);
  PrefsKeys::Set(PrefsKeys::biglevel, 2, 1000000);
  MenuPlayerprefs third;
  third.readAllLevel();
  // Adding the mark a second time would give 2000000.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 2), 1000000);
  // Short of stars: the island stays shut.
  PrefsKeys::Set(PrefsKeys::biglevel, 2, 0);
  MenuPlayerprefs fourth;
  fourth.readAllLevel();
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 2), 0);
}

// Buying a fighter also chooses its equipment: in each slot it takes the highest item that is
// unlocked and whose planelevel does not exceed the fighter's level. Fighter 3 has level 2, so
// armour 2 is left out although it is unlocked, and armour 0 is fitted.
TEST_F(MenuStore, ABoughtFighterCarriesTheBestItemsItsTierAllows) {
  MenuDataController data;
  data.PlaneData.resize(10);
  data.PlaneData[3].level = 2;
  data.ArmourData.resize(8);
  data.ArmourData[2].planelevel = 3;
  data.MachineGunData.resize(10);
  data.longmissileData.resize(8);
  data.MultipleData.resize(8);
  data.YoudaodanData.resize(2);
  MenuDataController::instance = &data;
  // In the lock keys 0 means unlocked, which is also what the purchase writes for the fighter
  // itself.
  PrefsKeys::Set(PrefsKeys::armourlock, 2, 0);
  PrefsKeys::Set(PrefsKeys::gunlock, 1, 0);
  prefs.save_plane_lock(3);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::planelock, 3), 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::startplane), 3);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::armourtype, 3), 0);     // armour 2 needs tier 3
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::guntype, 3), 1);        // the highest unlocked
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::multipletype, 3), -1);  // none unlocked
  // Fighter 0 is there from the start, without a stored key.
  EXPECT_EQ(prefs.GetUnlockPlane(), (std::vector<int>{0, 3}));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::item_achi, 2), 2);  // shown as 1, then one fighter bought
}

// The current time is passed in, so neither the fixture nor the clock is needed.
TEST(EnergyClock, SecondsSinceTheAnchorIn64Bits) {
  const int64_t now = 639'000'000'000'000'000;  // a tick count of this century
  const struct {
    std::string anchor;
    int32_t seconds;
  } cases[] = {
      {"1", std::numeric_limits<int32_t>::max()},  // the default anchor: clamped, not wrapped
      {std::to_string(now - 650 * engine::Clock::kTicksPerSecond), 650},
      {std::to_string(now + 5 * engine::Clock::kTicksPerSecond), 0},  // the clock went back
      {"not a number", std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor);
    EXPECT_EQ(PrefsKeys::SecondsSince(c.anchor, now), c.seconds);
  }
}

}  // namespace

#include "CommonBase/VantorLogger.h"
#include "engine/core/Engine.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"

namespace {

// The store in a running game reports currencies and the hangar to the analytics logger.
TEST_F(MenuStore, CurrenciesAndTheHangarAreReported) {
  engine::Engine::Init(1);
  // The fake service and the logger are set up before the first change, so that each report ends
  // in analytics.events.
  auto& analytics = engine::Services::Use<engine::FakeAnalytics>();
  Korv::Singleton<VantorLogger>::Instance();
  engine::Engine::RunFrame(1.0f / 60.0f);
  engine::Engine::RunFrame(1.0f / 60.0f);
  prefs.AddMoney(50, false);
  prefs.AddDiamod(2, false);
  EXPECT_TRUE(prefs.DecMoney(30, "plane"));
  EXPECT_FALSE(prefs.DecDiamond(500, "box"));  // short: nothing spent, nothing reported
  // The first save of a locked gun reports twice, with -1 for the unlock and 2 for the level. The
  // second finds it unlocked and reports only level 3.
  prefs.save_weapon_gun(3, {0, 2});            // gun 3 was locked: an unlock, then its level
  prefs.save_weapon_gun(3, {0, 3});
  prefs.save_multiple_bonus();
  prefs.savestarachi(4);
  std::vector<std::string> seen;
  for (const auto& e : analytics.events) {
    // Each event becomes one line of its name and values. The device identifier and the time are
    // left out because they differ between machines and runs.
    std::string line = e.name;
    for (const auto& p : e.parameters)
      if (p.name != "deviceUniqueIdentifier" && p.name != "timeStamp")
        line += " " + std::visit(
                          [](const auto& v) {
                            // std::to_string has no overload for strings, so the choice must be
                            // made at compile time. Both branches give a std::string, as
                            // std::visit needs one result type for all alternatives.
                            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                              return v;
                            } else {
                              return std::to_string(v);
                            }
                          },
                          p.value);
    seen.push_back(line);
  }
  // In game_store the first number is the kind of item, 1 for guns and 3 for the multiple
  // missiles, followed by the item's index and then its level, or -1 for an unlock. The list is
  // compared as a whole, so an extra report or a changed order also fails.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "earn_virtual_currency 50 coin", "earn_virtual_currency 2 diamond",
                      "spend_virtual_currency plane 30 coin", "game_store 1 3 -1", "game_store 1 3 2",
                      "game_store 1 3 3", "game_store 3 1 -1", "game_achievement 4 1"}));
  engine::Engine::Shutdown();
}

}  // namespace
