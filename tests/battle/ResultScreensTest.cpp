/*
 * Plays level battles to their end and checks the won, lost, revive and pop-up screens: what they
 * pay, that they pay once, and where their buttons lead. A test sets the stored preferences it
 * needs, calls Open to start a level with known rewards, and ends the battle through the runner or
 * by destroying the fighter. Frames then carry the screens through their timed stages. Stored
 * gives a snapshot to compare before and after repeated presses, and the back controller's state
 * and stack show which pop-up is on top. Tests that play several battles call Leave between them,
 * because some state outlives the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleFlowFixture.h"
#include "battle/ReliveUI.h"
#include "battle/ResultExpBar.h"
#include "battle/ResultUI_level_lose.h"
#include "battle/ResultUI_level_win.h"
#include "battle/ShowBlueprintUI.h"
#include "battle/ShowRankUI.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "foundation/ExpRanks.h"
#include "foundation/GamePlayerprefs.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"
#include "menus/Blueprint_item.h"

namespace flowtest {
namespace {

// What a battle pays into: currencies, experience, energy, pieces, achievements, daily tasks,
// level progress.
std::string Stored() {
  // One string holds it all, so a single comparison catches a change in any of these values and
  // prints which one moved. A level without saved stars reads -1.
  std::string s;
  for (PrefKey key : {PrefsKeys::coin, PrefsKeys::diamond, PrefsKeys::energy, PrefsKeys::exp,
                      PrefsKeys::curlevel, PrefsKeys::nextlevel})
    s += std::string(key.name) + "=" + std::to_string(PrefsKeys::Get(key)) + " ";
  for (int i = 0; i < 10; ++i) s += "p" + std::to_string(PrefsKeys::Get(PrefsKeys::piecenum, i)) + " ";
  for (int i = 0; i < 18; ++i) s += "a" + std::to_string(PrefsKeys::Get(PrefsKeys::item_achi, i)) + " ";
  for (int i = 0; i < 7; ++i) s += "d" + std::to_string(PrefsKeys::Get(PrefsKeys::daytask, i)) + " ";
  return s + "stars=" + std::to_string(engine::PlayerPrefs::GetInt("level0", -1));
}

class ResultScreensTest : public BattleFlowTest {
 protected:
  // Level 1-1 with three steps, 55 experience, 3 gold, 4 energy and drops of piece 0 (always)
  // and piece 1 (never).
  void Open() {
    // The store is changed through this hook, which has to be set before Start.
    shape = [](DataController& store) {
      GameLevel& l = store.DataLevel[0];
      l.success_exp = 55;
      l.success_gold = 3;
      l.energy = 4;
      l.dropitem = {{0, 100}, {1, 0}};
      // Gives the dropped ids 0 and 1 an entry to be looked up. The second number is the kind,
      // which runs through 0 to 5.
      for (int i = 0; i < 10; ++i) store.piecedata.push_back({i, i % 6, 0, "Piece " + std::to_string(i)});
    };
    FlowData d;
    d.steps = {Step(0, {0, 600, 1500}), Step(1), Step(2, {0, 10, 0})};
    d.stars = {{1, 1, 0}, {2, 5, 600}, {3, 6, 0}};
    d.levels = {{{0, 1, 2}, {0, 1, 2}}};
    // The ways out load the transition scene, which reads the shipped menu store.
    fs::copy_file(fs::path(TIDEWING_EXE).parent_path() / "assets" / "MenuDataController.json",
                  dir / "MenuDataController.json", fs::copy_options::overwrite_existing);
    Start(d);
    UntilLoaded();
  }
  // The battle's end: the next one starts as a fresh run would.
  static void Leave() {
    // The engine goes first; the values below are statics and preferences that would otherwise
    // carry a stopped clock or an old load target into the next battle.
    engine::Engine::Shutdown();
    engine::Time::timeScale = 1.0f;
    GameLoad::curprogress = 0;
    MidLoading::loadlevel = 0;
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    GlobalInf::gamefirst = false;
  }
  // Win and Lose look the screen up on each call, because every Open builds a new battle with new
  // screens.
  ResultUI_level_win& Win() { return *ui->resultuilevel_win; }
  ResultUI_level_lose& Lose() { return *ui->resultuilevel_lose; }
};

// The presses are listed before the first battle exists. They work because each one calls Win(),
// ui or runner when it is run, not when it is listed.
TEST_F(ResultScreensTest, WinStoresItsRewardsOnOpeningOnceWhateverIsPressed) {
  // Marks the rating prompt as already shown, so that it stays closed and does not hold up the
  // screen.
  PrefsKeys::Set(PrefsKeys::showrate, 1);
  // Every press the won screen allows, in two orders, ending with each way out.
  const std::vector<std::function<void()>> presses = {
      [this] { Win().OnClickAdsBonusBtn(nullptr); },
      [this] { Win().OnClickrateyesBtn(nullptr); },
      [this] { Win().OnClickratecloseBtn(nullptr); },
      [this] { back->BackAction(); },
      [this] { Win().enable(); },
      [this] { ui->enable_resultui_level(true); },
      [this] { runner->gameover_relive(); },
  };
  // Orders 0 and 2 press forwards, 1 and 3 backwards; 0 and 1 leave by the main button first, 2
  // and 3 by the next button first. That covers the four combinations.
  for (int order = 0; order < 4; ++order) {
    Open();
    const std::string before = Stored();
    runner->gameover(true);
    Frames(60 * 4);
    ASSERT_TRUE(Win().isopened);
    // The rewards are already stored when the screen opens, so from here on nothing may change.
    const std::string opened = Stored();
    EXPECT_NE(opened, before);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::exp), 55);
    // 200 coins at the start plus the level's 3. Each round expects the same totals, so nothing
    // may carry over from the one before.
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 203);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::piecenum, 0), 1);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::piecenum, 1), 0);
    // One drop: the boxes move to the one-drop layout.
    EXPECT_TRUE(Win().getobj[0]->activeSelf());
    EXPECT_FALSE(Win().getobj[1]->activeSelf());
    EXPECT_EQ(Win().fixobj[0]->transform()->localPosition().x, -60.0f);
    EXPECT_EQ(Win().getobj[0]->transform()->localPosition().x, 60.0f);
    EXPECT_EQ(Win().explabel->text, "55");
    if (order % 2 == 0) {
      for (const auto& press : presses) press();
    } else {
      for (auto press = presses.rbegin(); press != presses.rend(); ++press) (*press)();
    }
    Frames(120);
    EXPECT_EQ(Stored(), opened);
    if (order < 2) {
      // The second button is pressed before the scene has changed. It has to be ignored, so the
      // menu page belongs to the first.
      Win().OnClickmainBtn(nullptr);
      Win().OnClicknextBtn(nullptr);
      EXPECT_EQ(MenuUIController::beginshow, BeginShow::main);
    } else {
      Win().OnClicknextBtn(nullptr);
      Win().OnClickmainBtn(nullptr);
      EXPECT_EQ(MenuUIController::beginshow, BeginShow::level);
    }
    Frames(2);
    EXPECT_NE(engine::SceneManager::GetActiveScene().buildIndex, 2);  // the battle was left
    EXPECT_EQ(Stored(), opened);
    Leave();
  }
}

// The three rounds leave by retry, main menu and the button to the garage.
TEST_F(ResultScreensTest, LoseGrantsTheShareOfTheStepsStartedOnceAndRetriesForEnergyOnce) {
  for (int exit = 0; exit < 3; ++exit) {
    PrefsKeys::Set(PrefsKeys::exp, 150);  // the share crosses into rank 2
    Open();
    // The share depends on the steps started. Past the intro exactly one has, which gives the
    // factor 0.3.
    UntilIntroOver();
    ASSERT_EQ(runner->curtaskindex, 1);
    runner->gameover_relive();
    ASSERT_TRUE(Lose().isopened);
    EXPECT_TRUE(Lose().isshowguide);                  // the first loss
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::exp), 166);   // 0.3 × 55 = 16.5
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 200);  // 0.3 × 3 = 0.9
    EXPECT_EQ(Lose().energylabel->text, "4");
    const std::string opened = Stored();
    // Three attempts to open or close the screen again; none may pay a second time.
    Lose().enable(false);
    ui->enable_resultui_level(false);
    back->BackAction();
    Frames(60 * 3);
    EXPECT_EQ(Stored(), opened);
    EXPECT_FALSE(ui->showrankui->isopen);  // the guide holds the rank-up back
    const int energy = PrefsKeys::Get(PrefsKeys::energy);
    // Pressed twice before the scene changes: a retry must take its 4 energy once.
    for (int press = 0; press < 2; ++press) {
      if (exit == 0) Lose().OnClickretryBtn(nullptr);
      if (exit == 1) Lose().OnClickMainBtn(nullptr);
      if (exit == 2) Lose().OnClickstrongBtn(nullptr);
    }
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), exit == 0 ? energy - 4 : energy);
    // The transition scene loads this index next: 2 is the battle again, 0 the menu.
    EXPECT_EQ(MidLoading::loadlevel, exit == 0 ? 2 : 0);
    if (exit == 2) {
      EXPECT_EQ(MenuUIController::beginshow, BeginShow::garage);
    }
    Frames(2);
    EXPECT_NE(engine::SceneManager::GetActiveScene().buildIndex, 2);  // the battle was left
    Leave();
  }
}

// The refused retry takes nothing, and the player lands in the menu on its energy panel instead of
// in the battle.
TEST_F(ResultScreensTest, RetryWithoutEnergyOpensTheEnergyPanel) {
  Open();
  runner->gameover_relive();
  GamePlayerprefs::instance->readbase();
  // Leaves exactly 3 energy, one less than the level costs. The object reads the stored values
  // first so that allenergy is current.
  GamePlayerprefs::instance->DecEnergy(GamePlayerprefs::instance->allenergy - 3);
  Lose().OnClickretryBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 3);
  EXPECT_EQ(MenuUIController::beginshow, BeginShow::level_energy);
  EXPECT_EQ(MidLoading::loadlevel, 0);
}

// The bar runs 2 s; crossing into the next rank opens the rank-up pop-up once.
TEST_F(ResultScreensTest, ExperienceBarOpensTheRankUpOnceAcrossARankBoundary) {
  // The test rests on the rank table: 150 + 55 = 205 has to cross from rank 1 to rank 2. If the
  // ranks change, these lines fail first.
  ASSERT_EQ(ExpRanks::Of(150).level, 1);
  ASSERT_EQ(ExpRanks::Of(205).level, 2);
  PrefsKeys::Set(PrefsKeys::exp, 150);
  PrefsKeys::Set(PrefsKeys::showrate, 1);
  Open();
  runner->gameover(true);
  // Just long enough for the won screen to open, while the bar is still running. The experience is
  // already stored in full, since the bar only displays the gain.
  Frames(211);
  ASSERT_TRUE(Win().isopened);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::exp), 205);
  ResultExpBar& bar = *Win().expbar;
  EXPECT_TRUE(bar.exprunflag);
  EXPECT_FALSE(ui->showrankui->isopen);
  Frames(60 * 3);
  EXPECT_FALSE(bar.exprunflag);
  EXPECT_EQ(bar.curexp, 205.0f);
  EXPECT_TRUE(bar.poprankui);
  EXPECT_TRUE(ui->showrankui->isopen);
  EXPECT_EQ(back->curstate, GameUIState::rank);
  const expdata e = ExpRanks::Of(205);
  EXPECT_EQ(bar.exp_label->text, std::to_string(e.curexp) + "/" + std::to_string(e.maxexp));
  // The sprite name is the rank's level, a dot and the rank's name.
  EXPECT_EQ(ui->showrankui->rankflag->spriteName, "2." + e.name);
  back->BackAction();
  EXPECT_EQ(back->curstate, GameUIState::result);
  // The total is past the boundary again, but poprankui is already set and keeps the pop-up from
  // returning.
  bar.expshow(205);
  EXPECT_FALSE(ui->showrankui->isopen);  // once per screen
}

// At the last rank there is nothing left to fill: the bar stays full, the label is empty and the
// next rank's flag is hidden.
TEST_F(ResultScreensTest, ExperienceBarAtTheTopRank) {
  PrefsKeys::Set(PrefsKeys::exp, 900000);
  PrefsKeys::Set(PrefsKeys::showrate, 1);
  Open();
  runner->gameover(true);
  Frames(60 * 7);
  ResultExpBar& bar = *Win().expbar;
  EXPECT_EQ(bar.expslider->fillAmount, 1.0f);
  EXPECT_EQ(bar.exp_label->text, "");
  EXPECT_FALSE(bar.nextrankflag->enabled);
  EXPECT_EQ(bar.currankflag->spriteName, "19." + ExpRanks::Of(900000).name);
  // Opened by hand, since no boundary is crossed here.
  ui->enable_rankui();
  EXPECT_EQ(ui->showrankui->rankflag->width, 78.0f);
  EXPECT_EQ(ui->showrankui->rankflag->height, 67.0f);
}

// The first win ever shows the rating prompt once the stars are in; it holds the rank-up back
// until it closes.
TEST_F(ResultScreensTest, FirstWinShowsTheRatingPromptThenTheRankUp) {
  PrefsKeys::Set(PrefsKeys::exp, 150);
  Open();
  runner->gameover(true);
  // The stages follow each other: at 211 frames the screen is open under its cover, 40 frames
  // later the first star is in, and after 60 more the cover is gone and the prompt is up.
  Frames(211);
  ASSERT_TRUE(Win().isopened);
  EXPECT_EQ(Win().colliderwi->alpha(), 1.0f);
  Frames(40);
  EXPECT_TRUE(Win().upstarflag[0]->enabled);
  Frames(60);
  EXPECT_EQ(Win().colliderwi->alpha(), 0.0f);
  EXPECT_TRUE(Win().isshowrate);
  EXPECT_EQ(Win().ratewi->alpha(), 1.0f);
  EXPECT_EQ(back->curstate, GameUIState::rate);
  // Stored when the prompt appears, not when it is answered, so a later win does not ask again.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::showrate), 1);
  // Time enough for the bar to pass the rank boundary, so only the open prompt can be holding the
  // pop-up back.
  Frames(60 * 3);
  EXPECT_FALSE(ui->showrankui->isopen);
  back->BackAction();  // the back key closes the prompt
  EXPECT_FALSE(Win().isshowrate);
  EXPECT_EQ(Win().ratewi->alpha(), 0.0f);
  EXPECT_TRUE(ui->showrankui->isopen);
  EXPECT_EQ(back->curstate, GameUIState::rank);
  // The prompt's state was removed before the rank-up was pushed, so closing the rank-up leads
  // back to the result.
  EXPECT_EQ(back->prestate.back(), GameUIState::result);
}

// starflag marks which conditions were met, upstarflag only how many. With the first and third
// star won, starflag 0 and 2 would show, but upstarflag 0 and 1.
TEST_F(ResultScreensTest, StarsPopByCountFromTheLeft) {
  PrefsKeys::Set(PrefsKeys::showrate, 1);
  Open();
  runner->TaskIsSuccess = {true, false, true};
  runner->gameover(true);
  Frames(211);
  const std::array<bool, 3> stars = runner->check_star();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Win().starflag[i]->enabled, stars[i]) << i;
  Frames(120);
  const int n = stars[0] + stars[1] + stars[2];
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Win().upstarflag[i]->enabled, static_cast<int>(i) < n) << i;
}

// 5 diamonds pay for exactly one revival, 4 are one short. In the second case the panel stays open
// with the game stopped until the player declines.
TEST_F(ResultScreensTest, ReviveCostsFiveDiamondsOrShowsTheHint) {
  for (int diamonds : {5, 4}) {
    PrefsKeys::Set(PrefsKeys::diamond, diamonds);
    Open();
    // Far more damage than the fighter can take. The revive panel follows about three seconds
    // later.
    plane_smothfollow::instance->getdamage(100000, 0, -2, true);
    Frames(185);
    ReliveUI& relive = *ui->reliveui;
    ASSERT_TRUE(relive.isshow) << diamonds;
    EXPECT_EQ(relive.ownlabel->text, "You own " + std::to_string(diamonds));
    EXPECT_EQ(relive.hintwi->alpha(), 0.0f);
    relive.OnClickyesBtn(nullptr);
    if (diamonds == 5) {
      EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 0);
      EXPECT_FALSE(relive.isshow);
      EXPECT_EQ(engine::Time::timeScale, 1.0f);
      EXPECT_EQ(back->curstate, GameUIState::normal);
      // Late presses on the closed panel: declining now must not end the revived battle.
      relive.OnClickyesBtn(nullptr);
      relive.OnClicknoBtn(nullptr);
      EXPECT_FALSE(runner->is_gameover);
    } else {
      EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 4);
      EXPECT_TRUE(relive.isshow);
      EXPECT_EQ(relive.hintwi->alpha(), 1.0f);
      EXPECT_EQ(engine::Time::timeScale, 0.0f);
      // Declining ends the battle as lost and lets the game time run again.
      relive.OnClicknoBtn(nullptr);
      EXPECT_TRUE(Lose().isopened);
      EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
    Leave();
  }
}

// A back key during the closing clip, or a reopening within it, pops the state once per opening.
TEST_F(ResultScreensTest, PopUpsCloseOncePerOpening) {
  Open();
  MidLoading::loadlevel = 2;  // as the transition scene leaves it for the battle
  runner->gameover_relive();
  ASSERT_EQ(back->curstate, GameUIState::result);
  // The result screen's stack depth is the baseline. One state popped too many or too few by a
  // pop-up shows up as a different depth.
  const size_t depth = back->prestate.size();
  ui->enable_rankui();
  // Closing starts a clip, and the back key comes while it still runs. The 30 frames below let it
  // end, when a second pop would show.
  ui->showrankui->OnClickcloseBtn(nullptr);
  back->BackAction();
  EXPECT_EQ(back->curstate, GameUIState::result);
  Frames(30);
  EXPECT_EQ(back->curstate, GameUIState::result);
  EXPECT_EQ(back->prestate.size(), depth);

  PieceData pd{7, 2, 0, "Cannon"};
  ui->enable_pieceui(pd);
  ShowPieceUI& piece = *ui->showpieceui;
  EXPECT_EQ(piece.pieceflag->spriteName, "GY_SP_7");
  EXPECT_EQ(piece.piecekuang->spriteName, "JS_jiangLi_S");
  EXPECT_EQ(piece.namelabel->text, "Machine Gun Piece");
  EXPECT_EQ(piece.infolabel->text, "One piece is used to unlock \"Cannon\"");
  piece.OnClickcloseBtn(nullptr);
  ui->enable_pieceui({8, 9, 0, "Other"});  // reopened within the clip; a kind outside 0..5
  EXPECT_EQ(piece.namelabel->text, "Machine Gun Piece");
  EXPECT_EQ(piece.piecekuang->spriteName, "JS_jiangLi_Z");
  EXPECT_EQ(back->curstate, GameUIState::piece);
  // The clip of the earlier close would have ended by now. It must not close the pop-up that was
  // reopened meanwhile.
  Frames(30);
  EXPECT_TRUE(piece.isopen);
  EXPECT_EQ(back->curstate, GameUIState::piece);
  back->BackAction();
  EXPECT_EQ(back->curstate, GameUIState::result);
  EXPECT_EQ(back->prestate.size(), depth);

  // Opened from the menu, its close leaves the battle's stack alone.
  MidLoading::loadlevel = 0;
  piece.enable(pd);
  piece.disable();
  EXPECT_EQ(back->prestate.size(), depth);
  EXPECT_EQ(back->curstate, GameUIState::result);
}

using engine::AdFormat;

TEST_F(ResultScreensTest, TheGoldBonusComesWithAGrantedRewardedVideo) {
  PrefsKeys::Set(PrefsKeys::showrate, 1);
  Open();
  // The fakes are put in after the battle has started but before it ends, so that they receive the
  // events and video requests of the won screen.
  auto& ads = engine::Services::Use<engine::FakeAdMediation>();
  auto& alert = engine::Services::Use<engine::FakeAlert>();
  auto& analytics = engine::Services::Use<engine::FakeAnalytics>();
  runner->gameover(true);
  Frames(60 * 4);
  ASSERT_TRUE(Win().isopened);
  // After a fake reports something, a frame runs so that the game can handle it before the checks.
  ads.Initialized();
  Frames(1);
  // No video ready: the alert, nothing else.
  Win().OnClickAdsBonusBtn(nullptr);
  ASSERT_EQ(alert.shown.size(), 1u);
  EXPECT_EQ(alert.shown[0].title, "Warning");
  EXPECT_EQ(alert.shown[0].message, "Video Reward not Available. Please try again later!");
  EXPECT_EQ(ads.ShowCount(AdFormat::Rewarded), 0);
  ads.Loaded(AdFormat::Rewarded);
  Frames(1);
  Win().OnClickAdsBonusBtn(nullptr);
  EXPECT_EQ(ads.ShowCount(AdFormat::Rewarded), 1);
  // Showing the video pays nothing yet; the gold waits for the granted reward.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 203);
  ads.Rewarded(AdFormat::Rewarded);
  Frames(1);
  // The bonus is five times the level's gold, 3 × 5 = 15, on top of the 203 already stored. The
  // button then disappears, so it cannot be earned twice.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 203 + 3 * 5);
  EXPECT_EQ(Win().moneylabel->text, "15");
  EXPECT_FALSE(Win().adsBonusbtn->gameObject()->activeSelf());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ads_count), 1);
  // The level's events waited for the analytics service and went in order.
  Frames(60 * 4);
  std::vector<std::string> ids;
  // The fourth parameter of a game_level event holds its id.
  for (const auto& e : analytics.events)
    if (e.name == "game_level") ids.push_back(std::get<std::string>(e.parameters[3].value));
  // Has to stop the test here if events are missing, because the next lines index three of them.
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(ids[0], "2");           // the first win of the level
  EXPECT_EQ(ids[1], "3");           // every win
  EXPECT_GE(std::stoi(ids[2]), 5);  // 5 + the stars
  EXPECT_NE(std::find(analytics.names().begin(), analytics.names().end(), "level_up"),
            analytics.names().end());
  Leave();
}

}  // namespace
}  // namespace flowtest

namespace flowtest {
namespace {

// Unlike the tests that call the handlers directly, this one sends a touch through the input, so
// the icon must really be reachable on screen.
TEST_F(ResultScreensTest, AWonPieceIconOpensThePiecePopUp) {
  PrefsKeys::Set(PrefsKeys::showrate, 1);
  Open();
  MidLoading::loadlevel = 2;  // as the transition scene leaves it for the battle
  runner->gameover(true);
  // Long enough for the stars to finish and the cover over the screen to clear.
  Frames(60 * 5);
  ASSERT_TRUE(Win().isopened);
  ASSERT_EQ(back->curstate, GameUIState::result);
  Piece_item& icon = *Win().getpiece[0];
  EXPECT_EQ(icon.pieceflag->spriteName, "GY_SP_0");
  EXPECT_EQ(icon.piecenumlabel->text, "1");
  const engine::Vector3 at = icon.transform()->position();
  // The icon's place is in UI units and touches are in screen pixels. Pressing and releasing at
  // the same point makes a click.
  const engine::Vector2 px = engine::UIRoot::UIToScreen({at.x, at.y});
  engine::Input::PushTouch(0, engine::TouchPhase::Began, px);
  Frames(1);
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, px);
  Frames(1);
  EXPECT_EQ(back->curstate, GameUIState::piece);
  EXPECT_TRUE(ui->showpieceui->isopen);
  EXPECT_EQ(ui->showpieceui->namelabel->text, "Fighter Piece");
  back->BackAction();
  EXPECT_EQ(back->curstate, GameUIState::result);
  Leave();
}

}  // namespace
}  // namespace flowtest
