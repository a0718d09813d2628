#include <cmath>
#include <string>

#include "battle/BattleHUD.h"
#include "battle/UIController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "tests/combat/ai/BattleFixture.h"

namespace forcestest {
namespace {

// Seconds of battle per map and tier here; scripts/test.sh flies every map the full minute in
// the optimised build.
constexpr int kSeconds = 60;
constexpr int kLevels = 48;
constexpr int kMaps = kLevels + 12;

class EveryMapTest : public BattleTest, public ::testing::WithParamInterface<int> {};

// Every campaign level and every challenge map at every tier: its forces spawn from the shipped
// store (within the caps of the two lowest tiers) and fight for a while without a fault.
TEST_P(EveryMapTest, LoadsItsForcesAndFights) {
  const int map = GetParam();
  if (map < kLevels) {
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = map;
  } else {
    GlobalInf::gamemode = TASKMODE::chanllenge;
    GlobalInf::chanllengeid = 6 + (map - kLevels) / 3;
    GlobalInf::chanllenge_mode = (map - kLevels) % 3;
  }
  for (const char* tier : {"0", "100", "200", "300"}) {
    SCOPED_TRACE(std::string("tier ") + tier);
    engine::LogCapture log;
    Start(tier, 7);
    Run(kSeconds * 60);
    ASSERT_NE(AIPool::instance, nullptr);
    ASSERT_NE(FriendPool::instance, nullptr);
    const AIPool& enemy = *AIPool::instance;
    const FriendPool& friends = *FriendPool::instance;
    EXPECT_GT(enemy.AIList.size(), 0u) << log.text();
    if (std::string(tier) == "0" || std::string(tier) == "100") {
      EXPECT_LE(enemy.AiPlane_num, 4);
      EXPECT_LE(enemy.AiShip_num, 3);
      EXPECT_LE(enemy.AiBuild_num, 3);
      EXPECT_LE(friends.FriPlane_num, 2);
      EXPECT_LE(friends.FriShip_num, 3);
      EXPECT_LE(friends.FriBuild_num, 3);
    }
    // The HUD has a marker set and a radar mark for every unit of both pools.
    ASSERT_NE(UIController::instance, nullptr);
    EXPECT_LE(enemy.AIList.size(), UIController::instance->frameflags.size());
    EXPECT_LE(friends.friendlist.size(), UIController::instance->fri_hplist.size());
    for (const auto& u : enemy.AIList) EXPECT_LT(u->minimapindex, BattleHUD::kRadarMarks);
    for (const auto& u : friends.friendlist) EXPECT_LT(u->minimapindex, BattleHUD::kRadarMarks);
    for (const auto& u : enemy.AIList) {
      ASSERT_TRUE(u);
      const engine::Vector3 p = u->transform()->position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    EXPECT_FALSE(log.Contains("spawn skipped")) << log.text();
    EXPECT_FALSE(log.Contains("gives no unit")) << log.text();
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest, ::testing::Range(0, kMaps), [](const auto& info) {
  const int m = info.param;
  return m < kLevels
             ? "level" + std::to_string(m)
             : "challenge" + std::to_string(6 + (m - kLevels) / 3) + "_" + std::to_string((m - kLevels) % 3);
});

}  // namespace
}  // namespace forcestest
