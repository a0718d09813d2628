#include <cstdio>
#include <filesystem>
#include <string>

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
    DataController store;
    std::string error;
    ASSERT_TRUE(DataAssets::Read(
        store, fs::path(TIDEWING_EXE).parent_path() / "assets" / DataAssets::battlefile, error))
        << error;
    const int att = static_cast<int>(store.DataAttribute.size());
    auto attribute = [](int speed, int gun, int missile, int hp, int def) {
      Attribute a;
      a.maxspeed = speed;
      a.curweapon = {gun, 25, missile, 25, true};
      a.curhealatt = {hp, def};
      return a;
    };
    store.DataAttribute.push_back(attribute(150, 20, 150, 400, 10));  // enemy fighter
    store.DataAttribute.push_back(attribute(0, 30, 200, 700, 20));    // warship
    store.DataAttribute.push_back(attribute(0, 30, 200, 500, 20));    // sea platform
    store.DataAttribute.push_back(attribute(155, 30, 200, 600, 10));  // friendly fighter
    const int npc = static_cast<int>(store.DataNPC.size());
    store.DataNPC.push_back({900, 0, 0, att});
    store.DataNPC.push_back({901, 1, 0, att + 1});
    store.DataNPC.push_back({902, 2, 7, att + 2});
    store.DataNPC.push_back({903, 0, 1, att + 3});
    auto group = [](int id, std::vector<PosRot> points) {
      return NPC_ID_num{id, static_cast<int>(points.size()), std::move(points)};
    };
    GameStep step;
    step.ID = 900;
    step.steptype = 1;
    step.enemy_id_num = {group(npc, {{{-300, 900, 2500}, {0, 180, 0}}, {{300, 950, 2600}, {0, 180, 0}}}),
                         group(npc + 1, {{{0, 0, 1800}, {0, 90, 0}}}),
                         group(npc + 2, {{{900, 0, 2200}, {0, 0, 0}}})};
    step.fri_id_num = {group(npc + 3, {{{-150, 900, -2300}, {0, 0, 0}}, {{150, 900, -2300}, {0, 0, 0}}})};
    store.DataStep.push_back(step);
    GameLevel& level = store.DataLevel[1];
    level.island = -1;
    level.jidi1id = level.jidi2id = -1;
    level.center = Vector3::zero();
    level.start_pr = {{0, 900, -2500}, {0, 0, 0}};
    // A level has three steps: the skirmish, then two that bring no forces.
    const int skirmish = static_cast<int>(store.DataStep.size()) - 1;
    for (int id : {901, 902}) {
      GameStep quiet = step;
      quiet.ID = id;
      quiet.enemy_id_num.clear();
      quiet.fri_id_num.clear();
      store.DataStep.push_back(quiet);
    }
    level.gamestepid = {skirmish, skirmish + 1, skirmish + 2};
    ASSERT_TRUE(DataAssets::Write(store, dir / DataAssets::battlefile, error)) << error;
    DataAssets::SetFolder(dir);
    ship = step.enemy_id_num[1];
    building = step.enemy_id_num[2];
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 1;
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
