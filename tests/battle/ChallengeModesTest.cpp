#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DefendTheBase.h"
#include "battle/FreeForAll.h"
#include "battle/SurvivalChanllenge.h"
#include "battle/TeamDeathmatch.h"
#include "battle/UIController.h"
#include "combat/plane_smothfollow.h"
#include "engine/ui/Label.h"
#include "tests/battle/ChallengeFixture.h"

namespace {

using namespace challengetest;

class ChallengeModes : public ::testing::Test {
 protected:
  void TearDown() override { EndBattle(); }
  TasksController* Runner() const { return TasksController::instance; }
};

void KillPlayer() {
  plane_smothfollow::instance->getdamage(100000000, 0, -1, true);
}

TEST_F(ChallengeModes, SurvivalAnnouncesEachWaveAndEndsAfterTwenty) {
  StartBattle(6, 0);
  SurvivalChanllenge* mode = SurvivalChanllenge::instance;
  ASSERT_TRUE(mode);
  EXPECT_EQ(Runner()->curwave, -1);
  EXPECT_EQ(mode->wavelist.size(), 20u);
  mode->CheckNum(0);  // before the first wave: ignored
  EXPECT_EQ(mode->curwave, 1);
  for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  Frames(61);  // 1 s into the intro
  EXPECT_EQ(UIController::instance->hitinfo_label->text, "wave 1 will begin in 4 sec.");
  EXPECT_EQ(LiveEnemies(FighterKind), 0);
  UntilPlaying();
  EXPECT_EQ(LiveEnemies(FighterKind), mode->wavelist[0]);
  mode->CheckNum(2);  // enemies still alive: nothing
  EXPECT_EQ(mode->curwave, 1);
  for (int wave = 1; wave < 20; ++wave) {
    mode->CheckNum(0);
    EXPECT_EQ(Runner()->curwave, wave - 1);
    EXPECT_EQ(mode->curwave, wave + 1);
    EXPECT_TRUE(mode->timebegin);
    mode->CheckNum(0);  // during the countdown: ignored
    EXPECT_EQ(mode->curwave, wave + 1);
    UntilPlaying();
  }
  EXPECT_FALSE(mode->FinishState);
  mode->CheckNum(0);
  EXPECT_TRUE(mode->FinishState);
  EXPECT_EQ(Runner()->curwave, 19);  // the screens show 20 waves
  Frames(1);
  EXPECT_TRUE(Runner()->is_gameover);
}

TEST_F(ChallengeModes, SurvivalEndsWithThePlayersDeathOnlyAfterTheCountdown) {
  StartBattle(6, 1);
  for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  Frames(90);
  KillPlayer();
  Frames(60);
  EXPECT_FALSE(Runner()->is_gameover);  // the countdown runs on
  UntilPlaying();
  Frames(2);
  EXPECT_TRUE(Runner()->is_gameover);
  EXPECT_EQ(Runner()->curwave, -1);  // no wave cleared
}

// The respawn countdown of the timed modes: 6 for the first frame of a death, then 5 down to 1,
// and the player flies again 5 s of game time after dying.
TEST_F(ChallengeModes, TimedModesRespawnThePlayerAfterFiveSeconds) {
  StartBattle(7, 0);
  UntilPlaying();
  KillPlayer();
  std::vector<std::string> seen;
  int frames = 0;
  for (; frames < 600 && plane_smothfollow::instance->isdied; ++frames) {
    Frames(1);
    const std::string& text = UIController::instance->hitinfo_label_down->text;
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
  }
  const std::vector<std::string> expected = {"you will respawn in 6 sec.", "you will respawn in 5 sec.",
                                             "you will respawn in 4 sec.", "you will respawn in 3 sec.",
                                             "you will respawn in 2 sec.", "you will respawn in 1 sec."};
  EXPECT_EQ(seen, expected);
  EXPECT_NEAR(frames, 300, 1);
  EXPECT_TRUE(UIController::instance->hitinfo_label_down->text.empty());
  EXPECT_FALSE(Runner()->is_gameover);
}

// The match clock: 300 s of game time after the 4 s intro; a stopped game time stops it.
TEST_F(ChallengeModes, TimedMatchesLastThreeHundredSeconds) {
  for (int id : {7, 8, 9}) {
    SCOPED_TRACE(id);
    StartBattle(id, 0);
    UntilPlaying();
    BaseTask* task = Runner()->CurTask.get();
    EXPECT_FLOAT_EQ(task->TimeCal, 300.0f);
    engine::Time::timeScale = 0.0f;
    Frames(120);
    EXPECT_FLOAT_EQ(task->TimeCal, 300.0f);
    engine::Time::timeScale = 1.0f;
    if (id == 8) {
      // Keep the bases standing: only the clock may end this match.
      for (int s = 0; s < 299 * 60; s += 60) {
        Frames(60);
        if (Runner()->is_gameover) break;
      }
    } else {
      Frames(299 * 60);
    }
    if (id != 8 || !Runner()->is_gameover) {
      EXPECT_FALSE(Runner()->is_gameover);
      EXPECT_NEAR(task->TimeCal, 1.0f, 0.05f);
      Frames(62);
      EXPECT_TRUE(Runner()->is_gameover);
    }
    EndBattle();
  }
}

TEST_F(ChallengeModes, FreeForAllBringsFiveSevenOrNineFighters) {
  for (int tier : {0, 1, 2}) {
    SCOPED_TRACE(tier);
    StartBattle(9, tier);
    EXPECT_TRUE(GlobalInf::isInternalInjury);
    EXPECT_EQ(FreeForAll::instance->planenum, 5 + 2 * tier);
    EXPECT_EQ(LiveEnemies(FighterKind), 0);  // parked during loading
    UntilPlaying();
    EXPECT_EQ(LiveEnemies(FighterKind), 5 + 2 * tier);
    EndBattle();
  }
}

TEST_F(ChallengeModes, TeamDeathmatchBringsFiveAgainstTheTeamOfFive) {
  StartBattle(7, 2);
  UntilPlaying();
  EXPECT_EQ(LiveEnemies(FighterKind), 5);
  int friends = 0;
  for (const auto& f : FriendPool::instance->friendlist)
    if (f && f->IsLive()) ++friends;
  EXPECT_EQ(friends, 4);
  EXPECT_FALSE(GlobalInf::isInternalInjury);
}

// Defend the base ends at once when either side has lost its last building, on the land map
// (difficulty 0) and the sea map (difficulty 1); a count of 0 during the intro is ignored.
TEST_F(ChallengeModes, DefendTheBaseEndsWhenOneSideHasNoBuildingLeft) {
  for (int tier : {0, 1}) {
    for (bool enemySide : {true, false}) {
      SCOPED_TRACE(std::to_string(tier) + (enemySide ? " enemy" : " friendly"));
      StartBattle(8, tier);
      DefendTheBase* mode = DefendTheBase::instance;
      ASSERT_TRUE(mode);
      mode->CheckbuildNum(0);
      mode->CheckbuildNum_fri(0);
      EXPECT_FALSE(mode->FinishState);
      UntilPlaying();
      EXPECT_GT(LiveEnemies(BuildingKind), 0);
      EXPECT_EQ(LiveEnemies([](AI_TYPE t) { return t == AI_TYPE::aiship; }) > 0, tier == 1);
      Frames(10);
      EXPECT_FALSE(Runner()->is_gameover);
      if (enemySide) {
        for (const auto& u : AIPool::instance->AIList)
          if (u && BuildingKind(u->ai_type)) u->gameObject()->SetActive(false);
      } else {
        for (const auto& f : FriendPool::instance->friendlist)
          if (f && BuildingKind(f->fri_type)) f->gameObject()->SetActive(false);
      }
      Frames(2);
      EXPECT_TRUE(Runner()->is_gameover);
      EXPECT_GT(mode->TimeCal, 250.0f);
      EndBattle();
    }
  }
}

}  // namespace
