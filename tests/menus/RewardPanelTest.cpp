#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/AchievementUI.h"
#include "menus/BoxUI.h"
#include "menus/DailyUI.h"
#include "menus/EffectUI.h"
#include "menus/RewardUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using engine::AudioCallKind;
using engine::GameObject;
using menutest::MenuTest;

// The reward panel of the shipped menu scene, opened from the main menu.
class RewardPanel : public MenuTest {
 protected:
  void SetUp() override { MenuTest::SetUp(); }
  // Stored progress first, then the menu (whose fresh store reads it).
  void Open(int tab) {
    ToMainMenu();
    ASSERT_EQ(Back().curstate, S::mainui);
    Hub().enable_rewardui(tab);
    Frames(3);
  }
  static RewardUI& Panel() { return *Hub().rewardui; }
  static Achi_item& Achi(int i) { return *Panel().achiui->items[static_cast<size_t>(i)]; }
  static daily_item& Daily(int i) { return *Panel().dailyui->items[static_cast<size_t>(i)]; }
  static MenuPlayerprefs& Prefs() { return *MenuPlayerprefs::instance; }
  int Plays(engine::Ref<engine::AudioSource> AudioController::*source) const {
    return widgettaps::Calls(recorder, AudioCallKind::Play, (AudioController::instance->*source).get());
  }
  static bool Claimable(const RewardRow& row) {
    return row.isfinish && row.finishsp->activeSelf() && row.claimsp->spriteName == "JS_anNiu";
  }

  engine::AudioRecorder recorder;
};

TEST(Achi_item, TextsByAchievement) {
  const struct {
    int achievement;
    int target;
    const char* text;
  } cases[] = {
      {0, 1, "Complete level 1-6"},
      {1, 7, "Complete level 7-6"},
      {2, 5, "Own 5 planes"},
      {4, 3, "Unlock 3 long_range missile"},
      {9, 10, "Killed by enemy 10 times"},
      {13, 20, "Pass 20 waves in survival mode(difficult)"},
      {15, 8, "Continuous shooting down 8 planes in free for all"},
      {17, 50, "Landing safely 50 times."},
      {18, 1, ""},
      {-1, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Achi_item::Descinfo(c.achievement, c.target), c.text) << c.achievement;
}

// Targets 1, 5, 10 and progress 7: tier 1 pays, tier 2 is claimable at once, then 7/10 in grey;
// a claim short of the target only sounds.
TEST_F(RewardPanel, TiersClaimOneAfterAnotherWhileTheProgressReaches) {
  PrefsKeys::Set(PrefsKeys::item_achi, 6, 7);
  ToMainMenu();
  AchievementData& data = MenuDataController::instance->AchiData[6];
  data.num = {1, 5, 10};
  data.rewardtype = {1, 0, 1};
  data.rewardnum = {100, 7, 300};
  Hub().enable_rewardui(1);
  Frames(3);
  Achi_item& row = Achi(6);
  EXPECT_EQ(row.infolabel->text, "Kill 1 enemy planes");
  EXPECT_EQ(row.scrolllabel->text, "7/1");
  EXPECT_TRUE(Claimable(row));
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  const int diamonds = PrefsKeys::Get(PrefsKeys::diamond);

  Tap(row.claimbtn->gameObject());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::star_achi, 6), 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + 100);
  EXPECT_TRUE(Hub().effectui->showeffect);
  EXPECT_EQ(Hub().effectui->type, 0);
  EXPECT_TRUE(row.stars[0]->activeSelf());
  EXPECT_FALSE(row.stars[1]->activeSelf());
  EXPECT_EQ(row.infolabel->text, "Kill 5 enemy planes");
  EXPECT_EQ(row.rewardflag->spriteName, "GY_zuanShi_01");
  EXPECT_TRUE(Claimable(row));

  Frames(120);  // the first flight lands
  row.OnClickclaimBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::star_achi, 6), 2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds + 7);
  EXPECT_EQ(Hub().effectui->type, 1);
  EXPECT_EQ(row.scrolllabel->text, "7/10");
  EXPECT_NEAR(row.scrollsp->fillAmount, 0.7f, 1e-5f);
  EXPECT_EQ(row.claimsp->spriteName, "JS_anNiuHui");
  EXPECT_FALSE(row.isfinish);
  EXPECT_FALSE(row.finishsp->activeSelf());
  EXPECT_EQ(row.achiitemnum, 7);

  const int hits = Plays(&AudioController::uipophit);
  const int money = Plays(&AudioController::uigetmoney);
  row.OnClickclaimBtn(nullptr);
  EXPECT_EQ(Plays(&AudioController::uipophit), hits + 1);
  EXPECT_EQ(Plays(&AudioController::uigetmoney), money);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::star_achi, 6), 2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::item_achi, 6), 7);  // progress is never reset
}

// The last achievement's third tier: the row finishes (target/target, full bar, the finished part
// with its pop) and claims nothing more. Reward types other than coins and diamonds pay nothing.
TEST_F(RewardPanel, TheLastTierFinishesTheRow) {
  PrefsKeys::Set(PrefsKeys::star_achi, 17, 2);
  PrefsKeys::Set(PrefsKeys::item_achi, 17, 1000);
  ToMainMenu();
  AchievementData& data = MenuDataController::instance->AchiData[17];
  data.rewardtype[2] = 5;
  Hub().enable_rewardui(1);
  Frames(3);
  Achi_item& row = Achi(17);
  ASSERT_TRUE(Claimable(row));
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  const int diamonds = PrefsKeys::Get(PrefsKeys::diamond);
  row.OnClickclaimBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::star_achi, 17), 3);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds);
  EXPECT_FALSE(Hub().effectui->showeffect);
  const std::string target = std::to_string(data.num[2]);
  EXPECT_EQ(row.scrolllabel->text, target + "/" + target);
  EXPECT_EQ(row.infolabel->text, "Landing safely " + target + " times.");
  EXPECT_FLOAT_EQ(row.scrollsp->fillAmount, 1.0f);
  EXPECT_EQ(row.finishwi->alpha(), 1.0f);
  EXPECT_EQ(row.notfinishwi->alpha(), 0.0f);
  EXPECT_TRUE(row.completeanima->enabled);
  for (const auto& star : row.stars) EXPECT_TRUE(star->activeSelf());
  const int sounds = static_cast<int>(recorder.calls().size());
  row.OnClickclaimBtn(nullptr);
  EXPECT_EQ(static_cast<int>(recorder.calls().size()), sounds);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::star_achi, 17), 3);
  // Drawn again later: finished, without the pop.
  Hub().rewardui->OnClickboxBtn(nullptr);
  Hub().rewardui->OnClickachiBtn(nullptr);
  EXPECT_EQ(row.finishwi->alpha(), 1.0f);
  EXPECT_FALSE(row.isclick);
}

// Opening scrolls to the first claimable row: row 10 of 18 sets the bar to 8/15; none leaves the
// list at its top. The achievements with a counted start show 1 at least.
TEST_F(RewardPanel, TheListScrollsToTheFirstClaimableRow) {
  ToMainMenu();
  for (AchievementData& a : MenuDataController::instance->AchiData) a.num = {1000, 2000, 3000};
  Hub().enable_rewardui(1);
  EXPECT_EQ(Panel().achiui->showitem, -1);
  Frames(3);
  EXPECT_FLOAT_EQ(Panel().achiui->barbarbar->value(), 0.0f);
  EXPECT_EQ(Achi(3).scrolllabel->text, "1/1000");
  Hub().disable_rewardui();
  Prefs().ds_item_achi[10] = 1000;
  Prefs().ds_item_achi[12] = 1000;
  Hub().enable_rewardui(1);
  EXPECT_EQ(Panel().achiui->showitem, 10);
  Frames(1);
  EXPECT_FLOAT_EQ(Panel().achiui->barbarbar->value(), 0.0f);  // two frames later
  Frames(2);
  EXPECT_FLOAT_EQ(Panel().achiui->barbarbar->value(), 8.0f / 15.0f);
  EXPECT_FLOAT_EQ(DailyUI::ScrollValue(3), 0.25f);
}

// Task 6 with 420 s stored, 3 minutes into the run: 10/10 and claimable, and task 0 counts it.
// Claiming pays once and stores -1; the next claim only sounds.
TEST_F(RewardPanel, DailyTasksCountPlayTimeAndPayOnce) {
  PrefsKeys::Set(PrefsKeys::daytask, 6, 420);
  PrefsKeys::Set(PrefsKeys::daytask, 1, 3);
  ToMainMenu();
  Hub().enable_rewardui(0);
  engine::Time::realtimeSinceStartup = 180.0f;
  Panel().OnClickdailyBtn(nullptr);
  EXPECT_EQ(Panel().curshowitem, 2);
  daily_item& six = Daily(6);
  EXPECT_EQ(six.infolabel->text, "Play for 10 minutes");
  EXPECT_EQ(six.scrolllabel->text, "10/10");
  EXPECT_TRUE(Claimable(six));
  EXPECT_EQ(Daily(0).scrolllabel->text, "2/6");  // tasks 1 and 6
  EXPECT_EQ(Panel().dailyui->showitem, 1);

  const DailyData& reward = MenuDataController::instance->DayData[1];
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  Frames(3);
  Tap(Daily(1).claimbtn->gameObject());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 1), -1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + (reward.rewardtype == 1 ? reward.rewardnum : 0));
  EXPECT_EQ(Daily(1).scrolllabel->text, "3/3");
  EXPECT_EQ(Daily(1).finishwi->alpha(), 1.0f);
  const int hits = Plays(&AudioController::uipophit);
  Daily(1).OnClickclaimBtn(nullptr);
  EXPECT_EQ(Plays(&AudioController::uipophit), hits + 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + (reward.rewardtype == 1 ? reward.rewardnum : 0));
  // Short of the goal: only the sound.
  Daily(2).OnClickclaimBtn(nullptr);
  EXPECT_EQ(Plays(&AudioController::uipophit), hits + 2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 2), 0);
}

// With no server time the daily progress carries over to the next day, and no day is marked.
TEST_F(RewardPanel, WithoutServerTimeTheDailyProgressCarriesOver) {
  PrefsKeys::Set(PrefsKeys::daytask, 2, 1);
  PrefsKeys::Set(PrefsKeys::daytask, 4, -1);
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    engine::Clock::SetFixed(
        std::chrono::system_clock::time_point(std::chrono::hours(24 * (20000 + day) + 12)));
    Open(0);
    Panel().OnClickdailyBtn(nullptr);
    EXPECT_EQ(Daily(2).scrolllabel->text, "1/2");
    EXPECT_EQ(Daily(4).finishwi->alpha(), 1.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefsKeys::DateName(PrefsKeys::daytasktime)));
    Enter(1);  // the menu scene goes; the next visit reads the store afresh
  }
}

// The tabs through the panel's own buttons: a tab shown again is ignored, the achievement dot goes
// when its tab opens, the close button returns to the main menu.
TEST_F(RewardPanel, TabsAndCloseThroughTheButtons) {
  Open(0);
  EXPECT_EQ(Back().curstate, S::rewardui);
  EXPECT_EQ(Panel().curshowitem, 0);
  EXPECT_TRUE(Panel().itemobj[0]->activeSelf());
  EXPECT_TRUE(Panel().selectflag[0]->enabled);
  EXPECT_FALSE(Panel().selectflag[1]->enabled);
  const int buttons = Plays(&AudioController::uibtn);
  Tap(Panel().boxbtn->gameObject());
  EXPECT_EQ(Plays(&AudioController::uibtn), buttons);  // already shown
  Prefs().readachievement();
  Prefs().ds_item_achi[0] = 100;
  EXPECT_TRUE(Panel().GetHintinfo());
  EXPECT_TRUE(Panel().achihint->activeSelf());
  Tap(Panel().achievementbtn->gameObject());
  EXPECT_EQ(Panel().curshowitem, 1);
  EXPECT_FALSE(Panel().achihint->activeSelf());
  EXPECT_FALSE(Panel().itemobj[0]->activeSelf());
  EXPECT_TRUE(Panel().itemobj[1]->activeSelf());
  Tap(Panel().dailybtn->gameObject());
  EXPECT_EQ(Panel().curshowitem, 2);
  EXPECT_TRUE(Panel().selectflag[2]->enabled);
  Tap(Panel().closebtn->gameObject());
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(Back().curstate, S::mainui);
  // Opened on the achievements by the main menu's reward button.
  Hub().enable_rewardui(1);
  EXPECT_EQ(Panel().curshowitem, 1);
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
}

}  // namespace
