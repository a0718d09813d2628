/*
 * Plays a three-step level frame by frame and checks how it loads, moves from step to step, ends
 * and opens its result. The tests hand the same level to Start, then skip ahead with the fixture's
 * helpers and act as the player by moving the plane, dealing damage or pressing the back key. The
 * runner decides when the battle is over, the UI object opens the revive offer or the result, and
 * `back` holds the current screen state with a stack of earlier ones. Order matters, since a
 * result still waiting for its delay must give way to one opened directly.
 */
#include <functional>
#include <string>

#include "battle/InterfaceUI.h"
#include "battle/LandingTask.h"
#include "battle/ReliveUI.h"
#include "battle/ResultUITDM.h"
#include "battle/ResultUI_level_lose.h"
#include "battle/ResultUI_level_win.h"
#include "battle/TakeoffTask.h"
#include "combat/CamMove.h"
#include "engine/input/Input.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "tests/battle/BattleFlowFixture.h"

namespace flowtest {
namespace {

// Take off to (0, 600, 1500), fight, land; stars: third step, within 600 s, unseen.
FlowData TakeoffFightLand() {
  // The last two fields of a star row are the type and sontype that onestar checks below, so {2,
  // 5, 600} asks for type 5 with a limit of 600 on alltime.
  FlowData d;
  d.steps = {Step(0, {0, 600, 1500}), Step(1), Step(2, {0, 10, 0})};
  d.stars = {{1, 1, 0}, {2, 5, 600}, {3, 6, 0}};
  d.levels = {{{0, 1, 2}, {0, 1, 2}}};
  return d;
}

// Counts overlapping matches too, because the search resumes one character after the last hit:
// "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(BattleFlowTest, LoadingOverlayCountsToOneHundredThenTheBattleRuns) {
  // The overlay adds one a frame: Start runs the first (41), 58 more reach 99, and the next one
  // reaches 100 and closes it.
  GameLoad::curprogress = 40;
  Start(TakeoffFightLand());
  // The first frame: the overlay counts and the runner makes its start-up pass.
  EXPECT_EQ(GameLoad::curprogress, 41);
  EXPECT_EQ(back->curstate, GameUIState::loading);
  EXPECT_TRUE(runner->initobjflag);
  ASSERT_TRUE(runner->CurTask);
  EXPECT_EQ(runner->CurTask.get(), runner->takeofftask.get());
  // The index is one past the running step: it reads 1 during step 0, whose success is stored in
  // TaskIsSuccess[0].
  EXPECT_EQ(runner->curtaskindex, 1);
  EXPECT_EQ(runner->CurTask->stoptime, 0.0f);  // the intro waits for the loading
  EXPECT_TRUE(ui->mainui2d);
  EXPECT_EQ(ui->mainui2d->alpha(), 0.0f);
  Frames(58);
  EXPECT_EQ(GameLoad::curprogress, 99);
  EXPECT_FALSE(GlobalInf::loading_over);
  EXPECT_EQ(runner->alltime, 0.0f);
  Frames(1);
  EXPECT_EQ(GameLoad::curprogress, 0);  // used up
  EXPECT_TRUE(GlobalInf::loading_over);
  EXPECT_EQ(back->curstate, GameUIState::normal);
  // Loading must not stay on the stack, or a later step back could return to it.
  EXPECT_TRUE(back->prestate.empty());
  EXPECT_FALSE(ui->loadui->gameObject()->activeSelf());
  EXPECT_EQ(ui->mainui2d->alpha(), 1.0f);
  EXPECT_EQ(ui->loadui->percentlabel->text, "100%");
  EXPECT_EQ(ui->loadui->slidersp->fillAmount, 1.0f);
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // tip itself open.
  EXPECT_EQ(ui->loadui->tipslabel->text.rfind("Tips:", 0), 0u);
  Frames(1);
  EXPECT_GT(runner->alltime, 0.0f);
  EXPECT_GT(runner->CurTask->stoptime, 0.0f);
}

TEST_F(BattleFlowTest, AHandedOverHundredFinishesInTheFirstFrame) {
  // A start value above 100 must be capped, as the label still reads 100% and not 120%.
  GameLoad::curprogress = 120;
  Start(TakeoffFightLand());
  EXPECT_EQ(ui->loadui->percentlabel->text, "100%");
  EXPECT_TRUE(GlobalInf::loading_over);
  EXPECT_EQ(back->curstate, GameUIState::normal);
}

// The whole level: each step finishes as the player would finish it, the end camera runs, and
// 3.5 s later the won result opens once; its first-win mark is stored once.
TEST_F(BattleFlowTest, ThirdStepEndsTheLevelWonAfterTheEndCamera) {
  // The capture starts before the battle so that the count at the end covers the whole run.
  engine::LogCapture log;
  Start(TakeoffFightLand());
  UntilLoaded();
  UntilIntroOver();
  Teleport({0, 600, 1500});
  Frames(2);
  EXPECT_EQ(runner->curtaskindex, 2);
  EXPECT_TRUE(runner->TaskIsSuccess[0]);
  ASSERT_TRUE(FightingTask::instance);
  FightingTask::instance->CheckNum(0);  // during the intro: not the end
  Frames(1);
  EXPECT_EQ(runner->curtaskindex, 2);
  // The same CheckNum(0) that left the index at 2 during the intro moves it to 3 once the intro is
  // over.
  UntilIntroOver();
  FightingTask::instance->CheckNum(0);
  Frames(1);
  EXPECT_EQ(runner->curtaskindex, 3);
  EXPECT_TRUE(runner->TaskIsSuccess[1]);
  UntilIntroOver();
  // A landing is presented as isdied with no speed left, and it wins the level. The lost battle
  // after a death goes through getdamage instead.
  PlaneMoveController::instance->isdied = true;  // standing still on the runway
  PlaneMoveController::instance->speed = 0.0f;
  Frames(1);
  EXPECT_TRUE(runner->is_gameover);
  EXPECT_TRUE(GlobalInf::gameover);
  EXPECT_TRUE(runner->gamesucc);
  EXPECT_TRUE(runner->TaskIsSuccess[2]);
  EXPECT_TRUE(plane_smothfollow::instance->cam_move->diedflag);
  const float clock = runner->alltime;
  // At 60 frames a second 200 frames are 3.33 s and 220 are 3.67 s, which brackets the 3.5 s delay
  // from both sides.
  Frames(200);
  EXPECT_EQ(runner->alltime, clock);  // the clock stops with the battle
  EXPECT_FALSE(ui->isresult);
  Frames(20);
  EXPECT_TRUE(ui->isresult);
  EXPECT_EQ(back->curstate, GameUIState::result);
  EXPECT_TRUE(ui->resultuilevel_win->isopened);
  // The default of 1 differs from the stored 0, so a key that was not written would fail here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelfirst_win0", 1), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("levelfirst_lose0"));
  EXPECT_EQ(runner->check_star(), (std::array<bool, 3>{true, true, true}));
  Frames(300);
  EXPECT_EQ(Count(log.text(), "Battle over:"), 1);
}

TEST_F(BattleFlowTest, FriendlyBossLostLosesAfterThreeAndAHalfSeconds) {
  Start(TakeoffFightLand());
  UntilLoaded();
  UntilIntroOver();
  Teleport({0, 600, 1500});
  Frames(2);
  runner->gameover(false);  // as the fighting step does when the friendly command post falls
  // A lost battle must not mark the running step as finished, or the runner would go on to step 2
  // while the result is pending.
  EXPECT_FALSE(runner->CurTask->FinishState);
  Frames(2);
  EXPECT_EQ(runner->curtaskindex, 2);
  EXPECT_FALSE(runner->TaskIsSuccess[1]);
  Frames(60 * 4);
  ASSERT_TRUE(ui->isresult);
  EXPECT_TRUE(ui->resultuilevel_lose->isopened);
  EXPECT_TRUE(ui->resultuilevel_lose->isshowguide);  // the first loss points to the hangar
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelfirst_lose0", 1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("falsefirst", 1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("menufirst", 1), 2);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("levelfirst_win0"));
}

TEST_F(BattleFlowTest, PausingDelaysTheResult) {
  Start(TakeoffFightLand());
  UntilLoaded();
  runner->gameover(true);
  Frames(60);
  // The delay runs on scaled time. One second passes before the pause, the 600 paused frames add
  // nothing, 120 more make 3 s (still closed) and the last 40 make 3.67 s (open).
  engine::Time::timeScale = 0.0f;
  Frames(600);
  EXPECT_FALSE(ui->isresult);
  engine::Time::timeScale = 1.0f;
  Frames(60 * 2);
  EXPECT_FALSE(ui->isresult);
  Frames(40);
  EXPECT_TRUE(ui->isresult);
}

// The player's death: 3 s later the revive offer stops the battle; declining it ends the battle
// at once, lost.
TEST_F(BattleFlowTest, DeathEndsTheLevelLostThreeSecondsLater) {
  engine::LogCapture log;
  Start(TakeoffFightLand());
  UntilLoaded();
  plane_smothfollow::instance->getdamage(100000, 0, -2, true);
  // The offer is queued as soon as the damage lands. The 170 and then 185 frames are 2.83 s and
  // 3.08 s, on either side of its 3 s delay.
  EXPECT_TRUE(ui->IsInvoking("ablerelive"));
  Frames(170);
  EXPECT_FALSE(ui->reliveui->isshow);
  Frames(15);
  EXPECT_TRUE(ui->reliveui->isshow);
  EXPECT_EQ(back->curstate, GameUIState::relive);
  // The battle is held but not yet over, so accepting the offer is still possible at this point.
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_FALSE(runner->is_gameover);
  back->BackAction();  // the back key declines
  back->BackAction();  // and a second decline does nothing
  EXPECT_TRUE(runner->is_gameover);
  EXPECT_TRUE(ui->isresult);
  EXPECT_FALSE(runner->gamesucc);
  EXPECT_TRUE(ui->resultuilevel_lose->isopened);
  // Declining opens the result directly. A delayed call left pending here would ask for a second
  // one 3.5 s later.
  EXPECT_FALSE(runner->IsInvoking("UIgameover"));
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  Frames(300);
  EXPECT_EQ(Count(log.text(), "Battle over:"), 1);
}

TEST_F(BattleFlowTest, BattleEndWithinThreeSecondsOfADeathOpensNoRevive) {
  Start(TakeoffFightLand());
  UntilLoaded();
  plane_smothfollow::instance->getdamage(100000, 0, -2, true);
  Frames(60);
  // One second after the death, the revive is due in 2 s and the result in 3.5 s. If the revive
  // were not dropped it would come first and stop time, and the result would not open within these
  // 4 s.
  runner->gameover(true);
  Frames(60 * 4);
  ASSERT_TRUE(ui->isresult);
  EXPECT_TRUE(runner->gamesucc);
  EXPECT_TRUE(ui->resultuilevel_win->isopened);
  EXPECT_FALSE(ui->reliveui->isshow);
}

// A quit from a challenge pause screen while the delayed result is pending, and a declined
// revive after the battle ended, open no second result.
TEST_F(BattleFlowTest, TheResultOpensOnceWhicheverPathAsksAgain) {
  engine::LogCapture log;
  Start(TakeoffFightLand());
  UntilLoaded();
  runner->gameover(true);
  EXPECT_TRUE(runner->IsInvoking("UIgameover"));
  runner->is_gameover = true;
  ui->enable_result_tdm();  // the quit button of the pause screen
  // Opening a result by hand has to cancel the delayed one, which would otherwise still fire.
  EXPECT_FALSE(runner->IsInvoking("UIgameover"));
  // Both calls ask for a lost result after one is open. The absent levelfirst_lose0 key shows that
  // neither got as far as storing a loss.
  runner->gameover_relive();
  ui->enable_resultui_level(false);
  Frames(60 * 5);
  EXPECT_EQ(Count(log.text(), "Battle over:"), 1);
  EXPECT_TRUE(ui->result_tdm->isopened);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("levelfirst_lose0"));
  // The stack and the current state are added up because a second result would push the first onto
  // the stack, where looking at curstate alone would miss it.
  int results = 0;
  for (GameUIState s : back->prestate) results += s == GameUIState::result;
  EXPECT_EQ(results + (back->curstate == GameUIState::result), 1);
}

TEST_F(BattleFlowTest, EnemyOnEnemyDamageOnlyInFreeForAll) {
  // Set to true beforehand so that the later false proves that starting this level clears it.
  GlobalInf::isInternalInjury = true;
  Start(TakeoffFightLand());
  EXPECT_FALSE(GlobalInf::isInternalInjury);
}

TEST_F(BattleFlowTest, StarConditions) {
  Start(TakeoffFightLand());
  HealthController* hp = plane_smothfollow::instance->PlayerHealth.get();
  ASSERT_TRUE(hp);
  hp->MaxHP = 1000;
  // Type 1 needs the third step, 2 needs health strictly above sontype percent, 5 needs alltime no
  // greater than sontype, 6 needs hide_find off and 7 needs speed_rate_flag on. Types 0 and 8 fail
  // even with the third step done. With MaxHP at 1000, a sontype of 30 means 300, so 300 fails and
  // 301 passes.
  const struct {
    int type, sontype, currenthp;
    bool third;
    float alltime;
    bool hidden, fast, met;
  } cases[] = {
      {1, 0, 1000, true, 0, false, false, true},
      {1, 0, 1000, false, 0, false, false, false},
      {2, 30, 300, false, 0, false, false, false},  // exactly at the fraction: not met
      {2, 30, 301, false, 0, false, false, true},
      {2, 30, 290, false, 0, false, false, false},
      {2, 0, 1, false, 0, false, false, true},
      {2, 100, 1000, false, 0, false, false, false},
      {5, 600, 1000, false, 600, false, false, true},  // exactly at the limit: met
      {5, 600, 1000, false, 600.5f, false, false, false},
      {6, 0, 1000, false, 0, false, false, true},
      {6, 0, 1000, false, 0, true, false, false},
      {7, 0, 1000, false, 0, false, true, true},
      {7, 0, 1000, false, 0, false, false, false},
      {0, 0, 1000, true, 0, false, true, false},
      {8, 0, 1000, true, 0, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " sontype " + std::to_string(c.sontype) + " hp " +
                 std::to_string(c.currenthp));
    hp->CurrentHP = c.currenthp;
    runner->TaskIsSuccess = {true, true, c.third};
    runner->alltime = c.alltime;
    // A true hide_find fails the unseen star, so the flag stands for having been found.
    runner->hide_find = c.hidden;
    runner->speed_rate_flag = c.fast;
    EXPECT_EQ(runner->onestar({0, c.type, c.sontype}), c.met);
  }
}

TEST_F(BattleFlowTest, BackKeyPerState) {
  Start(TakeoffFightLand());
  // One frame runs with the key down and one with it up, so an action tied to either edge has
  // happened on return.
  auto release = [] {
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    Frames(1);
  };
  release();  // loading: nothing
  EXPECT_EQ(back->curstate, GameUIState::loading);
  UntilLoaded();
  const struct {
    GameUIState state;
    std::function<void()> open;
  } pauses[] = {{GameUIState::pauselevel, [this] { ui->enable_pauseui_level(); }},
                {GameUIState::pausetdm, [this] { ui->enable_pause_tdm(); }},
                {GameUIState::pausedtb, [this] { ui->enable_pause_dtb(); }},
                {GameUIState::pauseffa, [this] { ui->enable_pause_ffa(); }},
                {GameUIState::pausesur, [this] { ui->enable_pause_sur(); }}};
  for (const auto& p : pauses) {
    SCOPED_TRACE(static_cast<int>(p.state));
    p.open();
    // Time is stopped here so that the 1.0 after the key shows that continuing restarts it.
    engine::Time::timeScale = 0.0f;  // as the HUD's pause button does
    EXPECT_EQ(back->curstate, p.state);
    release();
    EXPECT_EQ(back->curstate, GameUIState::normal);  // continue
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
  }
  // The first battle ignores the key.
  ui->enable_pauseui_level();
  GlobalInf::gamefirst = true;
  release();
  EXPECT_EQ(back->curstate, GameUIState::pauselevel);
  // The pause must be closed before the next part, which expects to return to normal.
  GlobalInf::gamefirst = false;
  release();
  // The controls introduction closes page by page on its button, at once on the key.
  ui->enable_inter();
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  release();
  EXPECT_EQ(back->curstate, GameUIState::normal);
  EXPECT_FALSE(ui->interfaceui->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  // The result: nothing.
  ui->enable_resultui_level(true);
  release();
  EXPECT_EQ(back->curstate, GameUIState::result);
  // With the stack emptied there is no earlier state to take, and stepping back must not read from
  // it.
  back->prestate.clear();
  back->BackGameUIstate();  // an empty stack keeps its state
  EXPECT_EQ(back->curstate, GameUIState::result);
}

TEST_F(BattleFlowTest, ControlsIntroductionTurnsToPageTwoThenCloses) {
  Start(TakeoffFightLand());
  UntilLoaded();
  InterfaceUI* intro = ui->interfaceui.get();
  ui->enable_inter();
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_EQ(intro->contain1->alpha(), 1.0f);
  EXPECT_EQ(intro->contain2->alpha(), 0.0f);
  // The first click only swaps the two pages by their alpha, and time stays stopped until the
  // second click closes the screen.
  intro->OnClickcloseBtn(nullptr);
  EXPECT_EQ(intro->contain1->alpha(), 0.0f);
  EXPECT_EQ(intro->contain2->alpha(), 1.0f);
  EXPECT_TRUE(intro->gameObject()->activeSelf());
  intro->OnClickcloseBtn(nullptr);
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  EXPECT_EQ(back->curstate, GameUIState::normal);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace flowtest
