/*
 * Checks what the challenge result screens show and what they pay into the stored preferences.
 * Each test starts a battle, sets up a score or simply waits, notes the stored values, opens the
 * screen and compares the labels and the stored gains. Stored flattens the paid values into one
 * string, and PressEverything uses it to show that opening screens again, going back and pressing
 * the main button pay nothing more. The values before must be read ahead of the enable call, since
 * the reward is already stored when that call returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "ChallengeFixture.h"
#include "battle/ResultExpBar.h"
#include "battle/ResultUIDTB.h"
#include "battle/ResultUIFFA.h"
#include "battle/ResultUISur.h"
#include "battle/ResultUITDM.h"
#include "battle/gamebackctl.h"
#include "combat/plane_smothfollow.h"
#include "foundation/DataController.h"

namespace {

using namespace challengetest;

// What a challenge pays into.
std::string Stored() {
  // Joined into one text so that a single comparison covers all the values and a failure prints
  // them side by side; the letter prefixes tell the arrays apart.
  std::string s;
  for (PrefKey key : {PrefsKeys::coin, PrefsKeys::diamond, PrefsKeys::exp})
    s += std::to_string(PrefsKeys::Get(key)) + " ";
  for (int i = 0; i < 10; ++i) s += "p" + std::to_string(PrefsKeys::Get(PrefsKeys::piecenum, i)) + " ";
  for (int i = 0; i < 18; ++i) s += "a" + std::to_string(PrefsKeys::Get(PrefsKeys::item_achi, i)) + " ";
  for (int i = 0; i < 7; ++i) s += "d" + std::to_string(PrefsKeys::Get(PrefsKeys::daytask, i)) + " ";
  for (int i = 0; i < 3; ++i) s += "w" + std::to_string(PrefsKeys::Get(PrefsKeys::surbestwave, i)) + " ";
  return s;
}

class ChallengeResults : public ::testing::Test {
 protected:
  void TearDown() override { EndBattle(); }
  static GameUIController* UI() { return GameUIController::instance; }
  // Presses everything the screen allows and asks for the result again; nothing more is stored.
  static void PressEverything(ResultUIChallenge& screen, const std::string& opened) {
    // The screens of the other modes are asked for as well, so a reward paid by the wrong screen
    // would also change the stored text.
    UI()->enable_result_sur();
    UI()->enable_result_tdm();
    UI()->enable_result_dtb();
    UI()->enable_result_ffa();
    UI()->enable_resultui_level(true);
    screen.enable();
    gamebackctl::instance->BackAction();
    Frames(60 * 3);
    EXPECT_EQ(Stored(), opened);
    EXPECT_EQ(screen.colliderwi->alpha(), 0.0f);
    // Pressed twice in a row to cover a double click: the battle scene, index 2, must be left and
    // the stored text must stay the same.
    screen.OnClickmainBtn(nullptr);
    screen.OnClickmainBtn(nullptr);
    Frames(2);
    EXPECT_NE(engine::SceneManager::GetActiveScene().buildIndex, 2);
    EXPECT_EQ(Stored(), opened);
  }
};

// Quit after a second at 0 to 0: a loss, at least 1 experience and gold saved while the bar
// stays still, no diamonds, no piece.
TEST_F(ChallengeResults, TeamQuitAtNilAllIsALossOfOne) {
  for (int id : {7, 8}) {
    SCOPED_TRACE(id);
    StartBattle(id, 0);
    UntilPlaying();
    Frames(60);
    const std::string before = Stored();
    const int exp = PrefsKeys::Get(PrefsKeys::exp);
    const int coin = PrefsKeys::Get(PrefsKeys::coin);
    const int diamond = PrefsKeys::Get(PrefsKeys::diamond);
    id == 7 ? UI()->enable_result_tdm() : UI()->enable_result_dtb();
    // The two screens have different types, so both sides are cast to their common base to let one
    // set of checks serve both modes.
    ResultUITeam& screen = id == 7 ? static_cast<ResultUITeam&>(*UI()->result_tdm)
                                   : static_cast<ResultUITeam&>(*UI()->result_dtb);
    ASSERT_TRUE(screen.isopened);
    EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::result);
    EXPECT_FALSE(screen.iswin);
    EXPECT_TRUE(screen.falsename->enabled);
    EXPECT_FALSE(screen.titlename->activeSelf());
    EXPECT_EQ(screen.friScore->text, "Score:0");
    // With no kills on either side the player is listed last of the five: row index 4 reads "5.
    // You", and ranknum counts from 0 as well.
    EXPECT_EQ(screen.infoLabelsFri[4].name->text, "5. You");
    EXPECT_EQ(screen.infoLabelsFri[4].bg->spriteName, "JS_wenZiKuangC_TZ");
    EXPECT_EQ(screen.ranknum, 4);
    // The minimum is visible here: one second at 0 to 0 still adds exactly 1 experience and 1
    // gold.
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::exp), exp + 1);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coin + 1);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamond);
    EXPECT_FALSE(screen.diamondobj->activeSelf());
    EXPECT_FALSE(screen.pieceobj->activeSelf());
    EXPECT_EQ(screen.explabel->text, "1");
    EXPECT_EQ(screen.expbar->endexp, exp);                   // the bar runs by the gain before the minimum
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::item_achi, 10), 1);  // one more challenge played
    EXPECT_NE(Stored(), before);
    PressEverything(screen, Stored());
    EndBattle();
  }
}

// Three kills a side: a tie wins, with diamonds.
TEST_F(ChallengeResults, TeamTieWins) {
  StartBattle(7, 1);
  UntilPlaying();
  Frames(60);
  const auto friends = FriendPool::instance->GetFightInfo();
  const auto enemies = AIPool::instance->GetFightInfo();
  ASSERT_FALSE(friends.empty());
  ASSERT_FALSE(enemies.empty());
  // selfinfo is a pointer, so the kill is written through the returned list entry into the record
  // that the result screen reads later.
  friends[0].selfinfo->killnum_plane = 3;
  enemies[0].selfinfo->killnum_plane = 3;
  const int diamond = PrefsKeys::Get(PrefsKeys::diamond);
  UI()->enable_result_tdm();
  ResultUITDM& screen = *UI()->result_tdm;
  EXPECT_TRUE(screen.iswin);
  EXPECT_TRUE(screen.titlename->activeSelf());
  EXPECT_FALSE(screen.falsename->enabled);
  EXPECT_EQ(screen.friScore->text, "Score:3");
  EXPECT_EQ(screen.aiScore->text, "Score:3");
  EXPECT_EQ(screen.infoLabelsFri[0].kill->text, "3");
  EXPECT_TRUE(screen.diamondobj->activeSelf());
  EXPECT_GE(PrefsKeys::Get(PrefsKeys::diamond), diamond + 1);
  // The size of the gain is not fixed here; the label only has to agree with what was really
  // stored.
  EXPECT_EQ(std::to_string(PrefsKeys::Get(PrefsKeys::diamond) - diamond), screen.diamondlabel->text);
}

// Sixth of the pilots: the fifth factor, no piece, and the place capped at index 4.
TEST_F(ChallengeResults, FreeForAllSixthPlace) {
  StartBattle(9, 0);
  UntilPlaying();
  const auto pilots = AIPool::instance->GetFightInfo();
  ASSERT_GE(pilots.size(), 5u);
  // Five pilots with one kill each rank ahead of the player, who has none. That puts the player in
  // row index 5, while ranknum stops at 4.
  for (size_t i = 0; i < 5; ++i) pilots[i].selfinfo->killnum_plane = 1;
  Frames(60 * 20);
  // TimeCal counts down from 300, so after 20 s of play it is near 280 and the elapsed share is
  // about 20 / 300 = 0.067. It is read before the screen opens so that the expected gain uses the
  // same moment.
  const float elapsed = 300.0f - TasksController::instance->freeforall->TimeCal;
  const ChallengeData data = DataController::instance->ffadata[0].challdata;
  const int exp = PrefsKeys::Get(PrefsKeys::exp);
  UI()->enable_result_ffa();
  ResultUIFFA& screen = *UI()->result_ffa;
  EXPECT_EQ(screen.ranknum, 4);
  EXPECT_EQ(screen.rateinfo[5].name->text, "6. You");
  EXPECT_EQ(screen.rateinfo[5].bg->spriteName, "JS_wenZiKuangC_TZ");
  EXPECT_EQ(screen.rateinfo[6].bg->spriteName, "JS_wenZiKuangA_TZ");  // rows 6..10 the other way round
  EXPECT_EQ(screen.rateinfo[7].bg->spriteName, "JS_wenZiKuangB_TZ");
  EXPECT_EQ(screen.rateinfo[0].bg->spriteName, "JS_wenZiKuangB_TZ");
  EXPECT_FALSE(screen.pieceobj->activeSelf());
  const int gain = ResultRewards::AtLeastOne(ResultRewards::Timed(elapsed / 300.0f, 0.5f, data.exp));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::exp), exp + gain);
  EXPECT_EQ(screen.expbar->endexp, exp + gain);
  PressEverything(screen, Stored());
}

// Ended before clearing a wave: the first wave's rewards, 0 waves, the best stays.
TEST_F(ChallengeResults, SurvivalBeforeTheFirstWave) {
  StartBattle(6, 2);
  // Set after StartBattle, which deletes all preferences. The index 2 is the difficulty this
  // battle was started with.
  PrefsKeys::Set(PrefsKeys::surbestwave, 2, 3);
  UntilPlaying();
  ASSERT_EQ(TasksController::instance->curwave, -1);
  const SurData data = DataController::instance->surdata[2];
  const int exp = PrefsKeys::Get(PrefsKeys::exp);
  const int diamond = PrefsKeys::Get(PrefsKeys::diamond);
  UI()->enable_result_sur();
  ResultUISur& screen = *UI()->result_sur;
  EXPECT_EQ(screen.wavelabel->text, "0");
  EXPECT_EQ(screen.bestlabel->text, "3");
  EXPECT_EQ(screen.finishwave, 0);
  // No wave was cleared and curwave is still -1, yet the payout is that of list entry 0, so the
  // index must not be taken from curwave unchecked.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::exp), exp + data.explist[0]);
  // Diamonds have a minimum too: a list entry of 0 would still pay 1.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamond + std::max(data.gemlist[0], 1));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::surbestwave, 2), 3);
  PressEverything(screen, Stored());
}

}  // namespace
