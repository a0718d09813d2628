#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/DataController.h"
#include "tests/combat/ai/BattleFixture.h"

namespace forcestest {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

// What the battle's mission would do: every second the fallen fighters of both sides come back
// behind the player, and a sunk warship or a collapsed building is spawned again (reusing its
// free object).
class Mission : public engine::Behaviour {
 public:
  NPC_ID_num ship, building;
  int respawns = 0;

  void Update() override {
    clock_ += engine::Time::deltaTime;
    if (clock_ < 1.0f || !AIPool::instance || !plane_smothfollow::instance) return;
    // The step brings its units in at the end of its intro.
    const TasksController* runner = TasksController::instance;
    if (!runner || !runner->CurTask || runner->CurTask->timebegin) return;
    clock_ = 0.0f;
    engine::Transform* rig = plane_smothfollow::instance->m_Transform.get();
    AIPool::instance->aiplane_reset(rig);
    FriendPool::instance->friplane_reset(rig);
    for (const auto& u : AIPool::instance->AIList) {
      if (u->gameObject()->activeSelf() || u->ai_type == AI_TYPE::aiplane) continue;
      AIPool::instance->creat_AI(u->ai_type == AI_TYPE::aiship ? ship : building);
      ++respawns;
    }
  }

 private:
  float clock_ = 0.0f;
};

// Two enemy fighters, a warship and a sea platform against two friendly fighters and the player,
// over open sea: level 1 of the shipped store with one step of these forces.
class SkirmishTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    dir = fs::temp_directory_path() / ("tidewing-skirmish-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto groups = WriteSeaLevel(dir,
                                      {{true,
                                        0,
                                        0,
                                        Att(150, 20, 150, 400, 10),
                                        {{{-300, 900, 2500}, {0, 180, 0}}, {{300, 950, 2600}, {0, 180, 0}}}},
                                       {true, 1, 0, Att(0, 30, 200, 700, 20), {{{0, 0, 1800}, {0, 90, 0}}}},
                                       {true, 2, 7, Att(0, 30, 200, 500, 20), {{{900, 0, 2200}, {0, 0, 0}}}},
                                       {false,
                                        0,
                                        1,
                                        Att(155, 30, 200, 600, 10),
                                        {{{-150, 900, -2300}, {0, 0, 0}}, {{150, 900, -2300}, {0, 0, 0}}}}},
                                      {{0, 900, -2500}, {0, 0, 0}});
    ship = groups[1];
    building = groups[2];
    GlobalInf::CurPlayerAtt.curheal = {20000, 40};
  }
  void TearDown() override {
    BattleTest::TearDown();
    fs::remove_all(dir);
  }

  // Three minutes of battle; the outcome in one line.
  std::string Fight(uint32_t seed) {
    Start("200", seed);
    Run(2);
    Mission* mission = engine::GameObject::Create("Mission")->AddComponent<Mission>();
    mission->ship = ship;
    mission->building = building;
    Run(3 * 60 * 60);
    int died[5] = {};
    int kills = 0;
    for (const auto& u : AIPool::instance->AIList) {
      died[static_cast<int>(u->ai_type) == 4 ? 1
           : u->ai_type == AI_TYPE::aiplane  ? 0
                                             : 2] += u->fightinfo->diednum;
      kills += u->fightinfo->killnum_plane + u->fightinfo->killnum_ship + u->fightinfo->killnum_build;
    }
    int frikills = 0;
    for (const auto& u : FriendPool::instance->friendlist) {
      died[3] += u->fightinfo->diednum;
      frikills += u->fightinfo->killnum_plane + u->fightinfo->killnum_ship + u->fightinfo->killnum_build;
    }
    died[4] = plane_smothfollow::instance->fightinfo->diednum;
    char line[300];
    std::snprintf(
        line, sizeof line,
        "skirmish: enemy fighters down %d, warships sunk %d, buildings collapsed %d, friendly fighters "
        "down %d, player down %d; enemy kills %d, friendly kills %d; units %zu+%zu, respawns %d",
        died[0], died[1], died[2], died[3], died[4], kills, frikills, AIPool::instance->AIList.size(),
        FriendPool::instance->friendlist.size(), mission->respawns);
    counts = {died[0], died[1], died[2], died[3]};
    return line;
  }

  fs::path dir;
  NPC_ID_num ship, building;
  std::array<int, 4> counts{};
};

TEST_F(SkirmishTest, ThreeMinutesOfBattleEndTheSameWayForTheSameSeed) {
  engine::LogCapture log;
  const std::string first = Fight(5);
  std::printf("%s\n", first.c_str());
  EXPECT_GT(counts[0], 0) << first;              // enemy fighters shot down
  EXPECT_GT(counts[3], 0) << first;              // friendly fighters shot down
  EXPECT_GT(counts[1] + counts[2], 0) << first;  // the warship sank or the platform collapsed
  // The pools reused the fallen units: no more objects than the battle started with.
  EXPECT_EQ(AIPool::instance->AIList.size(), 4u);
  EXPECT_EQ(FriendPool::instance->friendlist.size(), 2u);
  EXPECT_EQ(Fight(5), first);
}

}  // namespace
}  // namespace forcestest
