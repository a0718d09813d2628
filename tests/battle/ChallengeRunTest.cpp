/*
 * Plays each challenge to its end with a scripted pilot and requires two runs to give the same
 * outcome text. On each frame of live play, PlayChallenge asks Target for an enemy, places the
 * player in a firing position and holds the gun until the game is over. It then waits for the
 * result screen and packs the frame count, clock, kills and result into one line. Any drift
 * between the runs, such as state left over from the first battle, shows up as a difference in
 * that line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "battle/ResultUIDTB.h"
#include "battle/ResultUIFFA.h"
#include "battle/ResultUISur.h"
#include "battle/ResultUITDM.h"
#include "battle/UIController.h"
#include "combat/PlaneMoveController.h"
#include "combat/plane_smothfollow.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "tests/battle/ChallengeFixture.h"

namespace {

using namespace challengetest;
using engine::Vector3;

// The unit the pilot goes after: buildings first in defend the base, else the first live fighter.
AIController* Target(bool buildingsFirst) {
  // Remembered as the fallback while the search for a building goes on; without buildingsFirst the
  // first live fighter is returned.
  AIController* fighter = nullptr;
  for (const auto& u : AIPool::instance->AIList) {
    if (!u || !u->IsLive()) continue;
    if (buildingsFirst && BuildingKind(u->ai_type)) return u.get();
    if (!fighter && FighterKind(u->ai_type)) fighter = u.get();
  }
  return fighter;
}

int Sum(const std::vector<planefightinfo>& list, int FightInfo::*field) {
  int n = 0;
  for (const planefightinfo& e : list) n += (*e.selfinfo).*field;
  return n;
}

const char* kModes[] = {"survival", "team death match", "defend the base", "free for all"};

// A challenge of the shipped data played to its end: the pilot gets behind the first enemy
// (defend the base: above the first enemy building) and holds the gun. Returns the outcome line.
std::string PlayChallenge(int id, int tier) {
  StartBattle(id, tier);
  TasksController* runner = TasksController::instance;
  const bool dtb = id == 8;
  // Starts at 1 because StartBattle has already run one frame.
  int frames = 1;
  // The cap of 60 * 420 frames is 420 s, longer than the 300 s match clock, so a battle that never
  // ends fails below instead of hanging.
  for (; frames < 60 * 420 && !runner->is_gameover; ++frames) {
    BaseTask* task = runner->CurTask.get();
    if (GlobalInf::loading_over && task && !task->timebegin && !plane_smothfollow::instance->isdied) {
      if (AIController* enemy = Target(dtb)) {
        const Vector3 e = enemy->BodyPosition();
        const bool ground = BuildingKind(enemy->ai_type);
        // A fighter is approached from 180 units behind. With the enemy at the origin flying along
        // +z, the player is placed at (0, 4, -180) and aims along (0, -4, 180), straight at it.
        const Vector3 from = ground ? e + Vector3(0, 120, -160) : e - enemy->transform()->forward() * 180.0f;
        Place(from + Vector3(0, 4, 0), e - (from + Vector3(0, 4, 0)));
        UIController::instance->machineBtn(nullptr, true);
      }
    }
    Frames(1);
  }
  // Read before the extra four seconds, so it holds the clock at the end of the match; -1 means
  // there was no task.
  const float left = runner->CurTask ? runner->CurTask->TimeCal : -1.0f;
  Frames(60 * 4);  // the result screen 3.5 s after the end
  const planefightinfo me = plane_smothfollow::instance->GetPlayerFightinfo();
  const auto enemies = AIPool::instance->GetFightInfo();
  const auto friends = FriendPool::instance->GetFightInfo();
  const GameUIController* ui = GameUIController::instance;
  std::string result = "none";
  if (ui->isresult && id == 6) result = "waves " + ui->result_sur->wavelabel->text;
  if (ui->isresult && id == 7) result = ui->result_tdm->iswin ? "won" : "lost";
  if (ui->isresult && id == 8) result = ui->result_dtb->iswin ? "won" : "lost";
  // ranknum counts from 0, so index 4 is printed as place 5.
  if (ui->isresult && id == 9) result = "place " + std::to_string(ui->result_ffa->ranknum + 1);
  char line[400];
  std::snprintf(
      line, sizeof line,
      "%s %d: ended after %d frames, clock %.3f s, waves %d, player kills %d buildings %d deaths %d, "
      "friends kills %d buildings %d, enemies kills %d buildings %d, enemy buildings left %d, result %s",
      kModes[id - 6], tier, frames, left, runner->curwave + 1, me.selfinfo->killnum_plane,
      me.selfinfo->killnum_build, me.selfinfo->diednum, Sum(friends, &FightInfo::killnum_plane),
      Sum(friends, &FightInfo::killnum_build), Sum(enemies, &FightInfo::killnum_plane),
      Sum(enemies, &FightInfo::killnum_build), LiveEnemies(BuildingKind), result.c_str());
  EXPECT_TRUE(runner->is_gameover) << line;
  EXPECT_TRUE(GameUIController::instance->isresult) << line;
  EndBattle();
  return line;
}

class ChallengeRun : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ChallengeRun, PlaysToItsEndTheSameEveryTime) {
  const auto [id, tier] = GetParam();
  const std::string first = PlayChallenge(id, tier);
  std::printf("%s\n", first.c_str());
  // The second run happens in the same process, so it also depends on EndBattle resetting what the
  // first one changed.
  EXPECT_EQ(PlayChallenge(id, tier), first);
}

// Four modes at three difficulties give twelve cases, with names such as challenge6_0.
INSTANTIATE_TEST_SUITE_P(Modes, ChallengeRun,
                         ::testing::Combine(::testing::Values(6, 7, 8, 9), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return "challenge" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
