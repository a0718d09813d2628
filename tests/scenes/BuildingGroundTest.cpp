#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "combat/CombatTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "foundation/DataController.h"
#include "tests/combat/ShippedStore.h"

namespace {

const std::array<const char*, 3> kIslands{"Island/bigisland_single", "Island/qundao_single",
                                          "Island/island_double"};

// The height of the first solid surface below a point (far below when there is none).
float GroundBelow(engine::Vector3 at) {
  engine::RaycastHit hit;
  return engine::Physics::Raycast(at + engine::Vector3(0, 2000, 0), engine::Vector3::down(), hit)
             ? hit.point.y
             : -999.0f;
}

// Every building of the shipped campaign stands on its island's ground: a ray down through
// its pose meets the terrain at the pose's height (not buried in a hill, not over the sea).
TEST(BuildingGround, EveryCampaignBuildingStandsOnTheGround) {
  DataController store;
  combattest::ReadShippedStore(store);
  int checked = 0;
  int bad = 0;
  for (size_t lv = 0; lv < store.DataLevel.size(); ++lv) {
    const GameLevel& level = store.DataLevel[lv];
    if (level.island < 0) continue;
    engine::Engine::Init(1);
    CombatTemplates::Register();
    engine::Instantiate(engine::Resources::Load(kIslands[static_cast<size_t>(level.island)]));
    engine::Physics::SyncTransforms();
    for (int stepindex : level.gamestepid) {
      const GameStep& step = store.DataStep[static_cast<size_t>(stepindex)];
      for (const auto* groups : {&step.enemy_id_num, &step.fri_id_num}) {
        for (const NPC_ID_num& g : *groups) {
          if (store.DataNPC[static_cast<size_t>(g.ID)].npctype != 2) continue;
          for (const PosRot& p : g.pos_rot) {
            if (p.pos.y < 5.0f) continue;  // sea buildings float
            ++checked;
            const float ground = GroundBelow(p.pos);
            if (std::fabs(ground - p.pos.y) > 3.0f) {
              ++bad;
              ADD_FAILURE() << "level " << lv << " step " << step.ID << " building at " << p.pos.x << " "
                            << p.pos.y << " " << p.pos.z << ": ground at " << ground;
            }
          }
        }
      }
    }
    engine::Engine::Shutdown();
  }
  EXPECT_EQ(bad, 0) << "of " << checked;
  EXPECT_GT(checked, 100);
}

// The land maps of defend the base (difficulties 0 and 2) stand their buildings on the ground.
TEST(BuildingGround, DefendTheBaseLandBuildingsStandOnTheGround) {
  DataController store;
  combattest::ReadShippedStore(store);
  int checked = 0;
  for (int mode : {0, 2}) {
    const GameChaInfo& map = store.dtbdata[static_cast<size_t>(mode)].gcinfo;
    ASSERT_GE(map.island, 0);
    engine::Engine::Init(1);
    CombatTemplates::Register();
    engine::Instantiate(engine::Resources::Load(kIslands[static_cast<size_t>(map.island)]));
    engine::Physics::SyncTransforms();
    for (const auto* groups : {&store.DataBuild_AI, &store.DataBuild_Fri}) {
      for (const NPC_ID_num& g : *groups) {
        for (const PosRot& p : g.pos_rot) {
          ++checked;
          EXPECT_NEAR(GroundBelow(p.pos), p.pos.y, 3.0f)
              << "difficulty " << mode << " kind " << g.ID << " at " << p.pos.x << " " << p.pos.z;
        }
      }
    }
    engine::Engine::Shutdown();
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
