#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/FightingTask.h"
#include "battle/GameLoad.h"
#include "battle/GameUIController.h"
#include "battle/TasksController.h"
#include "battle/gamebackctl.h"
#include "combat/HealthController.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "tests/combat/ShippedStore.h"

namespace flowtest {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

inline GameStep Step(int type, Vector3 despos = {}, float timelimit = -1.0f) {
  GameStep s;
  s.steptype = type;
  s.hitinfo = "step " + std::to_string(type);
  s.despos = despos;
  s.timelimit = timelimit;
  return s;
}

// A small battle data store: each level lists its three step positions and three star
// positions; no islands, an air start at (0, 600, 0) heading +z.
struct FlowData {
  std::vector<GameStep> steps;
  std::vector<LevelStar> stars;
  std::vector<std::pair<std::vector<int>, std::vector<int>>> levels;
};

// The real battle scene (build index 2) on a data store written by the test.
class BattleFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tidewing-flow-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    SetQualityTier("200");
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
    GlobalInf::chanllengeid = 8;
    GlobalInf::CurPlayerAtt = PlayerAtt{};
    GlobalInf::CurPlayerAtt.curheal = {1000, 10};
    GameLoad::curprogress = 0;
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    DataAssets::SetFolder({});
    fs::remove_all(dir);
    engine::PlayerPrefs::DeleteAll();
    engine::Time::timeScale = 1.0f;
    SetQualityTier("200");
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
    GlobalInf::gamefirst = false;
    GlobalInf::isInternalInjury = false;
    GlobalInf::gameover = false;
    GlobalInf::loading_over = false;
    GlobalInf::CurPlayerAtt = PlayerAtt{};
    GameLoad::curprogress = 0;
  }

  // Writes the store, loads scene 2 and runs its first frame.
  void Start(const FlowData& d, int level = 0) {
    DataController store;
    combattest::ReadShippedStore(store);
    const GameLevel shipped = store.DataLevel[0];
    store.DataStep = d.steps;
    store.DataLevelstar = d.stars;
    store.DataLevel.clear();
    for (const auto& [steps, stars] : d.levels) {
      GameLevel l = shipped;
      l.island = -1;
      l.jidi1id = l.jidi2id = -1;
      l.start_pr = {{0, 600, 0}, {0, 0, 0}};
      l.gamestepid = steps;
      l.starid = stars;
      store.DataLevel.push_back(l);
    }
    if (shape) shape(store);
    std::string error;
    ASSERT_TRUE(DataAssets::Write(store, dir / DataAssets::battlefile, error)) << error;
    DataAssets::SetFolder(dir);
    GlobalInf::CurrentLevel = level;
    engine::Engine::Init(1);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(2);
    Frames(1);
    runner = TasksController::instance;
    ui = GameUIController::instance;
    back = gamebackctl::instance;
    ASSERT_TRUE(runner && ui && back);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
  }
  // Runs frames until the overlay has let the battle run.
  static void UntilLoaded() {
    for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  }
  // Runs frames until the running task has finished its intro (or n frames).
  void UntilIntroOver(int n = 400) {
    for (int i = 0; i < n && runner->CurTask && runner->CurTask->timebegin; ++i) Frames(1);
  }
  // The pivot and the fighter at p.
  static void Teleport(Vector3 p) {
    if (PlaneMoveController* pivot = PlaneMoveController::instance) pivot->transform()->SetPosition(p);
    if (plane_smothfollow* f = plane_smothfollow::instance) f->transform()->SetPosition(p);
  }

  // Changes the store before it is written.
  std::function<void(DataController&)> shape;
  fs::path dir;
  TasksController* runner = nullptr;
  GameUIController* ui = nullptr;
  gamebackctl* back = nullptr;
};

}  // namespace flowtest
