/*
 * Checks the plain data records, the GlobalInf settings and quality tiers, the game's data dump
 * and the wording of star conditions. Memory and screen size decide a Quality, which sets the
 * shader detail limit and, through SetBegin, affects sound and the speed trail. GlobalInf keeps
 * these results in static members behind the flags hasInit and issetbegin, so a test that needs a
 * new measurement must clear the first and set the second. The dump test runs the game itself as a
 * child process.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "combat/QualityTier.h"
#include "engine/core/Device.h"
#include "engine/core/Screen.h"
#include "engine/render/Shader.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/GlobalInf.h"
#include "foundation/LevelStarText.h"
#include "foundation/SaveRecords.h"
#include "foundation/UnitRecords.h"

namespace {

TEST(Records, NewRecords) {
  const SurData sur;
  EXPECT_EQ(sur.challdata.dropitem.dropid, 0);
  EXPECT_EQ(sur.challdata.dropitem.gailv, 0);
  EXPECT_TRUE(sur.enemynum.empty() && sur.enemyatt.empty() && sur.explist.empty() && sur.moneylist.empty() &&
              sur.gemlist.empty() && sur.piecelist.empty() && sur.gailvlist.empty());
  const PlayerAtt att;
  EXPECT_EQ(att.curweapon.machgun_max, 0);
  EXPECT_EQ(att.curweapon.missile_duo_fill_time, 0.0f);
  EXPECT_EQ(att.curweapon.youdaodan, 0);
  EXPECT_EQ(att.curheal.maxhp, 0);
  EXPECT_EQ(att.curheal.def, 0);

  DataSave_Plane plane{0, 1, 2, 3, -1, -1};
  // The copy must be independent: changing its guntype to 9 leaves the original at 2.
  DataSave_Plane copy = plane;
  copy.guntype = 9;
  EXPECT_EQ(plane.guntype, 2);
  EXPECT_EQ(copy.guntype, 9);
  weaponlock lock{1, 4};
  weaponlock lockcopy = lock;
  lockcopy.curlv = 5;
  EXPECT_EQ(lock.curlv, 4);
  EXPECT_EQ(lockcopy.curlv, 5);
}

TEST(GlobalInfTest, InitialValuesAndNames) {
  EXPECT_EQ(GlobalInf::chanllengeid, 8);
  EXPECT_EQ(GlobalInf::flyrange_AI, 4000);
  EXPECT_EQ(GlobalInf::flyrange, 8000);
  // Tiers are also chosen by number, as when SetQualityTier takes "300" for High, so the enum's
  // values matter as well as its names.
  EXPECT_EQ(static_cast<int>(Quality::Medium), 200);
  EXPECT_EQ(GlobalInf::tips[3], "When you feel hard to shoot enemy down, try to upgrade your equipments");
  // Both name lists follow one rule: 3 to 9 ASCII letters with a capital first. Uniqueness is
  // checked within each list, not between the two.
  for (const auto* names : {&GlobalInf::ai_names, &GlobalInf::fri_names}) {
    for (size_t i = 0; i < names->size(); ++i) {
      const std::string& n = (*names)[i];
      EXPECT_TRUE(n.size() >= 3 && n.size() <= 9 && n[0] >= 'A' && n[0] <= 'Z') << n;
      for (char c : n) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << n;
      for (size_t j = 0; j < i; ++j) EXPECT_NE(n, (*names)[j]);
    }
  }
}

TEST(GlobalInfTest, QualityTiers) {
  // Rows sit in pairs on either side of a limit. At 320 x 240 a total of 400 + 140 = 540 is Low
  // and 539 is Worst, and system memory of 349 stays Worst even with 500 of graphics memory. At
  // 1920 x 1080 a total of 1500 is Medium and 1501 is High. With 464 in total, widening 481 x 320
  // by one pixel lifts Worst to Low.
  const struct {
    int w, h, mem, gmem;
    Quality q;
  } cases[] = {
      {320, 240, 400, 140, Quality::Low},       {320, 240, 400, 139, Quality::Worst},
      {320, 240, 349, 500, Quality::Worst},     {481, 320, 400, 64, Quality::Worst},
      {481, 320, 400, 112, Quality::Low},       {481, 320, 400, 113, Quality::Medium},
      {482, 320, 400, 64, Quality::Low},        {480, 321, 200, 56, Quality::Worst},
      {1920, 1080, 1000, 500, Quality::Medium}, {1920, 1080, 1000, 501, Quality::High},
      {1920, 1080, 400, 112, Quality::Low},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlobalInf::QualityOf(c.w, c.h, c.mem, c.gmem), c.q)
        << c.w << "x" << c.h << " " << c.mem << "+" << c.gmem;
  }
}

TEST(GlobalInfTest, DetectionSetsTheShaderDetailByTier) {
  const int width = engine::Screen::width;
  const int height = engine::Screen::height;
  const struct {
    int mem, gmem;
    Quality q;
    // There are two limits for four tiers: Worst and Low share 201, Medium and High share 301.
    int lod;
  } cases[] = {{200, 56, Quality::Worst, 201},
               {400, 112, Quality::Low, 201},
               {1000, 500, Quality::Medium, 301},
               {4000, 1000, Quality::High, 301}};
  for (const auto& c : cases) {
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    engine::Device::SetSystemMemorySize(c.mem);
    engine::Device::SetGraphicsMemorySize(c.gmem);
    // A direct call measures every time, so each row gets its own tier without hasInit being
    // cleared in between.
    GlobalInf::DetectQuality();
    EXPECT_EQ(GlobalInf::CurrentQuality(), c.q);
    EXPECT_EQ(engine::Shader::globalMaximumLOD, c.lod) << static_cast<int>(c.q);
  }
  engine::Device::ClearOverrides();
  engine::Screen::width = width;
  engine::Screen::height = height;
  // Drops the tier left by the last row, so that it is measured again from the real device when
  // next needed.
  GlobalInf::hasInit = false;
}

}  // namespace

namespace {

// SetBegin takes effect once per process and the tier is measured once, so both flags are put back
// around each test. TearDown also restores the settings that SetBegin overwrites, because they are
// static and would carry over.
class SetBeginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    GlobalInf::hasInit = false;
    GlobalInf::issetbegin = true;
  }
  void TearDown() override {
    engine::PlayerPrefs::DeleteAll();
    engine::Device::ClearOverrides();
    GlobalInf::hasInit = false;
    GlobalInf::issetbegin = true;
    GlobalInf::ismusic = GlobalInf::issfx = true;
    GlobalInf::isinverty = GlobalInf::ishavespeedsmoke = false;
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
  }
  static void Device(int mem, int gmem) {
    engine::Device::SetSystemMemorySize(mem);
    engine::Device::SetGraphicsMemorySize(gmem);
  }
};

TEST_F(SetBeginTest, LowTierSilencesWhateverIsStored) {
  Device(300, 150);  // 1280 x 720, 450 MB: Low
  engine::PlayerPrefs::SetInt("ismusic", 1);
  engine::PlayerPrefs::SetInt("controltype", 5);
  // The stored 1 would turn music on at a higher tier; at Low the tier wins over the store.
  GlobalInf::SetBegin();
  EXPECT_EQ(GlobalInf::CurrentQuality(), Quality::Low);
  EXPECT_FALSE(GlobalInf::ismusic);
  EXPECT_FALSE(GlobalInf::issfx);
  EXPECT_FALSE(GlobalInf::ishavespeedsmoke);
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::GRAVITY);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ismusic", 0), 1);  // the store is not changed
  EXPECT_FALSE(GlobalInf::issetbegin);
}

TEST_F(SetBeginTest, StoredSettingsOnceAndTheTierMeasuredOnce) {
  Device(2000, 512);
  // Asking for the tier is enough to trigger the measurement: 2000 + 512 = 2512 gives High.
  EXPECT_EQ(GlobalInf::CurrentQuality(), Quality::High);  // measured before SetBegin
  Device(100, 50);                                        // not measured again
  engine::PlayerPrefs::SetInt("ismusic", 2);
  engine::PlayerPrefs::SetInt("isinverty", 3);
  GlobalInf::SetBegin();
  // Still the first reading, which shows that the later 50 was never picked up.
  EXPECT_EQ(GlobalInf::graphicMemory, 512);
  EXPECT_FALSE(GlobalInf::ismusic);  // only 1 is on
  // Nothing is stored for this setting, so its default of 1 applies.
  EXPECT_TRUE(GlobalInf::issfx);
  EXPECT_TRUE(GlobalInf::ishavespeedsmoke);
  // A stored 3 counts as on here, unlike ismusic, where 2 counts as off.
  EXPECT_TRUE(GlobalInf::isinverty);
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::BUTTON);

  // The stored 1 would now turn music on, so a setting that stays off shows that the second call
  // did not apply the store.
  engine::PlayerPrefs::SetInt("ismusic", 1);
  engine::PlayerPrefs::SetInt("controltype", 1);
  GlobalInf::SetBegin();  // a second call changes nothing
  EXPECT_FALSE(GlobalInf::ismusic);
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::BUTTON);
}

// A tier chosen on the command line still measures the device: the speed trail follows the
// graphics memory on the high tiers.
TEST_F(SetBeginTest, ChosenTierStillMeasuresTheDevice) {
  Device(300, 150);  // would measure Low
  // The tier has to be chosen before SetBegin, which then keeps it instead of the measured one.
  ASSERT_TRUE(SetQualityTier("300"));
  GlobalInf::SetBegin();
  EXPECT_EQ(GlobalInf::CurrentQuality(), Quality::High);
  EXPECT_EQ(GlobalInf::graphicMemory, 150);
  EXPECT_TRUE(GlobalInf::ishavespeedsmoke);
  EXPECT_TRUE(GlobalInf::ismusic);
  EXPECT_EQ(engine::Shader::globalMaximumLOD, 301);
  SetQualityTier("200");
}

TEST(GlobalInfTest, ScreenRatios) {
  const int w = engine::Screen::width, h = engine::Screen::height;
  engine::Screen::width = 1920;
  engine::Screen::height = 1080;
  GlobalInf::InitScreen();
  // The ratio is 1080 / 480 = 2.25 and the width is 1920 / 2.25 = 853.333, so the interface is
  // laid out 480 units high.
  EXPECT_NEAR(GlobalInf::screenRatioWidth, 853.333f, 1e-3f);
  EXPECT_FLOAT_EQ(GlobalInf::ratioReltoUI, 2.25f);
  engine::Screen::width = w;
  engine::Screen::height = h;
  // The ratios are derived from the screen size, so they are computed again once the size is
  // restored.
  GlobalInf::InitScreen();
}

TEST(DumpData, TheGameSummarisesBothStores) {
  // Error output is merged into the pipe, so a failing run shows its messages in the assertion
  // text.
  const std::string command = std::string(TIDEWING_EXE) + " --headless --dump-data 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // Closing waits for the child and returns its exit status, so it comes after all output has been
  // read.
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_NE(out.find("DataController (DataController.json)\n  DataLevel: 48\n"), std::string::npos) << out;
  // Only the label is matched, so this count may change without failing the test.
  EXPECT_NE(out.find("  DataBuild_AI: "), std::string::npos) << out;
  EXPECT_NE(out.find("MenuDataController (MenuDataController.json)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  PlaneData: 10\n"), std::string::npos) << out;
}

}  // namespace

TEST(LevelStarText, RowsAsTheScreensShowThem) {
  // The type picks the sentence, and sontype either picks a variant or supplies a number. Type 5
  // divides seconds by 60 and drops the rest: 359 gives 5 and 59 gives 0. An unknown type or
  // variant leaves just the row number and its dot.
  const struct {
    int row, type, sontype;
    const char* text;
  } cases[] = {
      {1, 1, 7, "1. complete the level"},
      {2, 2, 50, "2. at least 50% HP"},
      {3, 3, 0, "3. kill all enemy"},
      {1, 3, 1, "1. shoot down all the fighters"},
      {1, 3, 2, "1. destroy all buildings"},
      {1, 3, 3, "1. destroy all warships"},
      {2, 4, 0, "2. protect all friendly units"},
      {2, 4, 1, "2. protect all friendly fighters"},
      {2, 4, 2, "2. protect all friendly buildings"},
      {2, 4, 3, "2. protect all friendly warships"},
      {3, 5, 300, "3. finish the level in 5 min"},
      {3, 5, 359, "3. finish the level in 5 min"},  // whole minutes
      {3, 5, 59, "3. finish the level in 0 min"},
      {1, 6, 0, "1. latent task success"},
      {1, 7, 0, "1. success the speed competition"},
      {2, 3, 4, "2. "},  // no such check
      {2, 4, -1, "2. "},
      {3, 0, 0, "3. "},  // no such kind
      {3, 8, 1, "3. "},
  };
  for (const auto& c : cases) {
    // The record's first field stays 0 while the row changes, so the printed number comes from the
    // argument.
    EXPECT_EQ(LevelStarText::Row(c.row, LevelStar{0, c.type, c.sontype}), c.text)
        << c.type << " " << c.sontype;
  }
}
