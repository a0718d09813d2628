/*
 * Builds the battle scene from a small data store written to a temporary folder and checks what
 * stands in it: islands, bases, start pose, fighter, sky and tutorial settings. A test makes its
 * choice in GlobalInf and the stored prefs, Battle() starts the engine, loads scene 2 and runs
 * three frames, and the checks then read static instances and object names. End() shuts the engine
 * down and has to come after those reads and before the next Battle(). The choices are
 * process-wide state, so SetUp and TearDown put most of them back around each test. The loader
 * test skips Battle() and loads the scene in a child process, because there the game is expected
 * to exit.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "combat/JDController.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/SceneController.h"
#include "combat/islandcon.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "tests/combat/ShippedStore.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

// A level of the shipped data with another layout, an air start.
GameLevel Level(const GameLevel& shipped, int island, int jidi1, int jidi2, Vector3 center) {
  GameLevel l = shipped;
  l.island = island;
  l.jidi1id = jidi1;
  l.jidi2id = jidi2;
  l.center = center;
  l.start_pr = {{0, 600, -2800}, {0, 0, 0}};
  return l;
}

// The start at height 500 and z -2000 differs from the 600 and -2800 of Level(), so a check of the
// pose also tells a challenge start from a campaign start.
GameChaInfo Map(int island, Vector3 center) {
  GameChaInfo g;
  g.island = island;
  g.center = center;
  g.jidi1id = 2;
  g.jidi2id = 0;
  g.start_pr = {{0, 500, -2000}, {0, 0, 0}};
  return g;
}

// Runs the real battle scene on a data store written by the test.
class SceneAssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tidewing-scene-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::PlayerPrefs::DeleteAll();
    SetQualityTier("300");
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 1;
    // The tutorial flag lives twice, here and as the stored key set below; a battle on the first
    // campaign level takes a stored 1 as a tutorial, so both are cleared.
    GlobalInf::gamefirst = false;
    GlobalInf::isinverty = false;
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    DataController store;
    combattest::ReadShippedStore(store);
    const GameLevel shipped = store.DataLevel[0];
    // Each record's center.x is its index plus one, which lets a test tell from
    // GlobalInf::centerpoint which record was loaded: CurrentLevel 3 must give 4. Index 4 has -1
    // for the island and both bases, which stands for none.
    store.DataLevel = {Level(shipped, 0, 2, 0, {1, 0, 0}), Level(shipped, 0, 2, 0, {2, 0, 0}),
                       Level(shipped, 1, 3, 1, {3, 0, 0}), Level(shipped, 2, 2, 4, {4, 0, 0}),
                       Level(shipped, -1, -1, -1, {5, 0, 0})};
    // One entry per difficulty, 0 to 2. Difficulty 3 therefore has no map, which the
    // missing-record test relies on. The center.x values below differ for each pair of list and
    // difficulty.
    store.surdata.resize(3);
    store.tdmdata.resize(3);
    store.dtbdata.resize(3);
    store.ffadata.resize(3);
    for (int mode = 0; mode < 3; ++mode) {
      store.surdata[mode].gcinfo = Map(0, {60.0f + mode, 0, 0});
      store.tdmdata[mode].gcinfo = Map(1, {70.0f + mode, 0, 0});
      store.dtbdata[mode].gcinfo = Map(2, {80.0f + mode, 0, 0});
      store.ffadata[mode].gcinfo = Map(0, {90.0f + mode, 0, 0});
    }
    Write(store);
    DataAssets::SetFolder(dir);
  }
  // A failed ASSERT leaves only this helper: the caller runs on, with the test already marked as
  // failed. Such asserts need a function that returns void, hence the separate method.
  void Write(const DataController& store) {
    std::string error;
    ASSERT_TRUE(DataAssets::Write(store, dir / DataAssets::battlefile, error)) << error;
  }
  void TearDown() override {
    DataAssets::SetFolder({});
    fs::remove_all(dir);
    engine::PlayerPrefs::DeleteAll();
    SetQualityTier("200");
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
    GlobalInf::gamefirst = false;
  }

  // Loads the battle scene and runs its first frames; returns what the log said.
  // `templates` may replace registered templates before the scene loads.
  std::string Battle(uint32_t seed = 1, const std::function<void()>& templates = {}) {
    // Capturing starts before Init, so messages from engine start, registration, loading and the
    // first frames are all in the returned text.
    engine::LogCapture log;
    engine::Engine::Init(seed);
    RegisterGameScenes();
    // Has to run after RegisterGameScenes, so that a replacement is the last template registered
    // under its name, and before LoadScene, which builds the battle from the templates.
    if (templates) templates();
    engine::SceneManager::LoadScene(2);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
    return log.text();
  }
  void End() { engine::Engine::Shutdown(); }

  // With bases true it lists the objects that carry a JDController, otherwise those with an
  // islandcon. Callers compare whole vectors, so the order counts: a friendly base is expected
  // before an enemy one.
  static std::vector<std::string> Found(bool bases) {
    std::vector<std::string> names;
    if (bases) {
      std::vector<JDController*> found;
      GameObject::FindObjectsOfType(found);
      for (auto* b : found) names.push_back(b->gameObject()->name);
    } else {
      std::vector<islandcon*> found;
      GameObject::FindObjectsOfType(found);
      for (auto* b : found) names.push_back(b->gameObject()->name);
      // Found by name rather than by component and added last under a short label, so an expected
      // list that has it ends in "objs".
      if (GameObject::Find("bigisland_objs(Clone)")) names.push_back("objs");
    }
    return names;
  }

  fs::path dir;
};

using Names = std::vector<std::string>;

// Play starts once the scene stands, so after the first frames the pivot has flown a few
// units straight ahead (+z) from its start pose.
void ExpectFlownFrom(Vector3 start) {
  const Vector3 p = PlaneMoveController::instance->transform()->position();
  EXPECT_EQ(p.x, start.x);
  EXPECT_EQ(p.y, start.y);
  EXPECT_GE(p.z, start.z);
  // Three frames cover 0.05 s, so the 10 units allow a speed of up to about 200 units per second.
  // The start poses here have no rotation, which is why x and y can be compared exactly.
  EXPECT_LT(p.z, start.z + 10.0f);
}

TEST_F(SceneAssemblyTest, IslandsAndBasesByRecordAndTier) {
  struct Case {
    int level;
    const char* tier;
    Names islands, bases;
  };
  // Read together with the records from SetUp, the rows give the meaning of the base ids: jidi1id
  // 2 and 3 build Fri_JD_1 and Fri_JD_2, while jidi2id 0, 1 and 4 build AI_JD_1, AI_JD_2 and
  // AI_JD_3. Tier "0" keeps the island but drops its objs and both bases, as levels 1 and 3 show.
  const std::vector<Case> cases = {
      {1, "300", {"bigisland_single(Clone)", "objs"}, {"Fri_JD_1(Clone)", "AI_JD_1(Clone)"}},
      {1, "100", {"bigisland_single(Clone)", "objs"}, {"Fri_JD_1(Clone)", "AI_JD_1(Clone)"}},
      {1, "0", {"bigisland_single(Clone)"}, {}},
      {2, "200", {"qundao_single(Clone)"}, {"Fri_JD_2(Clone)", "AI_JD_2(Clone)"}},
      {3, "200", {"island_double(Clone)", "objs"}, {"Fri_JD_1(Clone)", "AI_JD_3(Clone)"}},
      {3, "0", {"island_double(Clone)"}, {}},
      {4, "300", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " tier " + c.tier);
    SetQualityTier(c.tier);
    GlobalInf::CurrentLevel = c.level;
    Battle();
    EXPECT_EQ(Found(false), c.islands);
    EXPECT_EQ(Found(true), c.bases);
    EXPECT_EQ(GlobalInf::centerpoint.x, static_cast<float>(c.level + 1));
    // The pivot is at the record's start pose.
    ASSERT_NE(PlaneMoveController::instance, nullptr);
    ExpectFlownFrom(Vector3(0, 600, -2800));
    // Bases stand at their offset under the island's mount point.
    for (auto* name : {"Fri_JD_1(Clone)", "AI_JD_3(Clone)"}) {
      // A base that this level or tier does not build is passed over; the comparison of the lists
      // above has already settled which ones must exist.
      if (GameObject* b = GameObject::Find(name)) {
        EXPECT_EQ(b->transform()->localPosition(), b->GetComponent<JDController>()->pos);
      }
    }
    End();
  }
}

TEST_F(SceneAssemblyTest, ChallengeMapsByIdAndDifficulty) {
  GlobalInf::gamemode = TASKMODE::chanllenge;
  // The challenge id picks the list, 6 to 9 standing for surdata, tdmdata, dtbdata and ffadata,
  // and the difficulty picks the entry. Id 8 at difficulty 1 must give 80 + 1 = 81.
  const float base[] = {60, 70, 80, 90};
  for (int id = 6; id <= 9; ++id) {
    for (int mode = 0; mode < 3; ++mode) {
      SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(mode));
      GlobalInf::chanllengeid = id;
      GlobalInf::chanllenge_mode = mode;
      Battle();
      EXPECT_EQ(GlobalInf::centerpoint.x, base[id - 6] + static_cast<float>(mode));
      ExpectFlownFrom(Vector3(0, 500, -2000));
      End();
    }
  }
}

// The expected pose of 600 and -2800 is also the default air start. In the challenge cases it
// cannot come from a map, since Map() starts at 500 and -2000, so it shows that the fallback was
// used.
TEST_F(SceneAssemblyTest, MissingRecordsAndFightersStillFly) {
  struct Case {
    const char* name;
    std::function<void()> choose;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"level out of range",
       [] { GlobalInf::CurrentLevel = 99; },
       {"no campaign level 99: flying over open sea from the default air start"}},
      {"plane index out of range",
       [] { GlobalInf::CurPlayerAtt.planeindex = 42; },
       {"Plane index 42 is outside 0..9"}},
      {"template without a fighter",
       [] { GlobalInf::CurPlayerAtt.planeindex = 8; },
       {"The template \"Player/F22\" gives no fighter: flying F4 instead"}},
      {"challenge id",
       [] {
         GlobalInf::gamemode = TASKMODE::chanllenge;
         GlobalInf::chanllengeid = 5;
       },
       {"no map for challenge 5 difficulty 0: flying over open sea from the default air start"}},
      {"challenge difficulty",
       [] {
         GlobalInf::gamemode = TASKMODE::chanllenge;
         GlobalInf::chanllengeid = 7;
         GlobalInf::chanllenge_mode = 3;
       },
       {"no map for challenge 7 difficulty 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The choices outlive a case, so mode, difficulty and plane are set back before choose()
    // changes what its own case needs. Otherwise a challenge case would leave its mode to whatever
    // case is added after it.
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::chanllenge_mode = 0;
    GlobalInf::CurPlayerAtt.planeindex = 0;
    c.choose();
    // A fighter template that gives no fighter.
    const std::string log = Battle(1, [] {
      // Registered in each case, but it matters only where planeindex 8 asks for "Player/F22". An
      // object without the fighter component is what drives the fallback to F4.
      engine::Resources::Register("Player/F22", [] { return GameObject::Create("F22 without a fighter"); });
    });
    for (const std::string& m : c.messages) EXPECT_NE(log.find(m), std::string::npos) << m << "\n" << log;
    ASSERT_NE(plane_smothfollow::instance, nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and accepts whatever follows "F4" in the name. Plane index 0 flies F4 too, so one check fits
    // the fallback cases and the others.
    EXPECT_EQ(plane_smothfollow::instance->gameObject()->name.rfind("F4", 0), 0u);
    // In the air at flying speed, whatever was missing.
    ExpectFlownFrom(Vector3(0, 600, -2800));
    EXPECT_GT(PlaneMoveController::instance->speed, 0.0f);
    engine::Engine::RunFrame(1.0f / 60.0f);  // the battle goes on
    End();
  }
  // TearDown does not touch these two, so they are put back here for the tests that follow.
  GlobalInf::chanllenge_mode = 0;
  GlobalInf::CurPlayerAtt.planeindex = 0;
}

TEST_F(SceneAssemblyTest, FirstBattleOverrides) {
  // SetUp stored a 0 under this key; only its absence counts as a first launch.
  engine::PlayerPrefs::DeleteKey("gamefirst");  // a first launch
  // Inverted pitch and GRAVITY are set both in the prefs and in GlobalInf, the opposite of what is
  // checked below. The test can pass only if the battle overwrites both copies.
  PrefsKeys::Set(PrefsKeys::isinverty, 1);
  PrefsKeys::Set(PrefsKeys::controltype, 1);
  GlobalInf::isinverty = true;
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::GRAVITY;
  GlobalInf::CurrentLevel = 0;
  Battle();
  EXPECT_TRUE(GlobalInf::gamefirst);
  EXPECT_FALSE(GlobalInf::isinverty);
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::BUTTON);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::isinverty), 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::controltype), 0);
  EXPECT_TRUE(SceneController::instance->isblue);
  End();
}

// A tutorial left unfinished keeps the stored key at 1; the next battle that is not the first
// campaign level must not run as the tutorial.
TEST_F(SceneAssemblyTest, StaleTutorialFlagIsCleared) {
  struct Case {
    TASKMODE mode;
    int level;
    int stored;
    bool first;
  };
  // The tutorial needs all three conditions: campaign mode, level 0 and a stored 1. Each later row
  // breaks one of them; the last shows that the flag in memory alone is not enough.
  for (const Case c : {Case{TASKMODE::level, 0, 1, true}, Case{TASKMODE::level, 1, 1, false},
                       Case{TASKMODE::chanllenge, 0, 1, false}, Case{TASKMODE::level, 0, 0, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.level) + " " +
                 std::to_string(c.stored));
    GlobalInf::gamefirst = true;  // left from an earlier battle of this run
    GlobalInf::gamemode = c.mode;
    GlobalInf::chanllengeid = 8;
    GlobalInf::CurrentLevel = c.level;
    PrefsKeys::Set(PrefsKeys::gamefirst, c.stored);
    Battle();
    EXPECT_EQ(GlobalInf::gamefirst, c.first);
    End();
  }
}

TEST_F(SceneAssemblyTest, SkyVariantWithSeededRandom) {
  int grey = 0;
  constexpr int kRuns = 60;
  for (uint32_t seed = 1; seed <= kRuns; ++seed) {
    Battle(seed);
    const SceneController* scene = SceneController::instance;
    ASSERT_NE(scene, nullptr);
    const bool isgrey = !scene->isblue;
    grey += isgrey ? 1 : 0;
    // Sky, fog distance, water material and sun must change together. A grey battle has sky2, fog
    // from 3500, water2 and no sun; a mix of the two variants fails here.
    EXPECT_EQ(engine::RenderSettings::skybox, isgrey ? scene->sky2 : scene->sky1);
    EXPECT_EQ(engine::RenderSettings::fogStartDistance, isgrey ? 3500.0f : 5000.0f);
    EXPECT_EQ(scene->watermesh->sharedMaterial, isgrey ? scene->water2 : scene->water1);
    EXPECT_EQ(GameObject::Find("sun(Clone)") != nullptr, !isgrey);
    End();
  }
  // Integer division gives the bounds 10 and 30, so between 11 and 29 of the 60 battles must be
  // grey. The seeds are fixed at 1 to 60, so the count does not drift from run to run.
  EXPECT_GT(grey, kRuns / 6);
  EXPECT_LT(grey, kRuns / 2);
  // The same seed picks the same variant.
  Battle(7);
  const bool first = SceneController::instance->isblue;
  End();
  Battle(7);
  EXPECT_EQ(SceneController::instance->isblue, first);
  End();
}

// An asset that would start a broken battle does not load: the game names the field and exits 1.
TEST_F(SceneAssemblyTest, TheLoaderRejectsWhatWouldStartABrokenBattle) {
  struct Case {
    const char* name;
    std::function<void(DataController&)> breakit;
    // A regular expression matched against the child's error output, which is why the brackets of
    // an index are escaped.
    const char* field;
  };
  // Infinity tests the check for finite numbers. The centre of 1e9 in the last row is finite, so
  // the loader must also limit the size of a coordinate.
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {"island 7", [](DataController& s) { s.DataLevel[1].island = 7; }, "DataLevel\\[1\\].island"},
      {"base 9", [](DataController& s) { s.DataLevel[2].jidi1id = 9; }, "DataLevel\\[2\\].jidi1id"},
      {"small-island base on a single island", [](DataController& s) { s.DataLevel[0].jidi2id = 5; },
       "DataLevel\\[0\\].jidi2id"},
      {"no levels", [](DataController& s) { s.DataLevel.clear(); }, "DataLevel: holds no campaign level"},
      {"no defend-the-base maps", [](DataController& s) { s.dtbdata.clear(); },
       "dtbdata: holds no challenge map"},
      {"step out of range", [](DataController& s) { s.DataLevel[3].gamestepid[1] = 9999; },
       "DataLevel\\[3\\].gamestepid\\[1\\]"},
      {"infinite start", [inf](DataController& s) { s.DataLevel[1].start_pr.pos.x = inf; },
       "DataLevel\\[1\\].start_pr.pos"},
      {"huge centre", [](DataController& s) { s.ffadata[2].gcinfo.center.z = 1e9f; },
       "ffadata\\[2\\].gcinfo.center"},
  };
  // Each case overwrites the battle file, so an intact copy is kept aside and read afresh every
  // time. That way a store holds just the one defect its case names.
  const fs::path whole = dir / "whole.json";
  fs::copy_file(dir / DataAssets::battlefile, whole);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataController store;
    std::string error;
    ASSERT_TRUE(DataAssets::Read(store, whole, error)) << error;
    c.breakit(store);
    // Writing has to accept the broken store; the refusal is expected only when the game loads it.
    Write(store);
    // The block runs in a child process, so the exit does not end the test run and this process
    // has no engine to shut down. If loading succeeded, the block would finish without exiting and
    // the case would fail.
    EXPECT_EXIT(
        {
          engine::Engine::Init(1);
          RegisterGameScenes();
          engine::SceneManager::LoadScene(2);
          engine::Engine::RunFrame(1.0f / 60.0f);
        },
        ::testing::ExitedWithCode(1), c.field);
  }
}

}  // namespace
