/*
 * Plays one full round from the main menu through level 1-1, a forced loss and the result screen
 * back to the main menu. Snapshots of the stored progress, taken before the start, after it and on
 * the result screen, show at which steps the store changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/GameUIController.h"
#include "battle/ResultUI_level_lose.h"
#include "battle/TasksController.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/MainUI.h"
#include "menus/StartUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::MenuTest;

// The stored progress a battle start or a battle's end may change.
std::string Progress() {
  // Joins the values into one string, so a single comparison covers them all and a failure prints
  // which one differs.
  std::string s;
  for (PrefKey key : {PrefsKeys::coin, PrefsKeys::diamond, PrefsKeys::energy, PrefsKeys::maxenergy,
                      PrefsKeys::exp, PrefsKeys::curlevel, PrefsKeys::nextlevel})
    s += std::string(key.name) + "=" + std::to_string(PrefsKeys::Get(key)) + " ";
  return s + "energystarttime=" + PrefsKeys::Get(PrefsKeys::energystarttime);
}

TEST_F(MenuTest, MenuLevelOneBattleResultAndBackToTheMenu) {
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  Enter(0);
  Frames(2);
  const std::string before = Progress();
  Hub().mainui->OnClickbattleBtn(nullptr);
  OpenLevelStart(0);
  Hub().startui->OnClickstartBtn(nullptr);
  const std::string spent = Progress();
  EXPECT_NE(spent, before);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 26);

  ASSERT_TRUE(FramesUntilScene(2));
  // The frame limit keeps a load that never ends from hanging the test; the assertion after it
  // reports that case.
  for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  ASSERT_TRUE(GlobalInf::loading_over);
  ASSERT_TRUE(TasksController::instance);
  TasksController::instance->gameover(false);
  // 230 frames at 1/60 s are about 3.8 s, a little past the delay.
  Frames(230);  // 3.5 s to the result screen
  ASSERT_TRUE(GameUIController::instance && GameUIController::instance->resultuilevel_lose);
  ASSERT_TRUE(GameUIController::instance->resultuilevel_lose->isopened);
  const std::string lost = Progress();
  GameUIController::instance->resultuilevel_lose->OnClickMainBtn(nullptr);

  ASSERT_TRUE(FramesUntilScene(0));
  for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), (std::vector<S>{S::selectage}));
  EXPECT_EQ(Progress(), lost);  // the loss's share was stored on the result screen, nothing after
}

}  // namespace
