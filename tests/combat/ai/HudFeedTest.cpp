#include <string>

#include "battle/UIController.h"
#include "combat/HealthController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "tests/combat/ai/BattleFixture.h"

namespace forcestest {
namespace {

namespace fs = std::filesystem;

// The real battle with its HUD: five enemy fighters close ahead of the player.
class HudFeedTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    dir = fs::temp_directory_path() / ("tidewing-hudfeed-" + std::to_string(::getpid()));
    GlobalInf::CurPlayerAtt.curweapon.missile_duo = 100;
    GlobalInf::CurPlayerAtt.curweapon.missile_duo_max = 4;
    std::vector<PosRot> ahead;
    for (int i = 0; i < 5; ++i)
      ahead.push_back(
          {{-40.0f + 20.0f * static_cast<float>(i), 262.0f, -2150.0f + 30.0f * static_cast<float>(i)},
           {0, 0, 0}});
    WriteSeaLevel(dir, {{true, 0, 0, Att(0, 1, 1, 1000, 10), ahead}}, {{0, 250, -2500}, {0, 0, 0}});
    Start("200", 9);
    // Once the units are in play they hover just ahead of the player.
    ASSERT_TRUE(RunUntilActive(5));
    std::vector<engine::Vector3> near;
    for (int i = 0; i < 5; ++i)
      near.push_back({-40.0f + 20.0f * static_cast<float>(i), 10.0f, 350.0f + 30.0f * static_cast<float>(i)});
    PlaceAhead(near);
    Run(3);
  }
  void TearDown() override {
    BattleTest::TearDown();
    fs::remove_all(dir);
  }
  fs::path dir;
};

// At most three enemies carry the multi-missile lock, taken in pool-index order.
TEST_F(HudFeedTest, AtMostThreeRedLocks) {
  ASSERT_NE(plane_smothfollow::instance, nullptr);
  ASSERT_EQ(AIPool::instance->AIList.size(), 5u);
  const auto& locks = plane_smothfollow::instance->curAIList;
  ASSERT_EQ(locks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(locks[i].get(), AIPool::instance->AIList[i].get());
}

// A new fighter takes its pool index before its set-up refreshes its health bar, so the bar of
// the unit at index 0 keeps what it showed.
TEST_F(HudFeedTest, ANewFighterRefreshesItsOwnHealthBar) {
  AIController* first = AIPool::instance->AIList[0].get();
  first->GetDamage(490, 10, -1, true);
  UIController* ui = UIController::instance;
  ASSERT_NE(ui, nullptr);
  EXPECT_NEAR(ui->hplist[0]->fillAmount, 0.5f, 0.01f);
  AIPool::instance->init_aiplane(0, 1, Att(150, 1, 1, 800, 10), nullptr);
  ASSERT_EQ(AIPool::instance->AIList.size(), 6u);
  EXPECT_NEAR(ui->hplist[0]->fillAmount, 0.5f, 0.01f);
  EXPECT_EQ(ui->hplist[5]->fillAmount, 1.0f);
}

}  // namespace
}  // namespace forcestest
