/*
 * Feeds small layout texts through the parser and builder, lets the resulting tools run for a few
 * frames and checks what they wrote into a hand-filled data store. Indentation in the text becomes
 * a hierarchy of objects: a line with a colon carries a tool and its settings, and the tool reads
 * the names and poses of the objects below it. Tables must be sized before a layout is built,
 * since the builder rejects a level, step or record it cannot find. The remaining tests cover
 * error texts and the show-and-hide helper.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/EditAllLevel.h"
#include "foundation/EditChaMode.h"
#include "foundation/Editbuild.h"
#include "foundation/KavelVersionUtil.h"
#include "foundation/LayoutReader.h"
#include "foundation/editlevel.h"
#include "foundation/editsteppos.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

class AuthoringTools : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The flag is static and outlives the test, so it is off only while the store component is
    // added. The tests fill the tables they need themselves.
    DataAssets::loadonwake = false;
    store = GameObject::Create("DataController")->AddComponent<DataController>();
    DataAssets::loadonwake = true;
  }
  GameObject* Marker(const char* name, Transform* parent, engine::Vector3 pos = {}) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform()->SetLocalPosition(pos);
    return obj;
  }
  // Builds layout text as marker objects, every tool ready to run, and runs the frames.
  void Layout(const char* text) {
    std::vector<LayoutNode> roots;
    std::string error;
    LayoutCoverage coverage;
    // A failed ASSERT leaves only this helper, not the calling test, which would go on with a
    // store that was not updated.
    ASSERT_TRUE(LayoutReader::Parse(text, "t.layout", roots, error)) << error;
    ASSERT_TRUE(LayoutReader::Build(roots, "t.layout", *store, coverage, error)) << error;
    // The tools do their work during frames, so callers can check the store as soon as this
    // returns.
    Frames(3);
  }
  DataController* store = nullptr;
};

TEST_F(AuthoringTools, EditLevelReadsItsMapChildren) {
  store->DataLevel.resize(3);
  // A reference into the vector: the table must not be resized while it is in use.
  GameLevel& l = store->DataLevel[2];
  l.center = {1, 2, 3};
  l.start_pr.pos = {4, 5, 6};
  // A leftover value, set so that the reset to -1 can be seen.
  l.jidi2id = 4;
  engine::LogCapture log;
  Layout(
      "all : EditAllLevel\n"
      "  x : editlevel level=2\n"
      "    Fri_JD_2\n"
      "    qundao_single\n"
      "    ignored 9 9 9\n");
  // The stored value is the number in the child's name plus 1: Fri_JD_2 gives 3, and AI_JD_3
  // further down gives 4.
  EXPECT_EQ(l.jidi1id, 3);
  EXPECT_EQ(l.jidi2id, -1);  // no enemy base child
  EXPECT_EQ(l.island, 1);
  EXPECT_TRUE(l.center == engine::Vector3(1, 2, 3));  // kept when missing
  EXPECT_TRUE(l.start_pr.pos == engine::Vector3(4, 5, 6));
  EXPECT_NE(GameObject::Find("all/level2"), nullptr);  // renamed
  EXPECT_TRUE(log.Contains("edit level:2  over!\n"));
  EXPECT_EQ(log.text().find("edit level:2  over!"), log.text().rfind("edit level:2  over!"));  // runs once

  // The second run writes to the same record. Positions now present replace the old ones, while
  // the missing Fri_JD and island children reset their fields to -1. A missing position keeps its
  // value; a missing base or island does not.
  Layout(
      "l : editlevel level=2\n"
      "  center 10 0 20\n"
      "  00_player -500 12 -950 0 90 0\n"
      "  AI_JD_3\n");
  EXPECT_TRUE(l.center == engine::Vector3(10, 0, 20));
  EXPECT_TRUE(l.start_pr.pos == engine::Vector3(-500, 12, -950));
  EXPECT_NEAR(l.start_pr.rot.y, 90.0f, 1e-3f);
  EXPECT_EQ(l.jidi1id, -1);
  EXPECT_EQ(l.jidi2id, 4);
  EXPECT_EQ(l.island, -1);
}

TEST_F(AuthoringTools, ChallengeMapsAndSteps) {
  store->dtbdata.resize(3);
  Layout(
      "cha : EditAllcha\n"
      "  m : EditChaMode challmode=2 modetype=1\n"
      "    center 0 0 500\n"
      "    island_double\n");
  // challmode=2 selects the dtbdata table and modetype=1 the record in it.
  EXPECT_EQ(store->dtbdata[1].gcinfo.island, 2);
  EXPECT_EQ(store->dtbdata[1].gcinfo.jidi1id, -1);
  EXPECT_TRUE(store->dtbdata[1].gcinfo.center == engine::Vector3(0, 0, 500));
  // Record 0 is not named by the layout, so it keeps its initial 0 instead of the -1 that marks a
  // missing child.
  EXPECT_EQ(store->dtbdata[0].gcinfo.island, 0);

  GameStep a;
  a.ID = 11;
  // The group counts decide which children are read: enemy1 fills group 0 and fri2 fills group 1,
  // while enemy2 has no group to go to.
  a.enemy_id_num.resize(1);
  a.enemy_id_num[0].num = 2;
  a.fri_id_num.resize(2);
  // The copy differs only in ID and despos, so it shows whether a tool run for another step writes
  // here.
  GameStep b = a;
  b.ID = 12;
  b.despos = {7, 7, 7};
  store->DataStep = {a, b};
  engine::LogCapture log;
  Layout(
      "s : editsteppos stepid=11\n"
      "  enemy1\n"
      "    m 1 0 0 0 180 0\n"
      "    m 2 0 0\n"
      "  enemy2 1000 0 0\n"  // the step has one enemy group: ignored
      "    m 3 0 0\n"
      "    m 4 0 0\n"
      "    m 5 0 0\n"
      "  fri2\n"
      "    m 6 0 0\n"
      "  despos\n"
      "    p 1 1 1\n"
      "    p 9 9 9\n");
  const GameStep& s = store->DataStep[0];
  ASSERT_EQ(s.enemy_id_num[0].pos_rot.size(), 2u);
  EXPECT_TRUE(s.enemy_id_num[0].pos_rot[1].pos == engine::Vector3(2, 0, 0));
  EXPECT_NEAR(s.enemy_id_num[0].pos_rot[0].rot.y, 180.0f, 1e-3f);
  // No fri1 child was laid out, so the first group stays empty and fri2 is not moved up into its
  // place.
  EXPECT_TRUE(s.fri_id_num[0].pos_rot.empty());
  ASSERT_EQ(s.fri_id_num[1].pos_rot.size(), 1u);
  EXPECT_TRUE(s.despos == engine::Vector3(9, 9, 9));  // the last child wins
  EXPECT_TRUE(log.Contains("READ OVER!!!  11  : step"));

  // A step ID that matches no step is logged and skipped; no other step is touched.
  GameObject* tool = GameObject::Create("orphan");
  Marker("despos", tool->transform());
  Marker("p", tool->transform()->Find("despos"), {5, 5, 5});
  editsteppos* orphan = tool->AddComponent<editsteppos>();
  orphan->stepid = 99;
  // Built by hand, so the run flag is set here too. It must be cleared even when the ID is
  // unknown, or the tool would log the same message again in later frames.
  orphan->isrunflag = true;
  Frames(1);
  EXPECT_FALSE(orphan->isrunflag);
  EXPECT_TRUE(log.Contains("step99: no step has this ID; its poses are not written"));
  EXPECT_TRUE(store->DataStep[0].despos == engine::Vector3(9, 9, 9));
  EXPECT_TRUE(store->DataStep[1].despos == engine::Vector3(7, 7, 7));
}

TEST_F(AuthoringTools, BuildingGroups) {
  // A child kN stands for building kind N and its own children are the poses. A kind without poses
  // adds no group, so a group's place in the list is not its kind: k2 ends up at index 1.
  Layout(
      "sea : Editbuild issea=1\n"
      "  roots\n"
      "    k0\n"
      "      m 1 0 0\n"
      "    k1\n"
      "    k2\n"
      "      m 2 0 0\n"
      "      m 3 0 0\n"
      "  roots_ship\n"
      "    k0\n"
      "      m 4 0 0\n");
  ASSERT_EQ(store->DataBuild_AI_sea.size(), 2u);  // kinds 0 and 2; the empty parent adds none
  EXPECT_EQ(store->DataBuild_AI_sea[0].ID, 0);
  EXPECT_EQ(store->DataBuild_AI_sea[1].ID, 2);
  EXPECT_EQ(store->DataBuild_AI_sea[1].num, 2);
  EXPECT_TRUE(store->DataBuild_Fri_sea.empty());
  EXPECT_EQ(store->sea_ship_AI.size(), 1u);
  EXPECT_TRUE(store->DataBuild_AI.empty());

  // The land run fills the land building lists too, which defend the base spawns from.
  Layout(
      "land : Editbuild issea=0\n"
      "  roots\n"
      "    k0\n"
      "    k1\n"
      "      m 1 10 900\n"
      "  roots_fri\n"
      "    k0\n"
      "      m 1 10 -900\n"
      "  root_start\n"
      "    s 0 500 3000 0 180 0\n"
      "    s 100 500 3000 0 180 0\n");
  // Here k0 is the empty kind, so the only group is kind 1 at index 0.
  ASSERT_EQ(store->DataBuild_AI.size(), 1u);
  EXPECT_EQ(store->DataBuild_AI[0].ID, 1);
  ASSERT_EQ(store->DataBuild_Fri.size(), 1u);
  EXPECT_TRUE(store->DataBuild_Fri[0].pos_rot[0].pos == engine::Vector3(1, 10, -900));
  ASSERT_EQ(store->AIStartPos.size(), 2u);
  EXPECT_TRUE(store->AIStartPos[1].pos == engine::Vector3(100, 500, 3000));
  EXPECT_EQ(store->DataBuild_AI_sea.size(), 2u);  // the sea lists stay
}

TEST_F(AuthoringTools, LayoutFaultsNameFileAndLine) {
  // The table sizes set the limits the cases probe: with one level, level=0 is valid and level=1
  // is not; with three tdmdata records, modetype=3 is the first number out of range.
  store->DataLevel.resize(1);
  store->DataStep.resize(1);
  store->DataStep[0].ID = 11;
  store->tdmdata.resize(3);
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"a\n\tb\n", "t.layout:2: indent with spaces only, not tabs"},
      {"a\n   b\n", "t.layout:2: the indent must be a multiple of two spaces"},
      {"a\n    b\n", "t.layout:2: a line may go at most one depth deeper"},
      {"# c\n\na 1 2\n", "t.layout:3: expected a name, then optionally 3 position and 3 rotation numbers"},
      {"a 1 2 x\n", "t.layout:1: \"x\" is not a number"},
      {"a : editlvl level=0\n", "t.layout:1: unknown tool \"editlvl\""},
      {"a : editlevel lv=0\n", "t.layout:1: unknown setting \"lv=0\" of editlevel"},
      {"a : editlevel\n", "t.layout:1: editlevel needs the setting level"},
      {"a : editlevel level=zero\n", "t.layout:1: bad value in \"level=zero\""},
      {"a : Editbuild issea=2\n", "t.layout:1: bad value in \"issea=2\""},
      {"a : editlevel level=1\n", "t.layout:1: level=1: the level table has no such level"},
      {"x\na : editsteppos stepid=12\n", "t.layout:2: stepid=12: no step in the step table has this ID"},
      {"a : EditChaMode challmode=0 modetype=3\n",
       "t.layout:1: modetype=3: the challenge table has no such record"},
      {"a : EditChaMode challmode=4 modetype=0\n", "t.layout:1: challmode=4: expected 0..3"},
      {"a : editlevel level=0\nb : editlevel level=0\n", "t.layout:2: level 0 is laid out twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<LayoutNode> roots;
    std::string error;
    // Coverage starts empty for each case, so "laid out twice" can only come from two lines of the
    // same text.
    LayoutCoverage coverage;
    // A text that fails to parse never reaches Build, so the error left over is the parser's own.
    const bool ok = LayoutReader::Parse(c.text, "t.layout", roots, error) &&
                    LayoutReader::Build(roots, "t.layout", *store, coverage, error);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(AuthoringTools, NullSafeShowAndHide) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = Marker("child", parent->transform());
  KavelVersionUtil::SetActiveRecursive(nullptr, false);
  EXPECT_FALSE(KavelVersionUtil::IsActive(nullptr));
  EXPECT_TRUE(KavelVersionUtil::IsActive(child));
  KavelVersionUtil::SetActiveRecursive(parent, false);
  // Hiding the parent makes the child inactive while its own flag stays set, so IsActive reports
  // the state within the hierarchy.
  EXPECT_FALSE(KavelVersionUtil::IsActive(child));
  EXPECT_TRUE(child->activeSelf());
  KavelVersionUtil::SetActiveRecursive(parent, true);
  EXPECT_TRUE(KavelVersionUtil::IsactiveInHierarchy(child));
}

}  // namespace
