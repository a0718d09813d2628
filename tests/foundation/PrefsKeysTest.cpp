/*
 * Pins the names, defaults and packed number formats of the values kept in engine::PlayerPrefs.
 * Tests write under a literal name and read through PrefsKeys, or the reverse, so a changed
 * spelling, index or default fails here. The PrefsKeysTest fixture empties the store around each
 * test, and that is what makes an unwritten key return its default. The hangar test works one
 * layer up and loads a MenuPlayerprefs from the same store, while the packed-value test only does
 * arithmetic on integers.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"

namespace {

// The store is shared by the whole process. It is cleared before a test so that defaults can be
// read, and again afterwards so that values written here do not reach later tests.
class PrefsKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
  void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

TEST_F(PrefsKeysTest, KeyFormsAndDefaults) {
  EXPECT_EQ(PrefsKeys::Name(PrefsKeys::levelstar, 12), "levelstar12");
  EXPECT_EQ(PrefsKeys::Name(PrefsKeys::armourlockcurlv, 3), "armourlockcurlv3");
  EXPECT_EQ(PrefsKeys::Name(PrefsKeys::levelbox, 2 * 1 + 1), "levelbox3");  // island 1, second box

  // Several keys give item 0 a different default from the items after it: planelock is 0 for item
  // 0 but 1 for items 1 and 9.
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
    // The indexed and plain forms are separate overloads, so the -1 marker picks the call and is
    // never passed on as an index.
    EXPECT_EQ(c.index < 0 ? PrefsKeys::Get(c.key) : PrefsKeys::Get(c.key, c.index), c.value);
  }
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), "1");
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::challengetime, 0), "");

  PrefsKeys::Set(PrefsKeys::daytask, 4, -1);
  // The fallback 0 differs from the stored -1, so a missing entry could not pass for a stored one.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("daytask4", 0), -1);
  // The number has 18 digits, far more than an int32_t can hold, which is why this key stores
  // text.
  PrefsKeys::Set(PrefsKeys::challengetime, 1, "638000000000000000");
  EXPECT_EQ(engine::PlayerPrefs::GetString("challengetime1"), "638000000000000000");
}

TEST_F(PrefsKeysTest, PackedIslandAndStarValues) {
  // Island 0 unlocked, levels 0, 1, 2 won with 3, 2 and 1 stars.
  int32_t island = PrefsKeys::islandunlock;
  // Each level owns one decimal digit, with level 0 in the units: 1000000 + 3 + 2 * 10 + 1 * 100 =
  // 1000123.
  island = PrefsKeys::WithLevelStars(island, 0, 3);
  island = PrefsKeys::WithLevelStars(island, 1, 2);
  island = PrefsKeys::WithLevelStars(island, 2, 1);
  EXPECT_EQ(island, 1000123);
  EXPECT_TRUE(PrefsKeys::IslandUnlocked(island));
  // Only the millions part counts, whatever its sign: 999999 and -999999 have none, while -1000000
  // does.
  EXPECT_FALSE(PrefsKeys::IslandUnlocked(999999));
  EXPECT_FALSE(PrefsKeys::IslandUnlocked(-999999));
  EXPECT_TRUE(PrefsKeys::IslandUnlocked(-1000000));
  // 3 + 2 + 1 = 6; the leading unlock digit is not added to the stars.
  EXPECT_EQ(PrefsKeys::IslandStars(island), 6);
  EXPECT_EQ(PrefsKeys::IslandLevelStars(island, 1), 2);
  // A level whose digit was never written reads as 0 stars.
  EXPECT_EQ(PrefsKeys::IslandLevelStars(island, 5), 0);
  // Level 2 owns the hundreds, so 200 is added and the 3 in level 1's digit stays as it was.
  EXPECT_EQ(PrefsKeys::WithLevelStars(1000030, 2, 2), 1000230);
  // The flags become decimal digits, so 1, 0, 1 is one hundred and one and not binary 5.
  EXPECT_EQ(PrefsKeys::StarMask(true, false, true), 101);  // level 5 with stars 1 and 3
}

TEST_F(PrefsKeysTest, DateAndTickForms) {
  // The clock is frozen 40 days and 12 hours after the epoch. The expected and actual texts come
  // from separate clock reads, which must not fall on different ticks or dates.
  engine::Clock::SetFixed(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 40 + 12));
  EXPECT_EQ(PrefsKeys::DateName(PrefsKeys::AdTimes), "AdTimes" + engine::Clock::ShortDate());
  EXPECT_EQ(PrefsKeys::DateName(PrefsKeys::daytasktime), "daytasktime" + engine::Clock::ShortDate());
  EXPECT_EQ(PrefsKeys::TickText(), std::to_string(engine::Clock::LocalTicks()));
  // The fixed time would otherwise stay in force for later tests. The checks above are EXPECT, so
  // this line is reached even when one of them fails.
  engine::Clock::UseSystemClock();
}

TEST_F(PrefsKeysTest, HangarGroupOfAFreshInstall) {
  MenuPlayerprefs prefs;
  prefs.readStoreData();
  EXPECT_EQ(prefs.DS_Plane[0].islock, 0);
  for (size_t p = 1; p < 10; ++p) EXPECT_EQ(prefs.DS_Plane[p].islock, 1);
  // Armour, gun and long start at type 0, matching their item 0 whose lock value is 0. Multiple
  // and miss start at -1, as their locks start at 1 from item 0 on.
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
  // The key's own default is 1 for index 0 as well, so this 0 is set by readStoreData and not by
  // the store.
  EXPECT_EQ(prefs.planehint[0], 0);  // fighter 0's hint is treated as shown
  EXPECT_EQ(prefs.planehint[1], 1);

  // The group is read once per store.
  engine::PlayerPrefs::SetInt("guntype0", 4);
  engine::PlayerPrefs::SetInt("longlockcurlv2", 7);
  prefs.readStoreData();
  // The second read on the same object is skipped, so the 4 written above is not seen.
  EXPECT_EQ(prefs.DS_Plane[0].guntype, 0);
  // A new object reads the store again: the read-once state belongs to the instance, not to the
  // class.
  MenuPlayerprefs next;
  next.readStoreData();
  EXPECT_EQ(next.DS_Plane[0].guntype, 4);
  EXPECT_EQ(next.longlock[2].curlv, 7);
}

}  // namespace

// Every stored key as the saved data spells it, with its form and defaults: a value written
// under the literal name reads back through PrefsKeys, and a fresh store reads the defaults.
TEST_F(PrefsKeysTest, EveryStoredKeyBySpelling) {
  // Plain uses the spelling as it stands, Indexed appends the item number, and Dated appends the
  // clock's short date.
  enum Form { Plain, Indexed, Dated };
  struct Int {
    const char* spelling;
    PrefKey key;
    Form form;
    // Also the upper end of the default check, so it must match the number of items: levelbox ends
    // at 2 * 7 + 1 = 15, two boxes for each of the 8 biglevel items.
    int last;        // highest index of an indexed key
    int32_t first;   // default of item 0 (of the key itself when not indexed)
    int32_t others;  // default of the other items
  };
  const Int ints[] = {
      {"coin", PrefsKeys::coin, Plain, 0, 200, 200},
      {"diamond", PrefsKeys::diamond, Plain, 0, 20, 20},
      {"energy", PrefsKeys::energy, Plain, 0, 30, 30},
      {"maxenergy", PrefsKeys::maxenergy, Plain, 0, 30, 30},
      {"energylimittimes", PrefsKeys::energylimittimes, Plain, 0, 0, 0},
      {"exp", PrefsKeys::exp, Plain, 0, 0, 0},
      {"curlevel", PrefsKeys::curlevel, Plain, 0, 0, 0},
      {"nextlevel", PrefsKeys::nextlevel, Plain, 0, 0, 0},
      {"biglevel", PrefsKeys::biglevel, Indexed, 7, 0, 0},
      {"levelstar", PrefsKeys::levelstar, Indexed, 47, 0, 0},
      {"levelbox", PrefsKeys::levelbox, Indexed, 15, 0, 0},
      {"levelfirst_start", PrefsKeys::levelfirst_start, Indexed, 47, 1, 1},
      {"levelfirst_win", PrefsKeys::levelfirst_win, Indexed, 47, 1, 1},
      {"levelfirst_lose", PrefsKeys::levelfirst_lose, Indexed, 47, 1, 1},
      {"surbestwave", PrefsKeys::surbestwave, Indexed, 2, 0, 0},
      {"challengenum", PrefsKeys::challengenum, Indexed, 3, 3, 3},
      {"chalhint", PrefsKeys::chalhint, Indexed, 11, 0, 0},
      {"startplane", PrefsKeys::startplane, Plain, 0, 0, 0},
      {"planelock", PrefsKeys::planelock, Indexed, 9, 0, 1},
      {"armourtype", PrefsKeys::armourtype, Indexed, 9, 0, 0},
      {"guntype", PrefsKeys::guntype, Indexed, 9, 0, 0},
      {"longtype", PrefsKeys::longtype, Indexed, 9, 0, 0},
      {"multipletype", PrefsKeys::multipletype, Indexed, 9, -1, -1},
      {"misstype", PrefsKeys::misstype, Indexed, 9, -1, -1},
      {"armourlock", PrefsKeys::armourlock, Indexed, 7, 0, 1},
      {"gunlock", PrefsKeys::gunlock, Indexed, 9, 0, 1},
      {"longlock", PrefsKeys::longlock, Indexed, 7, 0, 1},
      {"multiplelock", PrefsKeys::multiplelock, Indexed, 7, 1, 1},
      {"misslock", PrefsKeys::misslock, Indexed, 1, 1, 1},
      {"armourlockcurlv", PrefsKeys::armourlockcurlv, Indexed, 7, 0, 0},
      {"gunlockcurlv", PrefsKeys::gunlockcurlv, Indexed, 9, 0, 0},
      {"longlockcurlv", PrefsKeys::longlockcurlv, Indexed, 7, 0, 0},
      {"multiplelockcurlv", PrefsKeys::multiplelockcurlv, Indexed, 7, 0, 0},
      {"misslockcurlv", PrefsKeys::misslockcurlv, Indexed, 1, 0, 0},
      {"planehint", PrefsKeys::planehint, Indexed, 9, 1, 1},
      {"piecenum", PrefsKeys::piecenum, Indexed, 9, 0, 0},
      {"pieceflag", PrefsKeys::pieceflag, Indexed, 9, 0, 0},
      {"haveboxnum", PrefsKeys::haveboxnum, Plain, 0, 0, 0},
      {"allopenboxnum", PrefsKeys::allopenboxnum, Plain, 0, 0, 0},
      {"item_achi", PrefsKeys::item_achi, Indexed, 17, 0, 0},
      {"star_achi", PrefsKeys::star_achi, Indexed, 17, 0, 0},
      {"daytask", PrefsKeys::daytask, Indexed, 6, 0, 0},
      {"daytasktime", PrefsKeys::daytasktime, Dated, 0, 0, 0},
      {"AdTimes", PrefsKeys::AdTimes, Dated, 0, 0, 0},
      {"DiamondAdTimes", PrefsKeys::DiamondAdTimes, Plain, 0, 0, 0},
      {"menufirst", PrefsKeys::menufirst, Plain, 0, 1, 1},
      {"falsefirst", PrefsKeys::falsefirst, Plain, 0, 1, 1},
      {"gamefirst", PrefsKeys::gamefirst, Plain, 0, 1, 1},
      {"bonusfirst", PrefsKeys::bonusfirst, Plain, 0, 1, 1},
      {"showrate", PrefsKeys::showrate, Plain, 0, 0, 0},
      {"ismusic", PrefsKeys::ismusic, Plain, 0, 1, 1},
      {"issfx", PrefsKeys::issfx, Plain, 0, 1, 1},
      {"isinverty", PrefsKeys::isinverty, Plain, 0, 0, 0},
      {"controltype", PrefsKeys::controltype, Plain, 0, 0, 0},
      {"ads_count", PrefsKeys::ads_count, Plain, 0, 0, 0},
      {"select_age", PrefsKeys::select_age, Plain, 0, 0, 0},
      {"FirstEnterGame", PrefsKeys::FirstEnterGame, Plain, 0, 1, 1},
      {"first_open_game", PrefsKeys::first_open_game, Plain, 0, 0, 0},
      {"notification_allow", PrefsKeys::notification_allow, Plain, 0, 0, 0},
  };
  struct Text {
    const char* spelling;
    PrefTextKey key;
    bool indexed;
    const char* defaultvalue;
  };
  const Text texts[] = {{"energystarttime", PrefsKeys::energystarttime, false, "1"},
                        {"challengetime", PrefsKeys::challengetime, true, ""}};
  // Guards the tables against a lost row: 59 integer keys and 2 text keys. Adding or removing a
  // key means changing this number too.
  EXPECT_EQ(std::size(ints) + std::size(texts), 61u);

  for (const Int& k : ints) {
    SCOPED_TRACE(k.spelling);
    switch (k.form) {
      case Plain:
        EXPECT_EQ(PrefsKeys::Get(k.key), k.first);
        // 4321 is no key's default, so reading it back proves that the literal name and the
        // PrefsKeys entry meet in the same place.
        engine::PlayerPrefs::SetInt(k.spelling, 4321);
        EXPECT_EQ(PrefsKeys::Get(k.key), 4321);
        break;
      case Indexed:
        EXPECT_EQ(PrefsKeys::Get(k.key, 0), k.first);
        // Defaults are read for the full range before anything is written, since a stored value
        // would hide them.
        for (int i = 1; i <= k.last; ++i) EXPECT_EQ(PrefsKeys::Get(k.key, i), k.others) << i;
        // The two ends stand for the range. Adding i keeps their values apart, such as 4000 and
        // 4047 for levelstar, so a dropped or wrong index shows.
        for (int i : {0, k.last}) {
          engine::PlayerPrefs::SetInt(k.spelling + std::to_string(i), 4000 + i);
          EXPECT_EQ(PrefsKeys::Get(k.key, i), 4000 + i);
        }
        break;
      // Dated keys are not written here; only the composed name and the default held in the key
      // are compared.
      case Dated: {
        const std::string name = std::string(k.spelling) + engine::Clock::ShortDate();
        EXPECT_EQ(PrefsKeys::DateName(k.key), name);
        EXPECT_EQ(k.key.defaultvalue, k.first);
        break;
      }
    }
  }
  for (const Text& k : texts) {
    SCOPED_TRACE(k.spelling);
    // An indexed text key is tried at item 3 only, first for its default and then, once the
    // literal name is written, for the stored text.
    EXPECT_EQ(k.indexed ? PrefsKeys::Get(k.key, 3) : PrefsKeys::Get(k.key), k.defaultvalue);
    engine::PlayerPrefs::SetString(k.indexed ? std::string(k.spelling) + "3" : std::string(k.spelling),
                                   "637");
    EXPECT_EQ(k.indexed ? PrefsKeys::Get(k.key, 3) : PrefsKeys::Get(k.key), "637");
  }
}
