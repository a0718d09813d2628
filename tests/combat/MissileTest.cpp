/*
 * Flies missiles from the fixture's pools and checks their speed, steering and locks. Launch puts
 * a pooled missile at the origin facing +Z and fires it, so the target's position decides what
 * happens next; the tests then step frames and look at the result. A lock is kept at two ends, the
 * missile's ishaveaim flag and the target's list of missiles, and both must be cleared together.
 */
#include <functional>
#include <string>
#include <vector>

#include "combat/HealthController.h"
#include "combat/ai/AI_plane.h"
#include "combat/plane_smothfollow.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class MissileTest : public CombatTest {
 protected:
  missilemove* Launch(bool playerSide, float speed, AIController* target = nullptr) {
    missilemove* m = playerSide ? missiles->GetMissile() : npcmissiles->GetMissile();
    m->transform()->SetPosition(Vector3::zero());
    m->transform()->SetRotation(Quaternion::identity());
    m->isplayerbullet = playerSide;
    // Set before shot, since the target's list is expected to hold the missile as soon as Launch
    // returns.
    m->targetAI = target;
    m->shot(600, 20, -1, speed);
    return m;
  }
  AI_plane* Fighter(Vector3 pos) {
    GameObject* go = Target("AIPlane", pos);
    AI_plane* unit = go->AddComponent<AI_plane>();
    unit->bodyself = go;
    return unit;
  }
};

TEST_F(MissileTest, ReachesTopSpeedAfterAboutFourPointSevenSeconds) {
  missilemove* m = Launch(true, 0.0f);
  // Long enough that the lifetime cannot end the climb; the 1000-frame bound below stops the loop
  // if the speed never gets to 400.
  m->limitedtime = 100;
  int frames = 0;
  while (m->movespeed < 400.0f && frames < 1000) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 4.67f, 0.05f);
  EXPECT_NEAR(m->accspeed, 90.0f, 0.7f);
}

TEST_F(MissileTest, LetsGoOnOvershoot) {
  AI_plane* unit = Fighter(Vector3(0, 0, -200));  // behind the missile
  missilemove* m = Launch(true, 100.0f, unit);
  ASSERT_TRUE(m->ishaveaim);
  ASSERT_EQ(unit->curaimmissilelist.size(), 1u);
  EXPECT_TRUE(unit->ismissileaim);
  Frames(1);
  EXPECT_FALSE(m->ishaveaim);
  EXPECT_EQ(m->targetAI.get(), nullptr);
  EXPECT_TRUE(unit->curaimmissilelist.empty());
  const Vector3 forward = m->transform()->forward();
  Frames(10);
  EXPECT_NEAR(Vector3::Dot(forward, m->transform()->forward()), 1.0f, 1e-5f);  // flies straight
}

TEST_F(MissileTest, HomesOnAWarshipWithoutALockEntry) {
  GameObject* unit = GameObject::Create("ship");
  auto* ship = unit->AddComponent<AIController>();
  ship->ai_type = AI_TYPE::aiship;
  // At 45 degrees to the launch heading: forward.x starts at 0 and would be about 0.71 when
  // pointing straight at the ship, so above 0.5 means more than 30 degrees of turn.
  unit->transform()->SetPosition(Vector3(300, 0, 300));
  missilemove* m = Launch(true, 100.0f, ship);
  EXPECT_FALSE(m->ishaveaim);
  EXPECT_TRUE(ship->curaimmissilelist.empty());
  Frames(20);
  EXPECT_GT(m->transform()->forward().x, 0.5f);  // turned toward it
}

// The lock leaves the target's list on every way a missile can end or let go.
TEST_F(MissileTest, LockBookkeeping) {
  // act must bring the missile to its end or make it drop the target. At 150 units a hit falls
  // within 60 frames; at 5000 the lifetime runs out first, and the run goes 2 frames past it.
  struct Case {
    std::string name;
    bool playerSide;
    float distance;
    std::function<void(missilemove*)> act;
  };
  const std::vector<Case> cases = {
      {"unit: hit", true, 150.0f, [](missilemove*) { RunFrames(60); }},
      {"unit: lifetime", true, 5000.0f, [](missilemove* m) { RunFrames(60 * m->limitedtime + 2); }},
      {"player: hit", false, 150.0f, [](missilemove*) { RunFrames(60); }},
      {"player: lifetime", false, 5000.0f, [](missilemove* m) { RunFrames(60 * m->limitedtime + 2); }},
      {"player: let go", false, 150.0f,
       [](missilemove* m) {
         // Facing away puts the target behind the missile, so the next frame must drop it as on an
         // overshoot.
         m->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
         RunFrames(1);
       }},
      {"player: decoy", false, 150.0f,
       [](missilemove* m) {
         // The fighter's decoy clears target and flag together and empties its list.
         m->targetTra = nullptr;
         m->ishaveaim = false;
         plane_smothfollow::instance->curMissileAimlist.clear();
         RunFrames(60);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called SetUp and will call TearDown after the body, so tearing
    // down first keeps the calls paired and gives each case fresh pools.
    TearDown();
    SetUp();
    missilemove* m = nullptr;
    std::function<size_t()> locks;
    if (c.playerSide) {
      AI_plane* unit = Fighter(Vector3(0, 0, c.distance));
      m = Launch(true, 200.0f, unit);
      engine::Ref<AI_plane> ref = unit;
      locks = [ref] { return ref->curaimmissilelist.size(); };
    } else {
      GameObject* player = GameObject::Create("player");
      auto* fighter = player->AddComponent<plane_smothfollow>();
      fighter->PlayerHealth = player->AddComponent<HealthController>();
      fighter->init_plane();
      // Health far above the 600 passed to shot, so that the hit case tests the missile's end and
      // not the fighter's death.
      fighter->PlayerHealth->set_heal({100000, 0});
      Target("Player", Vector3(0, 0, c.distance), player->transform());
      m = Launch(false, 200.0f);
      m->targetTra = player->transform()->GetChild(0);
      locks = [] { return plane_smothfollow::instance->curMissileAimlist.size(); };
    }
    ASSERT_EQ(locks(), 1u);
    c.act(m);
    EXPECT_EQ(locks(), 0u);
    EXPECT_FALSE(m->ishaveaim);
  }
}

}  // namespace
}  // namespace combattest
