#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/ChargeUI.h"
#include "menus/GarageUI.h"
#include "menus/MainUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::MenuTest;

TEST_F(MenuTest, TheFirstPanelAfterABattle) {
  const struct {
    BeginShow show;
    S state;
    std::vector<S> stack;
  } cases[] = {
      {BeginShow::main, S::mainui, {S::selectage}},
      {BeginShow::level, S::levelui, {S::selectage, S::battleui}},
      {BeginShow::level_energy, S::chargeui, {S::selectage, S::battleui}},
      // The main menu's own buttons close it without a pop: the hangar and the challenge
      // selection return to it.
      {BeginShow::garage, S::garageui, {S::selectage, S::mainui}},
      {BeginShow::challenge, S::challengeui, {S::selectage, S::mainui}},
  };
  Enter(0);  // the run's first menu: the start-up screen; later visits show the loading overlay
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.show));
    MenuUIController::beginshow = c.show;
    MenuLoad::curprogress = 95;  // handed over by the transition scene
    GlobalInf::loading_over = false;
    Enter(0);
    Frames(3);
    EXPECT_EQ(Back().curstate, S::loading);
    EXPECT_FALSE(GlobalInf::loading_over);
    Frames(3);
    EXPECT_TRUE(GlobalInf::loading_over);
    EXPECT_EQ(Back().curstate, c.state);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(MenuLoad::curprogress, 100);
    EXPECT_FALSE(Hub().menuload->gameObject()->activeSelf());
    // The level paths left the main menu as its own button does: the loadout is placed.
    if (c.show == BeginShow::level) {
      EXPECT_GT(GlobalInf::CurPlayerAtt.curheal.maxhp, 0);
      EXPECT_TRUE(Hub().levelui->IsShown());  // the island of the next level, entered by itself
      EXPECT_FALSE(Hub().battleui->IsShown());
      EXPECT_FALSE(Hub().mainui->IsShown());
    }
    if (c.show == BeginShow::level_energy) {
      EXPECT_TRUE(Hub().chargeui->IsShown());
    }
    GlobalInf::CurPlayerAtt = {};
  }
}

TEST_F(MenuTest, TheHangarObjectStaysWhenTheMenuOpensOnTheHangar) {
  Enter(0);  // the run's first menu: the start-up screen
  for (BeginShow show : {BeginShow::main, BeginShow::garage}) {
    SCOPED_TRACE(static_cast<int>(show));
    MenuUIController::beginshow = show;
    Enter(0);
    engine::GameObject* jiku = engine::GameObject::Create("garage");
    Hub().jikuobj = jiku;
    Frames(60);
    EXPECT_EQ(jiku->activeSelf(), show == BeginShow::garage);
  }
}

}  // namespace

namespace {

using menutest::MenuTest;

TEST_F(MenuTest, TheMenuAppliesTheStoredSettingsOncePerRun) {
  GlobalInf::issetbegin = true;
  PrefsKeys::Set(PrefsKeys::isinverty, 1);
  Enter(0);
  EXPECT_TRUE(GlobalInf::isinverty);
  EXPECT_FALSE(GlobalInf::issetbegin);
  // A later visit of the menu in the same run leaves the settings as they are.
  GlobalInf::isinverty = false;
  Enter(0);
  EXPECT_FALSE(GlobalInf::isinverty);
  GlobalInf::issetbegin = true;
  GlobalInf::ismusic = GlobalInf::issfx = true;
  GlobalInf::ishavespeedsmoke = false;
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
}

}  // namespace
