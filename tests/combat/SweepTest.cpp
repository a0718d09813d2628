#include <vector>

#include "combat/BulletController.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::Vector3;

class SweepTest : public CombatTest {};

// Steps shorter than one unit are merged until the covered path reaches one unit.
TEST_F(SweepTest, ShortStepsMerge) {
  struct Step {
    float z;         // position after the step
    bool cast;       // a ray was cast
    float previous;  // previousPosition.z afterwards
  };
  const std::vector<Step> steps = {
      {0.4f, false, 0.0f}, {0.8f, false, 0.0f}, {1.2f, true, 1.2f}, {1.5f, false, 1.2f}, {3.0f, true, 3.0f},
  };
  Vector3 previous, dir;
  float dis = 0.0f;
  engine::RaycastHit hit;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.z);
    BulletController::SweepStep(Vector3(0, 0, s.z), previous, dir, dis, 1.0f, engine::Physics::AllLayers,
                                hit);
    EXPECT_NEAR(previous.z, s.previous, 1e-6f);
    if (s.cast) {
      EXPECT_NEAR(dir.z, 1.0f, 1e-6f);
    }
  }
}

// A slow bullet (0.5 units per physics step) still finds a thin wall inside a merged path.
TEST_F(SweepTest, SlowBulletHitsThinWall) {
  engine::GameObject* wall = Target("Terrain", Vector3(0, 0, 10));
  wall->GetComponent<engine::BoxCollider>()->size = Vector3(20, 20, 0.1f);
  bulletmove* b = bullets->GetplayerBullet();
  b->transform()->SetPosition(Vector3::zero());
  b->movespeed = 25.0f;
  b->shot(1, 1, -1, false);
  Frames(60);
  EXPECT_FALSE(b->isshot);
  EXPECT_EQ(InUse(EFFECTTYPE::bulletterrain), 1u);
  EXPECT_NEAR(effects->terrainsmoke_enablelist[0]->transform()->position().z, 9.95f, 1e-3f);
}

}  // namespace
}  // namespace combattest
