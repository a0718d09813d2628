/*
 * Checks how the scoreboard ranks and fills its rows, how levels are titled, and how the pause
 * screens behave inside a running battle. The scoreboard and title tests work on hand-made values.
 * The PauseScreens tests start a battle, wait until it is playing and pause it, then read the
 * screen that opened through GameUIController. Buttons are pressed by calling their onClick
 * directly, and the effects are read from the UI state in gamebackctl, the time scale and the
 * game-over flags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/PauseUIDTB.h"
#include "battle/PauseUIFFA.h"
#include "battle/PauseUISur.h"
#include "battle/PauseUI_level.h"
#include "battle/Scoreboard.h"
#include "battle/UIController.h"
#include "battle/gamebackctl.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "foundation/GamePlayerprefs.h"
#include "tests/battle/ChallengeFixture.h"

namespace {

using namespace challengetest;

// Makes one scoreboard entry. An index of 0 or more is a fighter's pool index, and -1 stands for
// the player.
planefightinfo Entry(int index, int planes, int died, int builds = 0) {
  auto info = std::make_shared<FightInfo>();
  info->killnum_plane = planes;
  info->diednum = died;
  info->killnum_build = builds;
  return {index, info};
}

// Reduces a ranking to its indices, so that a whole order is compared at once and printed on
// failure.
std::vector<int> Order(const std::vector<planefightinfo>& list) {
  std::vector<int> out;
  for (const auto& e : list) out.push_back(e.planeindex);
  return out;
}

TEST(Scoreboard, RanksStablyByTheModesKeys) {
  struct Case {
    const char* what;
    bool buildings;
    std::vector<planefightinfo> list;
    std::vector<int> expected;
  };
  // In the second case entries 1 and -1 tie at 2 kills and 5 deaths and keep their listed order,
  // then entry 2 passes entry 0 with 1 death against 3. In the third, entry 0 comes last despite 9
  // plane kills because it has no building; the others have 2 buildings each, so 3 plane kills
  // beat 0, and 0 deaths put entry 2 ahead of the player.
  const Case cases[] = {
      {"all equal: the order kept, the player last",
       false,
       {Entry(0, 0, 0), Entry(1, 0, 0), Entry(2, 0, 0), Entry(-1, 0, 0)},
       {0, 1, 2, -1}},
      {"more plane kills first, then fewer deaths",
       false,
       {Entry(0, 1, 3), Entry(1, 2, 5), Entry(2, 1, 1), Entry(-1, 2, 5)},
       {1, -1, 2, 0}},
      {"defend the base: buildings above plane kills",
       true,
       {Entry(0, 9, 0, 0), Entry(1, 0, 4, 2), Entry(2, 3, 0, 2), Entry(-1, 3, 1, 2)},
       {2, -1, 1, 0}},
      {"plane kills ignore buildings outside defend the base",
       false,
       {Entry(0, 1, 0, 5), Entry(1, 2, 0, 0)},
       {1, 0}},
  };
  for (const Case& c : cases) {
    // Sort reorders its argument in place and the cases are const, so it gets a copy.
    std::vector<planefightinfo> list = c.list;
    Scoreboard::Sort(list, c.buildings);
    EXPECT_EQ(Order(list), c.expected) << c.what;
  }
}

// Call signs come by pool index, 20 of them repeating; a player row reads "You".
TEST(Scoreboard, RowsNameByPoolIndexWithinTheTwentyCallSigns) {
  UIfightinfo row;
  engine::Engine::Init(1);
  auto label = [] { return engine::GameObject::Create("l")->AddComponent<engine::Label>(); };
  row.name = label();
  row.kill = label();
  row.death = label();
  row.build = label();
  row.bg = engine::GameObject::Create("bg")->AddComponent<engine::Sprite>();
  // A null entry is a place nobody holds: the row shows no name.
  Scoreboard::Fill(row, 3, nullptr, GlobalInf::ai_names, true);
  EXPECT_EQ(row.name->text, "");
  // Index 25 lies past the 20 call signs and wraps to 25 - 20 = 5.
  const planefightinfo far = Entry(25, 4, 1, 2);
  Scoreboard::Fill(row, 3, &far, GlobalInf::ai_names, true);
  EXPECT_EQ(row.name->text, "3. " + GlobalInf::ai_names[5]);
  EXPECT_EQ(row.kill->text, "4");
  EXPECT_EQ(row.death->text, "1");
  EXPECT_EQ(row.build->text, "2");
  const planefightinfo me = Entry(-1, 0, 0);
  // The player's index of -1 must not reach the name table. The last argument is false here, which
  // leaves the buildings column empty.
  Scoreboard::Fill(row, 1, &me, GlobalInf::fri_names, false);
  EXPECT_EQ(row.name->text, "1. You");
  EXPECT_EQ(row.bg->spriteName, Scoreboard::rowPlayer);
  EXPECT_EQ(row.build->text, "");
  engine::Engine::Shutdown();
}

// An island has six levels, both numbers counted from 1: 47 = 7 × 6 + 5 gives 8-6, and 6 = 1 × 6 +
// 0 gives 2-1.
TEST(PauseUI_level, TitlesNameIslandAndLevel) {
  EXPECT_EQ(PauseUI_level::Title(0), "Level 1-1");
  EXPECT_EQ(PauseUI_level::Title(47), "Level 8-6");
  EXPECT_EQ(PauseUI_level::Title(6), "Level 2-1");
}

// TearDown also ends the battle when a failed assertion leaves a test early. A test that already
// ended its own battle gets a second EndBattle, so that call has to bear repeating.
class PauseScreens : public ::testing::Test {
 protected:
  void TearDown() override { EndBattle(); }
  static GameUIController* UI() { return GameUIController::instance; }
  // The back key's pause; one frame lets the screen start.
  static void Pause() {
    UIController::instance->pausegame(nullptr);
    Frames(1);
  }
};

// Team death match before any kill: the player's row last among friends, both scores 0; continue
// closes the screen and lets the game time run again.
TEST_F(PauseScreens, TeamDeathmatchShowsBothTeamsAndContinues) {
  StartBattle(7, 0);
  UntilPlaying();
  Pause();
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::pausetdm);
  PauseUITDM* screen = UI()->pause_tdm.get();
  ASSERT_TRUE(screen && screen->gameObject()->activeSelf());
  EXPECT_EQ(screen->infoLabelsFri[4].name->text, "5. You");
  EXPECT_EQ(screen->infoLabelsFri[4].bg->spriteName, Scoreboard::rowPlayer);
  EXPECT_EQ(screen->infoLabelsFri[0].bg->spriteName, Scoreboard::rowB);
  EXPECT_EQ(screen->infoLabelsFri[1].bg->spriteName, Scoreboard::rowA);
  EXPECT_EQ(screen->friScore->text, "Score:0");
  EXPECT_EQ(screen->aiScore->text, "Score:0");
  EXPECT_EQ(screen->timelabel->text, "5:00");
  const float clock = TasksController::instance->CurTask->TimeCal;
  // Frames still run while the time scale is 0, but they add no game time, so the clock can be
  // compared exactly.
  Frames(30);
  EXPECT_EQ(TasksController::instance->CurTask->TimeCal, clock);  // stopped while paused
  screen->continuebtn->onClick(nullptr);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::normal);
  // The back key opens it again, and closes it.
  Pause();
  gamebackctl::instance->BackAction();
  EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::normal);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// Quitting a challenge ends the battle at once on its result screen; no delayed second opening.
TEST_F(PauseScreens, ChallengeQuitOpensTheResultAtOnce) {
  for (int id : {6, 8, 9}) {
    SCOPED_TRACE(id);
    StartBattle(id, 1);
    UntilPlaying();
    Pause();
    // The three challenge screens share the ChallengePause base, which lets one body test them
    // all: 6 is survival, 8 defend the base and 9 free for all.
    ChallengePause* screen = id == 6   ? static_cast<ChallengePause*>(UI()->pause_sur.get())
                             : id == 8 ? static_cast<ChallengePause*>(UI()->pause_dtb.get())
                                       : static_cast<ChallengePause*>(UI()->pause_ffa.get());
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    screen->quitbtn->onClick(nullptr);
    // No frame runs between the click and these checks, so the click itself has to open the
    // result.
    EXPECT_TRUE(TasksController::instance->is_gameover);
    EXPECT_TRUE(GlobalInf::gameover);
    EXPECT_TRUE(UI()->isresult);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::result);
    EndBattle();
  }
}

// Free for all with fewer than ten fighters: the missing rows are blank and keep their
// backgrounds, each column of five starting with B.
TEST_F(PauseScreens, FreeForAllBlanksMissingRows) {
  StartBattle(9, 0);
  UntilPlaying();
  Pause();
  PauseUIFFA* screen = UI()->pause_ffa.get();
  // Without kills the ranking keeps its listed order with the player last, so sixth place means
  // five other fighters.
  EXPECT_EQ(screen->rateinfo[5].name->text, "6. You");
  for (size_t i = 6; i < 10; ++i) {
    EXPECT_EQ(screen->rateinfo[i].name->text, "") << i;
    EXPECT_EQ(screen->rateinfo[i].kill->text, "") << i;
  }
  EXPECT_EQ(screen->rateinfo[5].bg->spriteName, Scoreboard::rowPlayer);
  // Backgrounds alternate within a column of five: row 6 is the second of its column (6 - 5 = 1)
  // and gets A, row 7 the third and gets B. Row 5 would start with B but holds the player's own
  // background.
  EXPECT_EQ(screen->rateinfo[6].bg->spriteName, Scoreboard::rowA);
  EXPECT_EQ(screen->rateinfo[7].bg->spriteName, Scoreboard::rowB);
  EXPECT_EQ(screen->rateinfo[0].bg->spriteName, Scoreboard::rowB);
}

TEST_F(PauseScreens, SurvivalShowsTheWavesClearedAndTheBest) {
  StartBattle(6, 2);
  // The best wave is stored under 2, the same number the battle is started with, and before the
  // pause, so the screen finds it when it opens.
  GamePlayerprefs::instance->setsurbestwave(2, 7);
  UntilPlaying();
  Pause();
  PauseUISur* screen = UI()->pause_sur.get();
  EXPECT_EQ(screen->wavelabel->text, "0");
  EXPECT_EQ(screen->bestlabel->text, "7");
}

// The level screen: its title and star texts, built once; the main-menu button leaves for the
// menu through the transition scene with the game time running and no result.
TEST_F(PauseScreens, LevelScreenShowsItsStarsOnceAndLeavesForTheMenu) {
  // With -1 the battle is a campaign level instead of a challenge, so the pause opens the level
  // screen.
  StartBattle(-1, 0);
  UntilPlaying();
  Pause();
  PauseUI_level* screen = UI()->pauseuilevel.get();
  EXPECT_EQ(gamebackctl::instance->curstate, GameUIState::pauselevel);
  EXPECT_EQ(screen->titlename->text, "Level 1-1");
  // Searching from position 0 only makes this a test for the prefix.
  EXPECT_EQ(screen->taskstarlabel[0]->text.rfind("1. ", 0), 0u);
  EXPECT_TRUE(screen->starflag);
  // A marker text: building the stars a second time would overwrite it.
  screen->taskstarlabel[0]->text = "kept";
  UI()->disable_pauseui_level();
  Pause();
  EXPECT_EQ(screen->taskstarlabel[0]->text, "kept");  // not rebuilt
  screen->mainbtn->onClick(nullptr);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(UI()->isresult);
  // The scene change needs a frame to take effect. Index 1 is the transition scene.
  Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
}

}  // namespace
