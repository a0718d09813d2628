/*
 * Checks how menu states are stacked and popped, first on a bare MenuBackController and then in
 * the running menu. Entering a state normally pushes the one being left onto prestate, and a back
 * step pops it into curstate. The menu tests go through buttons, the Escape key and the longer
 * walks HomeFun and StroeGoFun, and compare the state, the stack and the panels shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "menus/ExitUI.h"
#include "menus/GarageUI.h"
#include "menus/MainUI.h"
#include "menus/MenuBackController.h"
#include "menus/UpgradeUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::MenuTest;

TEST(MenuBackStack, EnterAndPop) {
  MenuBackController back;
  back.ChangeMenuUIstate(S::mainui);
  back.ChangeMenuUIstate(S::mainui);  // the current state again: nothing
  EXPECT_EQ(back.prestate, (std::vector<S>{S::selectage}));
  back.ChangeMenuUIstate(S::garageui);
  back.ChangeMenuUIstate(S::confirm_buyplane);
  back.ChangeMenuUIstate(S::chargeui);  // replaces the confirmation
  EXPECT_EQ(back.curstate, S::chargeui);
  EXPECT_EQ(back.prestate, (std::vector<S>{S::selectage, S::mainui, S::garageui}));
  // The confirmation was replaced and never pushed, so one back step from chargeui lands on the
  // hangar.
  back.BackMenuUIstate();
  EXPECT_EQ(back.curstate, S::garageui);

  // A state already on top is not pushed twice.
  back.prestate = {S::mainui};
  // Sets up a current state that is also on top of the stack; leaving it must not add a second
  // mainui.
  back.curstate = S::mainui;
  back.ChangeMenuUIstate(S::rewardui);
  EXPECT_EQ(back.prestate, (std::vector<S>{S::mainui}));

  back.prestate.clear();
  back.curstate = S::optionui;
  back.BackMenuUIstate();  // empty: nothing
  EXPECT_EQ(back.curstate, S::optionui);
}

TEST_F(MenuTest, EscapeOnTheMainMenuOffersToQuitAndBackAgainStays) {
  Enter(0);
  Frames(2);
  ASSERT_EQ(Back().curstate, S::mainui);
  // Stack() returns a copy, so this keeps the stack as it was before the pop-up opened.
  const std::vector<S> below = Stack();
  PressBack();
  EXPECT_EQ(Back().curstate, S::exitui);
  EXPECT_TRUE(Hub().exitui->IsShown());
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);
  EXPECT_FALSE(Hub().exitui->IsShown());
  EXPECT_FALSE(engine::Application::quitRequested());
  // The second press only closed the pop-up, so a third one opens it again for the Yes button.
  PressBack();
  Hub().exitui->onclickYesBtn(nullptr);
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuTest, HangarWeaponShopAndBack) {
  Enter(0);
  Frames(2);
  Hub().mainui->OnClickstoreBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::garageui);
  Hub().garageui->clickplaneitem(4);  // the player looked at another fighter
  Hub().garageui->OnClickupgradeBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::upgradeui);
  // The upgrade screen takes over the hangar's selected fighter, not the stored start plane.
  EXPECT_EQ(Hub().upgradeui->CurPlane, 4);
  PressBack();
  EXPECT_EQ(Back().curstate, S::garageui);
  EXPECT_EQ(Hub().garageui->curselect, 4);  // the hangar kept its fighter
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_TRUE(Hub().mainui->IsShown());
  EXPECT_EQ(Stack(), (std::vector<S>{S::selectage}));
  // Repeated openings never grow the stack.
  Hub().enable_chargeui(1);
  // The first call pushed mainui; the second finds chargeui already current and pushes nothing.
  Hub().enable_chargeui(1);
  EXPECT_EQ(Stack(), (std::vector<S>{S::selectage, S::mainui}));
}

TEST_F(MenuTest, WalksStopWhereABackStepChangesNothing) {
  Enter(0);
  Frames(2);
  // Home during the hint toast.
  Hub().mainui->OnClickbattleBtn(nullptr);
  Back().ChangeMenuUIstate(S::hitinfoui);
  // The walk must return with the toast still up; one that kept stepping until it reached the main
  // menu would hang here.
  Back().HomeFun();
  EXPECT_EQ(Back().curstate, S::hitinfoui);
  Back().StroeGoFun();
  EXPECT_EQ(Back().curstate, S::hitinfoui);
  // Pops the toast, so the campaign map is current for the tutorial checks.
  Back().BackMenuUIstate();
  // Any state while the menu tutorial runs.
  GlobalInf::menuuifirst = true;
  Back().HomeFun();
  Back().StroeGoFun();
  PressBack();
  EXPECT_EQ(Back().curstate, S::battleui);
  // The flag is static and blocks back steps, so it is cleared before the walks that should
  // succeed.
  GlobalInf::menuuifirst = false;
  // And the walks that do their work.
  Back().HomeFun();
  EXPECT_EQ(Back().curstate, S::mainui);
  // Opens the charge screen over the main menu, so the hangar is not on the stack and the walk has
  // to open it.
  Hub().enable_chargeui(0);
  Back().StroeGoFun();
  EXPECT_EQ(Back().curstate, S::garageui);
  Hub().enable_upgradeui(0);
  Back().StroeGoFun();
  EXPECT_EQ(Back().curstate, S::garageui);
  // Already in the hangar, the walk leaves the state alone.
  Back().StroeGoFun();
  EXPECT_EQ(Back().curstate, S::garageui);
}

}  // namespace
