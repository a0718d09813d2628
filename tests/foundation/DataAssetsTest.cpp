/*
 * Writes data stores to JSON files in a temporary folder, reads them into new stores and compares
 * the values, then damages such files and expects an error naming the file and the field. Most
 * damaged texts are derived from a freshly written asset, so they follow the format as it changes.
 * Read and Write report trouble by returning false with an error text, whereas LoadOrQuit ends the
 * process and needs death tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/MenuDataController.h"

namespace {

class DataAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so different tests running at the same time do not
    // share a folder.
    dir = std::filesystem::temp_directory_path() /
          ("tidewing-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An interrupted run may have left files behind, which would spoil the check for a missing
    // file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void WriteText(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when this
    // returns.
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::filesystem::path dir;
};

TEST_F(DataAssetsTest, RoundTripKeepsEveryField) {
  DataController dc;
  GameStep step;
  step.ID = 4;
  // The quotes and the comma must survive JSON escaping.
  step.hitinfo = "Take off, \"now\"";
  // 0.1 has no exact binary form, so the written text needs enough digits to give back the very
  // same float.
  step.timelimit = 0.1f;
  step.despos = {1.5f, -2.0f, 1e6f};
  NPC_ID_num group;
  group.ID = 2;
  group.num = 1;
  group.pos_rot = {{{1, 2, 3}, {0, 270, 0}}};
  step.enemy_id_num = {group};
  dc.DataStep = {step};
  DTBData dtb;
  dtb.buildatt = {1, 2, 3};
  dtb.challdata.dropitem = {-1, 7};
  dtb.gcinfo.center = {5, 6, 7};
  dc.dtbdata = {dtb};
  dc.resultratio[4] = 0.25f;
  std::string error;
  ASSERT_TRUE(DataAssets::Write(dc, dir / "b.json", error)) << error;

  DataController back;
  ASSERT_TRUE(DataAssets::Read(back, dir / "b.json", error)) << error;
  ASSERT_EQ(back.DataStep.size(), 1u);
  const GameStep& s = back.DataStep[0];
  EXPECT_EQ(s.hitinfo, step.hitinfo);
  EXPECT_EQ(s.timelimit, 0.1f);  // exact
  EXPECT_EQ(s.despos.z, 1e6f);
  EXPECT_EQ(s.enemy_id_num[0].pos_rot[0].rot.y, 270.0f);
  EXPECT_EQ(back.dtbdata[0].buildatt, dtb.buildatt);
  EXPECT_EQ(back.dtbdata[0].challdata.dropitem.dropid, -1);
  EXPECT_EQ(back.dtbdata[0].gcinfo.center.y, 6.0f);
  EXPECT_EQ(back.resultratio[4], 0.25f);
  // Only index 4 was changed, so the other ratios come back with their defaults.
  EXPECT_EQ(back.resultratio[0], 1.3f);

  MenuDataController menu;
  weapon_gun gun;
  gun.time[9] = 2.5f;
  gun.name = "Vulcan";
  menu.MachineGunData = {gun};
  LevelBox box;
  box.boxtwo = {{3, 40}};
  menu.levelboxdata = {box};
  ASSERT_TRUE(DataAssets::Write(menu, dir / "m.json", error)) << error;
  MenuDataController menuback;
  ASSERT_TRUE(DataAssets::Read(menuback, dir / "m.json", error)) << error;
  EXPECT_EQ(menuback.MachineGunData[0].time[9], 2.5f);
  EXPECT_EQ(menuback.MachineGunData[0].name, "Vulcan");
  EXPECT_EQ(menuback.levelboxdata[0].boxtwo[0].typeid_, 3);

  const std::string summary = DataAssets::Summary(back);
  EXPECT_NE(summary.find("DataStep: 1\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("resultratio: 1.3 1 0.8 0.6 0.25\n"), std::string::npos) << summary;
}

TEST_F(DataAssetsTest, MissingAndDamagedAssetsAreNamed) {
  DataController dc;
  std::string base;
  ASSERT_TRUE(DataAssets::Write(dc, dir / "good.json", base));
  std::ifstream in(dir / "good.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string good = text.str();

  // The text after "damaged: " is the path of the bad field. For a list at the top level that path
  // is empty, hence the two colons in a row.
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "damaged (not valid JSON)"},
      {"not an object", "[1,2]", "damaged: : expected an object"},
      {"missing field", "{}", "damaged: DataLevel: missing"},
      {"wrong type",
       [&] {
         std::string t = good;
         // The 16 characters replaced are the key up to its bracket. Putting "x" in front of the
         // five numbers makes a list of six, which is reported as a wrong list, not a wrong
         // element.
         t.replace(t.find("\"resultratio\": ["), 16, "\"resultratio\": [\"x\",");
         return t;
       }(),
       "damaged: resultratio: expected a list of 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText("bad.json", c.text);
    std::string error;
    DataController store;
    EXPECT_FALSE(DataAssets::Read(store, dir / "bad.json", error));
    EXPECT_NE(error.find("bad.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  DataController store;
  EXPECT_FALSE(DataAssets::Read(store, dir / "none.json", error));
  EXPECT_NE(error.find("none.json: missing or unreadable"), std::string::npos) << error;
}

TEST_F(DataAssetsTest, BadNestedFieldNamesItsPath) {
  DataController dc;
  dc.DataLevel.resize(2);
  dc.DataLevel[1].gamestepid = {1, 2};
  std::string error;
  ASSERT_TRUE(DataAssets::Write(dc, dir / "b.json", error));
  std::ifstream in(dir / "b.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string t = text.str();
  // Searching from the end finds the list of the last level, DataLevel[1]. The 15 characters are
  // the key up to its bracket, so 1.5 becomes element 0, as the expected path says.
  const size_t at = t.rfind("\"gamestepid\": [");
  t.replace(at, 15, "\"gamestepid\": [1.5,");
  WriteText("b.json", t);
  DataController back;
  EXPECT_FALSE(DataAssets::Read(back, dir / "b.json", error));
  EXPECT_NE(error.find("DataLevel[1].gamestepid[0]: expected an integer"), std::string::npos) << error;
}

TEST_F(DataAssetsTest, GameExitsOnAMissingAsset) {
  DataAssets::SetFolder(dir);
  DataController dc;
  // The call runs in a child process, so its exit does not end the test; the text is matched
  // against what the child prints to stderr.
  EXPECT_EXIT(DataAssets::LoadOrQuit(dc), ::testing::ExitedWithCode(1),
              "DataController.json: missing or unreadable");
  WriteText("MenuDataController.json", "{\"levelinfo\": ");
  MenuDataController menu;
  EXPECT_EXIT(DataAssets::LoadOrQuit(menu), ::testing::ExitedWithCode(1), "MenuDataController.json: damaged");
  // Whole in shape but not in meaning: a menu store without levels.
  std::string error;
  // This overwrites the damaged file with a readable one, so only the check of its content can
  // fail.
  ASSERT_TRUE(DataAssets::Write(MenuDataController(), dir / DataAssets::menufile, error)) << error;
  EXPECT_EXIT(DataAssets::LoadOrQuit(menu), ::testing::ExitedWithCode(1),
              "MenuDataController.json: levelinfo: holds no campaign level");
  // The folder setting is shared by the process and must not keep pointing at a directory TearDown
  // deletes.
  DataAssets::SetFolder({});
}

}  // namespace
