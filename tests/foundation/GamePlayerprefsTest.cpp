/*
 * Checks the battle's settings store, GamePlayerprefs, against the keys it leaves in PlayerPrefs,
 * together with the rank table and the reminder texts. The fixture empties PlayerPrefs and starts
 * the engine before its tests, and Store() hangs the component on a new game object. Stored values
 * reach the component after one second of game time or when a change first needs them, so a test
 * may write keys after Store() and still see them used.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/ExpRanks.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"

using engine::PlayerPrefs;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class GamePlayerprefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::DeleteAll();
    engine::Engine::Init(1);
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    // Both values are static: without this reset, the scale of 0 set by one test could reach the
    // next, whose frames would then add no game time.
    engine::Time::timeScale = 1.0f;
    GlobalInf::CurrentLevel = 0;
    PlayerPrefs::DeleteAll();
  }
  static GamePlayerprefs* Store() {
    return engine::GameObject::Create("GamePlayerprefs")->AddComponent<GamePlayerprefs>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
  }
};

// curexp is what remains of the total once the passed steps are taken off: 50988 leaves 74, so
// 50914 went into the steps before level 13. Level 19 has no further step, shown by maxexp 0 and
// an empty next name, and curexp keeps the whole surplus.
TEST(ExpRanksTest, WalkPassesOverStepsThatDoNotFit) {
  const struct {
    int total;
    int level;
    const char* name;
    int curexp;
    int maxexp;
    const char* next;
  } cases[] = {
      {0, 1, "Airman Basic", 0, 160, "Airman"},
      {159, 1, "Airman Basic", 159, 160, "Airman"},
      {467, 3, "Airman First Class", 0, 1010, "Senior Airman"},
      {50988, 13, "Lieutenant Colonel", 74, 15291, "Colonel"},
      {1000000, 19, "General of the Air Force", 1000000 - 180957, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    const expdata e = ExpRanks::Of(c.total);
    EXPECT_EQ(e.allexp, c.total);
    EXPECT_EQ(e.level, c.level);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.curexp, c.curexp);
    EXPECT_EQ(e.maxexp, c.maxexp);
    EXPECT_EQ(e.nextname, c.next);
  }
}

TEST_F(GamePlayerprefsTest, BaseValuesReadAfterOneSecondOfGameTimeOnly) {
  PlayerPrefs::SetInt("coin", 500);
  PlayerPrefs::SetInt("levelfirst_win0", 0);
  GamePlayerprefs* store = Store();
  engine::Time::timeScale = 0.0f;
  // 120 frames are two real seconds but no game time at scale 0. The 62 frames at scale 1 come to
  // about 1.03 seconds, just past the mark.
  Frames(120);
  EXPECT_FALSE(store->baseflag);
  engine::Time::timeScale = 1.0f;
  Frames(62);
  EXPECT_TRUE(store->baseflag);
  EXPECT_EQ(store->allmoney, 500);
  EXPECT_EQ(store->alldiamond, 20);
  EXPECT_EQ(store->allenergy, 30);
  EXPECT_EQ(store->levelfirst_win, 0);
  EXPECT_EQ(store->levelfirst_lose, 1);
  EXPECT_EQ(store->falsefirst, 1);
}

// An earn or spend in the first second used to store over the zero copy.
TEST_F(GamePlayerprefsTest, EarnAndSpendBeforeTheFirstReadKeepTheStoredValues) {
  PlayerPrefs::SetInt("coin", 500);
  PlayerPrefs::SetInt("diamond", 4);
  PlayerPrefs::SetInt("item_achi6", 7);
  PlayerPrefs::SetInt("daytask5", 2);
  PlayerPrefs::SetInt("piecenum3", 1);
  PlayerPrefs::SetInt("surbestwave0", 9);
  PlayerPrefs::SetInt("item_achi17", 3);
  GamePlayerprefs* store = Store();
  // One frame is far short of the timed read, so each change below has to fetch its stored value
  // first: 500 + 10 gives 510, where a zero copy would give 10.
  Frames(1);
  store->add_money(10);
  EXPECT_EQ(PlayerPrefs::GetInt("coin", 0), 510);
  EXPECT_FALSE(store->DecDiamond(5));
  EXPECT_EQ(PlayerPrefs::GetInt("diamond", 0), 4);
  store->additemachi(6, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("item_achi6", 0), 8);
  store->savedailytask(5, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("daytask5", 0), 3);
  store->addpiece(3, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("piecenum3", 0), 2);
  // A lower wave does not replace the best one, so 9 stays.
  store->setsurbestwave(0, 5);
  EXPECT_EQ(PlayerPrefs::GetInt("surbestwave0", 0), 9);
  store->saveLandachi();
  store->saveLandachi();
  EXPECT_EQ(PlayerPrefs::GetInt("item_achi17", 0), 5);
  Frames(70);  // the timed read changes nothing already read
  EXPECT_EQ(store->allmoney, 510);
}

TEST_F(GamePlayerprefsTest, SpendingAndClaimedTasks) {
  GamePlayerprefs* store = Store();
  PlayerPrefs::SetInt("diamond", 5);
  PlayerPrefs::SetInt("energy", 3);
  PlayerPrefs::SetInt("daytask4", -1);
  // A balance may be spent down to exactly 0; a price above it returns false and takes nothing.
  EXPECT_TRUE(store->DecDiamond(5));
  EXPECT_EQ(store->alldiamond, 0);
  EXPECT_FALSE(store->DecDiamond(1));
  EXPECT_FALSE(store->DecEnergy(4));
  EXPECT_EQ(PlayerPrefs::GetInt("energy", 0), 3);
  EXPECT_TRUE(store->DecEnergy(3));
  // The fallback 9 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("energy", 9), 0);
  // -1 marks a claimed task and must survive further progress; a plain sum would turn it into 0
  // and lose the mark.
  store->savedailytask(4, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("daytask4", 0), -1);
  store->savedailytask(1, 0);  // stored even when 0
  EXPECT_TRUE(PlayerPrefs::HasKey("daytask1"));
  store->adddailytask(2, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("daytask2"));
  // The lower second figure is not taken over, whereas additemachi adds its amount, as does the
  // method of this same name in MenuPlayerprefs.
  store->saveitemachi(11, 4);
  store->saveitemachi(11, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("item_achi11", 0), 4);
  store->readachievement();
  EXPECT_EQ(store->ds_item_achi[3], 1);  // read as at least 1, in memory only
  EXPECT_FALSE(PlayerPrefs::HasKey("item_achi3"));
  store->setmenufirst();
  EXPECT_EQ(PlayerPrefs::GetInt("falsefirst", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("menufirst", 1), 2);
}

// The clock is held still so that the tick text stored by DecEnergy equals the one computed
// afterwards. Going from 30 to 24 leaves the cap and starts the timer; going from 24 to 18 must
// keep the marker 7, or each spend would throw away the waiting time already gathered.
TEST_F(GamePlayerprefsTest, RetryFromTheCapRestartsTheEnergyTimer) {
  engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
  GamePlayerprefs* store = Store();
  PlayerPrefs::SetInt("energy", 30);
  PlayerPrefs::SetInt("maxenergy", 30);
  PrefsKeys::Set(PrefsKeys::energystarttime, "7");
  EXPECT_TRUE(store->DecEnergy(6));
  EXPECT_EQ(PlayerPrefs::GetInt("energy", 0), 24);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), PrefsKeys::TickText());
  PrefsKeys::Set(PrefsKeys::energystarttime, "7");
  EXPECT_TRUE(store->DecEnergy(6));  // below the cap: the timer runs already
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), "7");
  // TearDown does not restore the clock in this fixture. A failed EXPECT does not leave the body,
  // so this line is still reached.
  engine::Clock::UseSystemClock();
}

// biglevel packs one island: 1000000 says it is open, and each decimal digit below holds the stars
// of one of its six levels, lowest digit first. Level 8 is island 1, position 2 (8 / 6 and 8 % 6),
// so two stars add 200 to 1000030.
TEST_F(GamePlayerprefsTest, WinningALevelStoresStarsOnlyWhenImproved) {
  GamePlayerprefs* store = Store();
  GlobalInf::CurrentLevel = 8;
  PlayerPrefs::SetInt("biglevel1", 1000030);
  PlayerPrefs::SetInt("curlevel", 8);
  store->save_level_info({true, false, true});
  EXPECT_EQ(PlayerPrefs::GetInt("biglevel1", 0), 1000230);
  EXPECT_EQ(PlayerPrefs::GetInt("levelstar8", 0), 101);
  EXPECT_EQ(PlayerPrefs::GetInt("curlevel", 0), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("nextlevel", 0), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("item_achi0", 0), 1);  // island 1 finished
  // One star is fewer than the two stored, so neither the digit nor the pattern 101 changes.
  store->save_level_info({false, true, false});
  EXPECT_EQ(PlayerPrefs::GetInt("biglevel1", 0), 1000230);
  EXPECT_EQ(PlayerPrefs::GetInt("levelstar8", 0), 101);

  // Level 47 is where progress ends: winning it does not move curlevel or nextlevel on to 48.
  GlobalInf::CurrentLevel = 47;
  PlayerPrefs::SetInt("curlevel", 47);
  store->save_level_info({true, false, false});
  EXPECT_EQ(PlayerPrefs::GetInt("curlevel", 0), 47);
  EXPECT_EQ(PlayerPrefs::GetInt("nextlevel", 0), 47);
}

TEST_F(GamePlayerprefsTest, BestWaveReadsOnlyTheFirstDifficulty) {
  PlayerPrefs::SetInt("surbestwave0", 4);
  PlayerPrefs::SetInt("surbestwave1", 8);
  GamePlayerprefs* store = Store();
  EXPECT_EQ(store->readsurbestwave(0), 4);
  EXPECT_EQ(store->readsurbestwave(1), 0);
}

// The choice weighs the minutes left until 19:00 against the time the missing amount needs, and
// the rows fit five minutes a unit. At 10:00 there are 540 minutes left, so 100 units (500) give
// text 1 and 110 units (550) give text 0. At 19:00 the slot is -1, and with nothing missing it is
// 0.
TEST(GamePlayerprefsReminders, FirstReminderByTimeLeftUntilSeven) {
  const struct {
    int hour, minute, missing, text0;
  } cases[] = {{18, 30, 4, 1}, {18, 50, 4, 0},  {19, 0, 4, -1},
               {10, 0, 0, 0},  {10, 0, 110, 0}, {10, 0, 100, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    engine::DateTime now;
    now.hour = c.hour;
    now.minute = c.minute;
    const auto texts = GamePlayerprefs::ReminderTexts(now, c.missing);
    EXPECT_EQ(texts[0], c.text0);
    EXPECT_EQ(texts[1], 2);
    EXPECT_EQ(texts[3], 1);
    EXPECT_EQ(texts[6], 3);
  }
}

TEST_F(GamePlayerprefsTest, QuitAddsThePlayTime) {
  GamePlayerprefs* store = Store();
  PlayerPrefs::SetInt("daytask6", 5);
  // 150 frames make 2.5 seconds, of which 2 are added to the stored 5.
  Frames(150);
  store->OnApplicationQuit();
  EXPECT_EQ(PlayerPrefs::GetInt("daytask6", 0), 7);
}

}  // namespace
