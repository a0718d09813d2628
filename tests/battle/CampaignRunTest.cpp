#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/FightingTask.h"
#include "battle/GameLoad.h"
#include "battle/GameUIController.h"
#include "battle/LandingTask.h"
#include "battle/ReliveUI.h"
#include "battle/ResultUI_level_win.h"
#include "battle/TakeoffTask.h"
#include "battle/TasksController.h"
#include "battle/UIController.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/ai/AIController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace {

using engine::PlayerPrefs;
using engine::Vector3;

// The pivot and the fighter at p, facing along dir.
void Place(Vector3 p, Vector3 dir) {
  const engine::Quaternion facing = engine::Quaternion::LookRotation(dir);
  for (engine::Transform* t :
       {PlaneMoveController::instance->transform(), plane_smothfollow::instance->transform()}) {
    t->SetPosition(p);
    t->SetRotation(facing);
  }
}

AIController* LiveEnemy() {
  for (const auto& u : AIPool::instance->AIList) {
    if (u && u->IsLive()) return u.get();
  }
  return nullptr;
}

// The stored progress a battle writes: one line.
std::string Progress() {
  char line[300];
  std::snprintf(
      line, sizeof line,
      "levelfirst_win0 %d levelfirst_lose0 %d falsefirst %d coin %d exp %d curlevel %d item_achi17 %d",
      PlayerPrefs::GetInt("levelfirst_win0", 1), PlayerPrefs::GetInt("levelfirst_lose0", 1),
      PlayerPrefs::GetInt("falsefirst", 1), PrefsKeys::Get(PrefsKeys::coin), PrefsKeys::Get(PrefsKeys::exp),
      PrefsKeys::Get(PrefsKeys::curlevel), PlayerPrefs::GetInt("item_achi17", 0));
  return line;
}

// Campaign level 1-1 of the shipped data as a player flies it: climb from the runway to the
// marker, shoot the raiders down with the gun from behind, come back and stop on the runway.
// The pilot steers by placing the fighter; the steps, the weapons, the hits and the end are the
// game's own. With `shotdown` the first raider's gun brings the player down instead. Returns the
// outcome line.
std::string PlayLevelOne(bool shotdown) {
  PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  SetQualityTier("200");
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 0;
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  GlobalInf::CurPlayerAtt.curheal = {100000, 10};
  GlobalInf::CurPlayerAtt.curweapon.machgun_max = 100000;
  GlobalInf::CurPlayerAtt.curweapon.machgun = 400;
  GlobalInf::CurPlayerAtt.curweapon.machgun_pen = 100;
  GameLoad::curprogress = 0;
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
  engine::LogCapture log;
  engine::Engine::Init(11);
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  auto frame = [] { engine::Engine::RunFrame(1.0f / 60.0f); };
  frame();
  TasksController* runner = TasksController::instance;
  const GameLevel level = DataController::instance->DataLevel[0];
  std::string before;
  int frames = 1;
  for (; frames < 60 * 180 && !runner->is_gameover; ++frames) {
    BaseTask* task = runner->CurTask.get();
    if (GlobalInf::loading_over && before.empty()) before = Progress();
    // The player gives the revive offer up.
    if (ReliveUI* relive = GameUIController::instance->reliveui.get(); relive && relive->isshow)
      relive->OnClicknoBtn(nullptr);
    if (task && !task->timebegin && GlobalInf::loading_over) {
      if (task == runner->takeofftask.get()) {
        // Climb toward the marker at 250 per second.
        const Vector3 at = PlaneMoveController::instance->transform()->position();
        const Vector3 to = TakeoffTask::instance->Des_pos - at;
        Place(at + to.normalized() * engine::Mathf::Min(to.magnitude(), 250.0f / 60.0f), to);
      } else if (task == runner->fightingtask.get()) {
        AIController* enemy = LiveEnemy();
        if (shotdown) {
          if (enemy && !plane_smothfollow::instance->isdied)
            plane_smothfollow::instance->getdamage(1000000, 0, enemy->TypeIndex, true);
        } else if (enemy) {
          const Vector3 e = enemy->BodyPosition();
          const Vector3 back = enemy->transform()->forward();
          Place(e - back * 180.0f + Vector3(0, 4, 0), e - (e - back * 180.0f + Vector3(0, 4, 0)));
          UIController::instance->machineBtn(nullptr, true);
        }
      } else if (task == runner->landingtask.get()) {
        UIController::instance->machineBtn(nullptr, false);
        PlaneMoveController::instance->init_posrot(level.start_pr);  // down on the runway
      }
    }
    frame();
  }
  const std::string after = Progress();
  // The result comes 3.5 s after the end; then nothing more is stored.
  for (int i = 0; i < 60 * 4; ++i) frame();
  const std::string opened = Progress();
  for (int i = 0; i < 60 * 10; ++i) frame();
  const std::array<bool, 3> stars = runner->check_star();
  char line[600];
  std::snprintf(line, sizeof line,
                "level 1-1: %s after %d frames, steps %d%d%d, time %.3f s, stars %d%d%d, result %s; progress "
                "before [%s] at the end [%s] with the result [%s] later [%s]",
                runner->gamesucc ? "won" : "lost", frames, runner->TaskIsSuccess[0], runner->TaskIsSuccess[1],
                runner->TaskIsSuccess[2], runner->alltime, stars[0], stars[1], stars[2],
                !GameUIController::instance->isresult                     ? "none"
                : GameUIController::instance->resultuilevel_win->isopened ? "won screen"
                                                                          : "lost screen",
                before.c_str(), after.c_str(), opened.c_str(), Progress().c_str());
  EXPECT_EQ(opened, Progress());
  EXPECT_NE(before, opened);  // the result stored, once
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  const int results = [&] {
    int n = 0;
    for (size_t at = log.text().find("Battle over:"); at != std::string::npos;
         at = log.text().find("Battle over:", at + 1))
      ++n;
    return n;
  }();
  EXPECT_EQ(results, 1);
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  PlayerPrefs::DeleteAll();
  SetQualityTier("200");
  GameLoad::curprogress = 0;
  GlobalInf::gameover = false;
  GlobalInf::loading_over = false;
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  return line;
}

TEST(CampaignRun, LevelOneTakeOffFightLandToItsResultTheSameEveryTime) {
  const std::string first = PlayLevelOne(false);
  std::printf("%s\n", first.c_str());
  EXPECT_NE(first.find("level 1-1: won"), std::string::npos) << first;
  EXPECT_NE(first.find("steps 111"), std::string::npos) << first;
  EXPECT_NE(first.find("result won screen"), std::string::npos) << first;
  EXPECT_NE(first.find("with the result [levelfirst_win0 0 "), std::string::npos) << first;
  EXPECT_EQ(PlayLevelOne(false), first);
}

// Shot down in the fight: the revive offer opens 3 s later, is given up and the battle ends lost, its
// result stored once.
TEST(CampaignRun, ShotDownInLevelOneEndsLost) {
  const std::string line = PlayLevelOne(true);
  std::printf("%s\n", line.c_str());
  EXPECT_NE(line.find("level 1-1: lost"), std::string::npos) << line;
  EXPECT_NE(line.find("steps 100"), std::string::npos) << line;
  EXPECT_NE(line.find("result lost screen"), std::string::npos) << line;
  EXPECT_NE(line.find("with the result [levelfirst_win0 1 levelfirst_lose0 0 falsefirst 0 "),
            std::string::npos)
      << line;
}

}  // namespace
