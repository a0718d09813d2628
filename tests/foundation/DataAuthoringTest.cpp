/*
 * Runs the whole conversion from text tables and layouts to JSON assets on the project's real
 * data, then on copies with one text changed, where it must fail, log the place of the fault and
 * leave earlier assets alone. Two tests bypass the run and call the validator directly: one alters
 * loaded tables in memory, the other checks a small store made by hand. The expectations quote the
 * real data, such as its 48 levels and its step 11, so editing the data can require changes here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/DataAssets.h"
#include "foundation/DataAuthoring.h"
#include "foundation/DataController.h"
#include "foundation/DataValidator.h"
#include "foundation/MenuDataController.h"
#include "foundation/readData.h"
#include "foundation/readMenuData.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// Absolute through the build's macro, so the tests do not depend on the working directory. The
// tests only read from here; changes go into copies.
const std::filesystem::path kData = TIDEWING_SOURCE_DIR "/data";

class DataAuthoringTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("tidewing-author-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  // A copy of the real data with one text replaced in one file.
  std::filesystem::path DataWith(const std::string& file, const std::string& from, const std::string& to) {
    const std::filesystem::path copy = dir / "data";
    // Without an overwrite option, copying onto existing files is an error, so a test that calls
    // this more than once must delete the old copy first.
    std::filesystem::copy(kData, copy, std::filesystem::copy_options::recursive);
    // Binary mode on both sides keeps the line ends as they are, so nothing but the replaced text
    // differs.
    std::ifstream in(copy / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    // Only the first match is replaced. A text that is no longer in the data fails here, which
    // tells a stale test from a real fault. It is not an ASSERT because those need a function
    // returning void.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << s;
    return copy;
  }
  std::filesystem::path dir;
};

TEST_F(DataAuthoringTest, TheRealDataPassesAndLoadsBack) {
  engine::LogCapture log;
  ASSERT_TRUE(DataAuthoring::Run(kData, dir / "assets")) << log.text();
  DataController battle;
  MenuDataController menu;
  std::string error;
  ASSERT_TRUE(DataAssets::Read(battle, dir / "assets" / DataAssets::battlefile, error)) << error;
  ASSERT_TRUE(DataAssets::Read(menu, dir / "assets" / DataAssets::menufile, error)) << error;
  EXPECT_EQ(battle.DataLevel.size(), 48u);
  EXPECT_FALSE(battle.DataBuild_AI.empty());
  EXPECT_FALSE(battle.DataBuild_Fri.empty());
  // Nine is the number of start poses that free for all needs, as the layout check below shows.
  EXPECT_GE(battle.AIStartPos.size(), 9u);
  // Joined: level steps are positions whose records carry the table's identifiers.
  const GameLevel& level = battle.DataLevel[5];
  ASSERT_EQ(level.gamestepid.size(), 3u);
  EXPECT_EQ(battle.DataStep[static_cast<size_t>(level.gamestepid[0])].ID, 61);
  for (const GameStep& step : battle.DataStep) {
    // The group's ID has become a position in DataNPC too. The cast turns a negative value into a
    // huge one, so an unresolved -1 would fail as well.
    for (const NPC_ID_num& g : step.enemy_id_num) EXPECT_LT(static_cast<size_t>(g.ID), battle.DataNPC.size());
  }
  EXPECT_EQ(menu.PlaneData.size(), 10u);
  EXPECT_LT(static_cast<size_t>(menu.levelinfo[47].starid[2]), menu.starinfo.size());
}

TEST_F(DataAuthoringTest, AMalformedTableStopsWithFileRowAndColumn) {
  // Row 5 of the step table: its type column becomes text.
  std::ifstream in(kData / "TXT/gamestep.txt", std::ios::binary);
  std::string line;
  // Rows end in a carriage return and the header counts as row 0, so six reads leave row 5 in the
  // string.
  for (int i = 0; i <= 5; ++i) std::getline(in, line, '\r');
  // Columns count from 0, so column 2 lies between the second and third commas. The new row keeps
  // the text up to and including the second comma and resumes at the third: "a,b,3,d" would become
  // "a,b,two,d".
  const size_t c1 = line.find(',');
  const size_t c2 = line.find(',', c1 + 1);
  const size_t c3 = line.find(',', c2 + 1);
  const std::filesystem::path data =
      DataWith("TXT/gamestep.txt", line, line.substr(0, c2 + 1) + "two" + line.substr(c3));
  engine::LogCapture log;
  EXPECT_FALSE(DataAuthoring::Run(data, dir / "assets"));
  EXPECT_TRUE(log.Contains("TXT/gamestep.txt: row 5, column 2: \"two\" is not an integer")) << log.text();
  // A table fault must stop the run before the output folder is even created.
  EXPECT_FALSE(std::filesystem::exists(dir / "assets"));
}

TEST_F(DataAuthoringTest, AMalformedLayoutStopsWithFileAndLine) {
  const std::filesystem::path data = DataWith("layouts/steps.layout", "stepid=11", "stepid=10");
  engine::LogCapture log;
  EXPECT_FALSE(DataAuthoring::Run(data, dir / "assets"));
  EXPECT_TRUE(log.Contains("steps.layout:")) << log.text();
  // The line number is left out, so moving lines in the real layout does not break the test.
  EXPECT_TRUE(log.Contains(": stepid=10: no step in the step table has this ID")) << log.text();
}

TEST_F(DataAuthoringTest, ValidatorFaults) {
  readData rb;
  readMenuData rm;
  DataAuthoring::NameTables(rb, rm);
  // The test calls the readers without Run, so it sets their table folder itself.
  ReadTXT::root = kData;
  // The real tables, loaded afresh for each case.
  std::unique_ptr<DataController> b;
  std::unique_ptr<MenuDataController> m;
  // Replacing the stores frees the old ones, so both readers must be pointed at the new ones
  // before they read. The cases capture the owning pointers by reference and therefore change
  // whichever stores were loaded last.
  auto load = [&] {
    b = std::make_unique<DataController>();
    m = std::make_unique<MenuDataController>();
    rb.alldata = b.get();
    rm.menudata = m.get();
    return rb.readall() && rm.readall();
  };
  ASSERT_TRUE(load());
  // The untouched tables must pass, or the faults below could not be put down to the changes.
  ASSERT_TRUE(DataValidator::CheckTables(rb, rm).empty());

  // A step with enemies, and a plane that no piece unlocks.
  size_t fight = 0;
  while (b->DataStep[fight].enemy_id_num.empty()) ++fight;
  size_t unpieced = 0;
  while (m->Getpiece(m->PlaneData[unpieced].id)) ++unpieced;

  // Rows count from 1 and columns from 0, so DataLevel[2] is row 3. Records of dtbdata and surdata
  // cover several rows: buildatt[2] of record 0 is found in row 3, and enemyatt[4] of record 1 in
  // row 25. The row texts using an index are built once from the first load and stay right because
  // later loads read the same files.
  const struct {
    const char* name;
    std::function<void()> mutate;
    std::string fault;
  } cases[] = {
      {"unknown unit of a step group", [&] { b->DataStep[fight].enemy_id_num[0].ID = 7; },
       "gamestep.txt: row " + std::to_string(fight + 1) + ", column 5: 7 matches no identifier in npc.txt"},
      {"unknown attribute of a unit", [&] { b->DataNPC[0].attribute_id = 5; },
       "npc.txt: row 1, column 3: 5 matches no identifier in attribute.txt"},
      {"unknown step of a level", [&] { b->DataLevel[2].gamestepid[1] = -1; },
       "level.txt: row 3, column 5: -1 matches no identifier in gamestep.txt"},
      {"unknown building attribute", [&] { b->dtbdata[0].buildatt[2] = 3; },
       "dtb.txt: row 3, column 6: 3 matches no identifier in attribute.txt"},
      {"unknown survival wave attribute", [&] { b->surdata[1].enemyatt[4] = 3; },
       "survival.txt: row 25, column 5: 3 matches no identifier"},
      {"duplicate step identifier", [&] { b->DataStep[1].ID = b->DataStep[0].ID; },
       "gamestep.txt: row 2, column 0: identifier 11 is used again (first in row 1)"},
      {"drop of a piece that does not exist", [&] { m->levelinfo[0].dropitem[1].dropid = 10; },
       "level.txt: row 1, column 15: piece 10 does not exist"},
      {"template identifiers repeat", [&] { m->piecedata[1].templateid = m->piecedata[0].templateid; },
       "fragment.txt: row 2, column 2: template"},
      {"priced in pieces without a piece", [&] { m->PlaneData[unpieced].unlocktype = 2; },
       "plane.txt: row " + std::to_string(unpieced + 1) + ", column 0: item " +
           std::to_string(m->PlaneData[unpieced].id) +
           " is priced in pieces but no piece of its kind unlocks it"},
      {"first armour above the lowest tier", [&] { m->ArmourData[0].planelevel = 5; },
       "armour.txt: row 1, column 8: the first armour needs fighter tier 5"},
      {"first gun above the lowest tier", [&] { m->MachineGunData[0].planelevel = 4; },
       "machinegun.txt: row 1, column 10: the first machine gun needs fighter tier 4"},
      {"box weight 0", [&] { m->Box_data[1].gailv = 0; },
       "box.txt: row 2, column 3: a box weight must be above 0"},
      {"too few fighters", [&] { m->PlaneData.pop_back(); },
       "plane.txt: holds 9 fighters, the game needs 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading again undoes the change of the case before.
    ASSERT_TRUE(load());
    c.mutate();
    const std::vector<std::string> faults = DataValidator::CheckTables(rb, rm);
    ASSERT_FALSE(faults.empty());
    // One change may cause several faults; only the first is compared.
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

TEST_F(DataAuthoringTest, LayoutChecks) {
  DataController store;
  // A small store that passes: nine start poses, one group with one pose in the four building
  // lists, and a step whose two friendly groups have a pose for their single unit.
  store.AIStartPos.resize(9);
  NPC_ID_num group;
  group.ID = 1;
  group.num = 1;
  group.pos_rot.resize(1);
  // The lists get separate copies, so breaking one below leaves the others intact.
  store.DataBuild_AI = store.DataBuild_Fri = store.DataBuild_AI_sea = store.DataBuild_Fri_sea = {group};
  GameStep step;
  step.ID = 21;
  step.fri_id_num = {group, group};
  store.DataStep = {step};
  ASSERT_TRUE(DataValidator::CheckLayouts(store, "layouts").empty());

  store.DataBuild_AI.clear();
  store.DataBuild_Fri_sea[0].ID = 9;
  store.AIStartPos.resize(8);
  // The group still has its single pose, which gives "1 poses for 3 units". Index 1 is reported as
  // fri2, the name its layout object would have.
  store.DataStep[0].fri_id_num[1].num = 3;
  const std::vector<std::string> faults = DataValidator::CheckLayouts(store, "layouts");
  const std::vector<std::string> expected = {
      "layouts: DataBuild_AI (landmap roots) is empty: defend the base needs buildings on both sides",
      "layouts: DataBuild_Fri_sea (seamap roots_fri): kind 9 does not exist",
      "layouts: AIStartPos (landmap root_start) holds 8 poses, free for all needs 9",
      "layouts: step21 fri2: 1 poses for 3 units"};
  // Comparing the whole list also fixes the order of the faults and rules out extra ones.
  EXPECT_EQ(faults, expected);
}

// A table fault names its own file and leaves the assets of the last good run as they were.
TEST_F(DataAuthoringTest, TableFaultsNameTheirFileAndKeepTheAssets) {
  const std::filesystem::path assets = dir / "assets";
  // The good run comes first to provide the bytes that failed runs must leave unchanged.
  ASSERT_TRUE(DataAuthoring::Run(kData, assets));
  const auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string battle = slurp(assets / DataAssets::battlefile);
  const std::string menu = slurp(assets / DataAssets::menufile);
  std::ifstream levels(kData / "TXT/level.txt", std::ios::binary);
  std::string header;
  // The separator is dropped by the read, so the case that keeps only the header adds it back.
  std::getline(levels, header, '\r');
  // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte character that a comma
  // cannot complete. The two level cases replace the whole file, once with nothing and once with
  // its header alone.
  const struct {
    const char* name;
    const char* file;
    std::string from, to;
    const char* message;
  } cases[] = {
      {"a hint that is not UTF-8", "TXT/gamestep.txt", "11,Take off from", "11,Take off \xff\xfe from",
       "TXT/gamestep.txt: row 1, column 1: the text is not valid UTF-8"},
      {"a cut-short character", "TXT/plane.txt", ",Petrel,", ",Petr\xc3,",
       "TXT/plane.txt: row 2, column 1: the text is not valid UTF-8"},
      {"an empty level table", "TXT/level.txt", slurp(kData / "TXT/level.txt"), "",
       "TXT/level.txt: the table has no data rows"},
      {"a level table of its header", "TXT/level.txt", slurp(kData / "TXT/level.txt"), header + "\r",
       "TXT/level.txt: the table has no data rows"},
  };
  // One authoring run per process, as the tool runs.
  const auto fresh = [] {
    // The last engine started here is the one TearDown shuts down.
    engine::Engine::Shutdown();
    engine::Engine::Init(1);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    std::filesystem::remove_all(dir / "data");
    const std::filesystem::path data = DataWith(c.file, c.from, c.to);
    // A new capture for each case, so a message logged earlier cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_FALSE(DataAuthoring::Run(data, assets));
    EXPECT_TRUE(log.Contains(c.message)) << log.text();
    EXPECT_EQ(slurp(assets / DataAssets::battlefile), battle);
    EXPECT_EQ(slurp(assets / DataAssets::menufile), menu);
  }
  // A good run replaces the assets whole, leaving nothing beside them.
  fresh();
  ASSERT_TRUE(DataAuthoring::Run(kData, assets));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assets))
    files += entry.is_regular_file() ? 1 : 0;
  // The battle and menu files; a leftover temporary file in the folder would raise the count.
  EXPECT_EQ(files, 2u);
}

}  // namespace
