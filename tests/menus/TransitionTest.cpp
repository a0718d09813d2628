#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/MainUI.h"
#include "menus/StartUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::MenuTest;

MidLoading* Transition() {
  return engine::GameObject::FindObjectOfType<MidLoading>();
}

// Runs the transition scene until it is replaced, checking every frame that the percent moves
// by at most one and never past the load; returns the last percent shown and its tip.
int RunTransition(std::string& tip) {
  int shown = 0;
  for (int i = 0; i < 600; ++i) {
    MidLoading* mid = Transition();
    if (!mid) return shown;
    EXPECT_FALSE(GlobalInf::loading_over);
    EXPECT_LE(mid->progress, mid->toprogress);
    EXPECT_LE(mid->progress - shown, 1);
    EXPECT_EQ(mid->percentlabel->text, std::to_string(mid->progress) + "%");
    if (MidLoading::loadlevel == 0) {
      EXPECT_EQ(MenuLoad::curprogress, mid->progress);
    }
    shown = mid->progress;
    tip = mid->tipslabel->text;
    engine::Engine::RunFrame(menutest::kFrame);
  }
  ADD_FAILURE() << "the transition scene never ended";
  return shown;
}

TEST_F(MenuTest, MenuToBattleAndBackToTheCampaignMap) {
  Enter(0);
  Frames(2);
  Hub().mainui->OnClickbattleBtn(nullptr);
  OpenLevelStart(0);
  ASSERT_EQ(Back().curstate, S::startui);
  Hub().startui->OnClickstartBtn(nullptr);
  EXPECT_EQ(MidLoading::loadlevel, 2);
  EXPECT_EQ(GlobalInf::gamemode, TASKMODE::level);
  EXPECT_EQ(GlobalInf::CurrentLevel, 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 26);  // level 1 costs 4, spent once
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energystarttime), PrefsKeys::TickText());
  Frames(1);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  std::string tip;
  const int handed = RunTransition(tip);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 2);
  EXPECT_GT(handed, 0);
  EXPECT_EQ(tip, "Tips:" + GlobalInf::tips[static_cast<size_t>(MenuLoad::tipsindex)]);

  // The battle's way home: the first panel, the transition scene's target, scene 1.
  MenuUIController::beginshow = BeginShow::level;
  MidLoading::loadlevel = 0;
  engine::SceneManager::LoadScene(1);
  Frames(1);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  const int menuhanded = RunTransition(tip);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
  // The overlay continues from the handed percent, one per frame, with the same tip.
  ASSERT_TRUE(Hub().menuload);
  EXPECT_EQ(Hub().menuload->tipslabel->text, tip);
  // (The transition's last update and the overlay's first may share the switching frame.)
  EXPECT_GE(MenuLoad::curprogress, menuhanded);
  EXPECT_LE(MenuLoad::curprogress, menuhanded + 2);
  int last = MenuLoad::curprogress;
  while (!GlobalInf::loading_over) {
    ASSERT_EQ(Back().curstate, S::loading);
    Frames(1);
    EXPECT_LE(MenuLoad::curprogress - last, 1);
    last = MenuLoad::curprogress;
  }
  EXPECT_EQ(MenuLoad::curprogress, 100);
  // The map entered the island of the next level by itself.
  EXPECT_EQ(Back().curstate, S::levelui);
  EXPECT_EQ(Stack(), (std::vector<S>{S::selectage, S::battleui}));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 26);
}

TEST_F(MenuTest, AHandedPercentOfAHundredEndsTheOverlayAtOnce) {
  Enter(0);  // the run's first menu: the start-up screen
  MenuLoad::curprogress = 130;
  Enter(0);
  Frames(1);
  EXPECT_TRUE(GlobalInf::loading_over);
  EXPECT_EQ(Back().curstate, S::mainui);
}

TEST_F(MenuTest, ShortOfEnergyTheLevelStartOpensTheExchange) {
  PrefsKeys::Set(PrefsKeys::energy, 3);
  PrefsKeys::Set(PrefsKeys::energystarttime, PrefsKeys::TickText());
  Enter(0);
  Frames(2);
  Hub().mainui->OnClickbattleBtn(nullptr);
  OpenLevelStart(0);
  Hub().startui->OnClickstartBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::chargeui);
  EXPECT_EQ(MidLoading::loadlevel, 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 3);
  Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
}

}  // namespace
