#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"

namespace {

class PrefsKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
  void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

TEST_F(PrefsKeysTest, KeyFormsAndDefaults) {
  EXPECT_EQ(PrefsKeys::Name(PrefsKeys::levelstar, 12), "levelstar12");
  EXPECT_EQ(PrefsKeys::Name(PrefsKeys::armourlockcurlv, 3), "armourlockcurlv3");
  EXPECT_EQ(PrefsKeys::Name(PrefsKeys::levelbox, 2 * 1 + 1), "levelbox3");  // island 1, second box

  const struct {
    PrefKey key;
    int index;  // -1: not indexed
    int32_t value;
  } fresh[] = {
      {PrefsKeys::coin, -1, 200},        {PrefsKeys::diamond, -1, 20},       {PrefsKeys::energy, -1, 30},
      {PrefsKeys::maxenergy, -1, 30},    {PrefsKeys::challengenum, 2, 3},    {PrefsKeys::planelock, 0, 0},
      {PrefsKeys::planelock, 1, 1},      {PrefsKeys::planelock, 9, 1},       {PrefsKeys::armourlock, 0, 0},
      {PrefsKeys::armourlock, 7, 1},     {PrefsKeys::gunlock, 0, 0},         {PrefsKeys::longlock, 0, 0},
      {PrefsKeys::multiplelock, 0, 1},   {PrefsKeys::misslock, 0, 1},        {PrefsKeys::multipletype, 4, -1},
      {PrefsKeys::misstype, 0, -1},      {PrefsKeys::levelfirst_win, 47, 1}, {PrefsKeys::menufirst, -1, 1},
      {PrefsKeys::gamefirst, -1, 1},     {PrefsKeys::ismusic, -1, 1},        {PrefsKeys::controltype, -1, 0},
      {PrefsKeys::FirstEnterGame, -1, 1}};
  for (const auto& c : fresh) {
    SCOPED_TRACE(std::string(c.key.name) + std::to_string(c.index));
    EXPECT_EQ(c.index < 0 ? PrefsKeys::Get(c.key) : PrefsKeys::Get(c.key, c.index), c.value);
  }
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), "1");
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengetime, 0), "");

  PrefsKeys::Set(PrefsKeys::daytask, 4, -1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("daytask4", 0), -1);
  PrefsKeys::Set(PrefsKeys::challengetime, 1, "638000000000000000");
  EXPECT_EQ(engine::PlayerPrefs::GetString("challengetime1"), "638000000000000000");
}

TEST_F(PrefsKeysTest, PackedIslandAndStarValues) {
  // Island 0 unlocked, levels 0, 1, 2 won with 3, 2 and 1 stars.
  int32_t island = PrefsKeys::islandunlock;
  island = PrefsKeys::WithLevelStars(island, 0, 3);
  island = PrefsKeys::WithLevelStars(island, 1, 2);
  island = PrefsKeys::WithLevelStars(island, 2, 1);
  EXPECT_EQ(island, 1000123);
  EXPECT_TRUE(PrefsKeys::IslandUnlocked(island));
  EXPECT_FALSE(PrefsKeys::IslandUnlocked(999999));
  EXPECT_FALSE(PrefsKeys::IslandUnlocked(-999999));
  EXPECT_TRUE(PrefsKeys::IslandUnlocked(-1000000));
  EXPECT_EQ(PrefsKeys::IslandStars(island), 6);
  EXPECT_EQ(PrefsKeys::IslandLevelStars(island, 1), 2);
  EXPECT_EQ(PrefsKeys::IslandLevelStars(island, 5), 0);
  EXPECT_EQ(PrefsKeys::WithLevelStars(1000030, 2, 2), 1000230);
  EXPECT_EQ(PrefsKeys::StarMask(true, false, true), 101);  // level 5 with stars 1 and 3
}

TEST_F(PrefsKeysTest, DateAndTickForms) {
  engine::Clock::SetFixed(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 40 + 12));
  EXPECT_EQ(PrefsKeys::DateName(PrefsKeys::AdTimes), "AdTimes" + engine::Clock::ShortDate());
  EXPECT_EQ(PrefsKeys::DateName(PrefsKeys::daytasktime), "daytasktime" + engine::Clock::ShortDate());
  EXPECT_EQ(PrefsKeys::TickText(), std::to_string(engine::Clock::LocalTicks()));
  engine::Clock::UseSystemClock();
}

TEST_F(PrefsKeysTest, HangarGroupOfAFreshInstall) {
  MenuPlayerprefs prefs;
  prefs.readStoreData();
  EXPECT_EQ(prefs.DS_Plane[0].islock, 0);
  for (size_t p = 1; p < 10; ++p) EXPECT_EQ(prefs.DS_Plane[p].islock, 1);
  for (const DataSave_Plane& p : prefs.DS_Plane) {
    EXPECT_EQ(p.armourtype, 0);
    EXPECT_EQ(p.guntype, 0);
    EXPECT_EQ(p.longtype, 0);
    EXPECT_EQ(p.multipletype, -1);
    EXPECT_EQ(p.misstype, -1);
  }
  EXPECT_EQ(prefs.armourlock[0].islock, 0);
  EXPECT_EQ(prefs.armourlock[1].islock, 1);
  EXPECT_EQ(prefs.gunlock[0].islock, 0);
  EXPECT_EQ(prefs.gunlock[9].islock, 1);
  EXPECT_EQ(prefs.longlock[0].islock, 0);
  EXPECT_EQ(prefs.multiplelock[0].islock, 1);
  EXPECT_EQ(prefs.misslock[1].islock, 1);
  EXPECT_EQ(prefs.planehint[0], 0);  // fighter 0's hint is treated as shown
  EXPECT_EQ(prefs.planehint[1], 1);

  // The group is read once per store.
  engine::PlayerPrefs::SetInt("guntype0", 4);
  engine::PlayerPrefs::SetInt("longlockcurlv2", 7);
  prefs.readStoreData();
  EXPECT_EQ(prefs.DS_Plane[0].guntype, 0);
  MenuPlayerprefs next;
  next.readStoreData();
  EXPECT_EQ(next.DS_Plane[0].guntype, 4);
  EXPECT_EQ(next.longlock[2].curlv, 7);
}

}  // namespace
