#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "battle/GameGuideUI.h"
#include "battle/GuideTask.h"
#include "battle/InterfaceUI.h"
#include "battle/PauseUITDM.h"
#include "battle/PauseUI_level.h"
#include "battle/ResultUI_level_win.h"
#include "battle/UIController.h"
#include "battle/gamebackctl.h"
#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/plane_smothfollow.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "tests/battle/ChallengeFixture.h"

namespace {

using namespace challengetest;
using engine::Vector3;

class GuideTaskTest : public ::testing::Test {
 protected:
  void TearDown() override { EndBattle(); }

  // The first battle up to the end of its controls introduction (both pages closed).
  static GuideTask* Begin() {
    StartBattle(-1, 0, true);
    EXPECT_TRUE(GlobalInf::gamefirst);
    for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
    Frames(1);
    EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::inter);
    InterfaceUI* intro = GameUIController::instance->interfaceui.get();
    intro->closebtn->onClick(nullptr);
    intro->closebtn->onClick(nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    return GuideTask::instance;
  }
  static void Until(GuideTask* guide, int step, int frames = 2000) {
    for (int i = 0; i < frames && guide->curstep < step; ++i) Frames(1);
  }
  static void Push() {
    Joystick::joystickend = {0.0f, -1.0f};
    Frames(1);
    Joystick::joystickend = {};
  }
};

// Accelerating: the game time stands still until the button is held, again when it is let go
// before 140; the stick's 6 s count only after the push; the fly-to point; an enemy shot down
// with the gun alone ends it, won, with "gamefirst" stored 0.
TEST_F(GuideTaskTest, StepsWaitForThePlayerAndTheGunAloneEndsIt) {
  GuideTask* guide = Begin();
  ASSERT_TRUE(guide);
  EXPECT_FALSE(UIController::instance->machinegunbtn->gameObject()->activeSelf());  // hidden at the start
  EXPECT_FALSE(UIController::instance->pausebtn->gameObject()->activeSelf());
  Until(guide, 1);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(UIController::instance->speedwi->gameObject()->activeSelf());
  UIController::instance->pressacc(nullptr, true);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  UIController::instance->pressacc(nullptr, false);
  Frames(2);
  EXPECT_EQ(guide->curstep, 1);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);  // let go before 140: stopped again
  UIController::instance->pressacc(nullptr, true);
  Until(guide, 2, 4000);
  ASSERT_EQ(guide->curstep, 2);
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  Frames(600);  // no push: nothing counts
  EXPECT_EQ(guide->curstep, 2);
  Push();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  Frames(340);
  EXPECT_EQ(guide->curstep, 2);
  Frames(30);
  ASSERT_EQ(guide->curstep, 3);
  Frames(2);
  Place(guide->despos, Vector3(0, 0, 1));
  Frames(2);
  ASSERT_EQ(guide->curstep, 4);
  Frames(2);
  ASSERT_TRUE(guide->curaiplane);
  EXPECT_FALSE(UIController::instance->ishavesingle);
  guide->curaiplane->GetDamage(100000000, 1000, -1, true);  // before any hint
  Frames(2);
  EXPECT_TRUE(TasksController::instance->is_gameover);
  EXPECT_TRUE(TasksController::instance->gamesucc);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::gamefirst), 0);
  Frames(60 * 4);
  EXPECT_TRUE(GameUIController::instance->resultuilevel_win->isopened);
}

// The tutorial as a player flies it: each hint answered, the enemy shot down from behind with
// the gun. The same every run.
std::string PlayTutorial() {
  StartBattle(-1, 0, true);
  for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  Frames(1);
  GameUIController::instance->interfaceui->closebtn->onClick(nullptr);
  GameUIController::instance->interfaceui->closebtn->onClick(nullptr);
  GuideTask* guide = GuideTask::instance;
  TasksController* runner = TasksController::instance;
  UIController* hud = UIController::instance;
  int frames = 0;
  int stops = 0;
  bool stopped = false;
  for (; frames < 60 * 240 && !runner->is_gameover; ++frames) {
    const bool now = engine::Time::timeScale == 0.0f;
    if (now && !stopped) ++stops;
    stopped = now;
    switch (guide->curstep) {
      case 1:
        hud->pressacc(nullptr, true);
        break;
      case 2:
        if (now) Joystick::joystickend = {0.0f, -1.0f};
        break;
      case 3:
        Place(guide->despos, Vector3(0, 0, 1));
        break;
      case 4:
        if (AIController* enemy = guide->curaiplane.get(); enemy && !enemy->isdie) {
          const Vector3 e = enemy->BodyPosition();
          const Vector3 from = e - enemy->transform()->forward() * 180.0f + Vector3(0, 4, 0);
          Place(from, e - from);
          hud->machineBtn(nullptr, true);
          if (guide->step4_index == 2 && now) hud->singleMissileBtn(nullptr, true);
        }
        break;
      default:
        break;
    }
    Frames(1);
    Joystick::joystickend = {};
  }
  Frames(60 * 4);
  char line[300];
  std::snprintf(
      line, sizeof line,
      "tutorial: %s after %d frames, step %d, gun stage %d, time stopped %d times, gamefirst %d, result %s",
      runner->gamesucc ? "won" : "lost", frames, guide->curstep, guide->step4_index, stops,
      PrefsKeys::Get(PrefsKeys::gamefirst),
      !GameUIController::instance->isresult                     ? "none"
      : GameUIController::instance->resultuilevel_win->isopened ? "won screen"
                                                                : "other");
  EndBattle();
  return line;
}

TEST(GuideTaskRun, FlownToItsEndTheSameEveryTime) {
  const std::string first = PlayTutorial();
  std::printf("%s\n", first.c_str());
  EXPECT_NE(first.find("tutorial: won"), std::string::npos) << first;
  EXPECT_NE(first.find("gamefirst 0, result won screen"), std::string::npos) << first;
  EXPECT_EQ(PlayTutorial(), first);
}

// Shot down in the tutorial: back in the air 3 s later, with no revive offer and the battle going on.
TEST_F(GuideTaskTest, ThePlayerRespawnsAfterThreeSeconds) {
  GuideTask* guide = Begin();
  // Into the free flight of step 3, where the game time runs.
  UIController::instance->pressacc(nullptr, true);
  Until(guide, 2, 4000);
  Frames(2);
  Push();
  Until(guide, 3);
  ASSERT_EQ(guide->curstep, 3);
  plane_smothfollow::instance->getdamage(100000000, 0, -1, true);
  ASSERT_TRUE(plane_smothfollow::instance->isdied);
  Frames(2);
  EXPECT_EQ(UIController::instance->hitinfo_label_down->text, "you will respawn in 3 sec.");
  int frames = 2;
  for (; frames < 400 && plane_smothfollow::instance->isdied; ++frames) Frames(1);
  EXPECT_NEAR(frames, 180, 2);
  Frames(60 * 4);
  EXPECT_FALSE(TasksController::instance->is_gameover);
  EXPECT_NE(gamebackctl::instance->curstate, GameUIState::relive);
  EXPECT_FLOAT_EQ(guide->resettime, GuideTask::respawnSeconds);
}

// The back key does nothing in the tutorial battle, and its pause and settings buttons stay hidden.
TEST_F(GuideTaskTest, BackKeyIsIgnored) {
  GuideTask* guide = Begin();
  Until(guide, 1);
  const GameUIState state = gamebackctl::instance->curstate;
  engine::Input::PushKey(engine::KeyCode::Escape, true);
  Frames(1);
  engine::Input::PushKey(engine::KeyCode::Escape, false);
  Frames(2);
  EXPECT_EQ(gamebackctl::instance->curstate, state);
  EXPECT_FALSE(GameUIController::instance->pause_tdm->gameObject()->activeSelf());
  EXPECT_FALSE(GameUIController::instance->pauseuilevel->gameObject()->activeSelf());
}

}  // namespace
