/*
 * Fires a single bullet or missile from the origin at a tagged target 100 units ahead, runs the
 * frames it needs and checks three things: whether the target lost health, which effect pools are
 * in use and whether the shot went back to its pool. One table holds the expected result for each
 * tag and firing side, and the bullet and missile tests both walk through it. The remaining tests
 * cover free-for-all, a missing damage receiver, a camera looking away and shots that run out of
 * time.
 */
#include <string>
#include <vector>

#include "combat/HealthController.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/BuildingAIController.h"
#include "combat/ai/Fri_building.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/Fri_ship.h"
#include "combat/ai/ShipController.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::GameObject;
using engine::Vector3;

enum class Fx { none, water, terrain };

// The two are independent: water shows an effect without damage, a fighter takes damage without an
// effect, and a warship gets both from an opposing bullet.
struct Outcome {
  bool damage;
  Fx effect;  // bullets only; every missile hit explodes
};

struct TagCase {
  std::string tag;
  Outcome playerBullet, enemyBullet;
  bool playerMissile, enemyMissile;
};

// The side-by-tag table of the hit protocol.
const std::vector<TagCase> kTags = {
    {"water", {false, Fx::water}, {false, Fx::water}, false, false},
    {"Terrain", {false, Fx::terrain}, {false, Fx::terrain}, false, false},
    {"building", {false, Fx::terrain}, {false, Fx::terrain}, false, false},
    {"AIPlane", {true, Fx::none}, {false, Fx::none}, true, false},
    {"ship", {true, Fx::terrain}, {false, Fx::terrain}, true, false},
    {"buildingai", {true, Fx::terrain}, {false, Fx::none}, true, false},
    {"Player", {false, Fx::none}, {true, Fx::none}, false, true},
    {"friplane", {false, Fx::none}, {true, Fx::none}, false, true},
    {"friship", {false, Fx::none}, {true, Fx::terrain}, false, true},
    {"fribuilding", {false, Fx::none}, {true, Fx::terrain}, false, true},
    {"Untagged", {false, Fx::none}, {false, Fx::none}, false, false},
};

class HitProtocolTest : public CombatTest {
 protected:
  // Builds the target for the tag with its damage receiver; returns a counter of its hits.
  std::function<int()> MakeTarget(const std::string& tag, Vector3 pos) {
    // The player is created for every tag, not just its own, because an enemy missile without a
    // target locks on to it.
    GameObject* player = GameObject::Create("player");
    auto* fighter = player->AddComponent<plane_smothfollow>();
    auto* health = player->AddComponent<HealthController>();
    fighter->PlayerHealth = health;
    fighter->init_plane();
    health->set_heal({100000, 0});
    if (tag == "Player") {
      Target(tag, pos, player->transform());
      engine::Ref<HealthController> ref = health;
      return [ref] { return ref->CurrentHP < ref->MaxHP ? 1 : 0; };
    }
    // Fighters carry their controller on the tagged object itself. For the units below, the tagged
    // part is a child and the controller sits on its parent, so a hit has to find its way up.
    if (tag == "AIPlane") return Counter(Target(tag, pos)->AddComponent<AI_plane>());
    if (tag == "friplane") return Counter(Target(tag, pos)->AddComponent<Fri_plane>());
    GameObject* unit = GameObject::Create("unit");
    Target(tag, pos, unit->transform());
    if (tag == "ship") return Counter(unit->AddComponent<ShipController>());
    if (tag == "buildingai") return Counter(unit->AddComponent<BuildingAIController>());
    if (tag == "friship") return Counter(unit->AddComponent<Fri_ship>());
    if (tag == "fribuilding") return Counter(unit->AddComponent<Fri_building>());
    // Scenery and untagged objects have no health to lose, so the table must expect no damage for
    // them.
    return [] { return 0; };
  }
  // Counts whether the unit lost hit points (it stands still with plenty of them).
  template <class T>
  static std::function<int()> Counter(T* unit) {
    auto* health = unit->gameObject()->template AddComponent<HealthController>();
    health->set_heal({100000, 0});
    unit->health_con = health;
    // Switched off so that its own behaviour cannot move it out of the line of fire.
    unit->enabled = false;
    engine::Ref<HealthController> ref = health;
    // A unit destroyed during the test yields -1, which matches neither expected value and so
    // fails the check. Several hits still read as 1.
    return [ref] { return ref ? (ref->CurrentHP < ref->MaxHP ? 1 : 0) : -1; };
  }

  void FireBullet(bool playerSide) {
    bulletmove* b = playerSide ? bullets->GetBullet() : npcbullets->GetBullet();
    ASSERT_NE(b, nullptr);
    b->transform()->SetPosition(Vector3(0, 0, 0));
    b->isplayerbullet = playerSide;
    // At 60 frames per second this is 10 units a frame, so the target at 100 is reached after
    // about 10 of the 30 frames run.
    b->movespeed = 600.0f;
    b->endpos = Vector3(0, 0, 100);
    b->shot(40, 20, playerSide ? -1 : 3, playerSide);
  }
  void FireMissile(bool playerSide) {
    missilemove* m = playerSide ? missiles->GetMissile() : npcmissiles->GetMissile();
    ASSERT_NE(m, nullptr);
    m->transform()->SetPosition(Vector3(0, 0, 0));
    m->transform()->SetRotation(engine::Quaternion::identity());
    m->isplayerbullet = playerSide;
    m->shot(600, 20, playerSide ? -1 : 3, 300.0f);
  }
};

TEST_F(HitProtocolTest, BulletsBySideAndTag) {
  for (bool playerSide : {true, false}) {
    for (const TagCase& c : kTags) {
      SCOPED_TRACE(c.tag + (playerSide ? " player-side" : " enemy"));
      // Rebuilds the fixture for each row, so the pools start empty and the effect counts below
      // can be absolute. The last SetUp is matched by the TearDown that the test framework calls
      // itself.
      TearDown();
      SetUp();
      auto hits = MakeTarget(c.tag, Vector3(0, 0, 100));
      FireBullet(playerSide);
      Frames(30);
      const Outcome want = playerSide ? c.playerBullet : c.enemyBullet;
      EXPECT_EQ(hits(), want.damage ? 1 : 0);
      EXPECT_EQ(InUse(EFFECTTYPE::bulletwater), want.effect == Fx::water ? 1u : 0u);
      EXPECT_EQ(InUse(EFFECTTYPE::bulletterrain), want.effect == Fx::terrain ? 1u : 0u);
      // The bullet ended: back in its pool's free list, hidden.
      auto& pool = playerSide ? bullets->disablelist : npcbullets->disablelist;
      // Fatal on a mismatch, because the next lines index the first entry.
      ASSERT_EQ(pool.size(), 1u);
      EXPECT_FALSE(pool[0]->isshot);
      EXPECT_FALSE(pool[0]->gameObject()->activeSelf());
    }
  }
}

TEST_F(HitProtocolTest, MissilesBySideAndTag) {
  for (bool playerSide : {true, false}) {
    for (const TagCase& c : kTags) {
      SCOPED_TRACE(c.tag + (playerSide ? " player-side" : " enemy"));
      TearDown();
      SetUp();
      auto hits = MakeTarget(c.tag, Vector3(0, 0, 100));
      FireMissile(playerSide);
      Frames(30);
      EXPECT_EQ(hits(), (playerSide ? c.playerMissile : c.enemyMissile) ? 1 : 0);
      // Holds for every row: a missile explodes on whatever it hits, even where it does no damage.
      EXPECT_EQ(InUse(EFFECTTYPE::missileExplosion), 1u);
      EXPECT_EQ(InUse(EFFECTTYPE::bulletterrain) + InUse(EFFECTTYPE::bulletwater), 0u);
      // An enemy missile without a target locks on the player until it ends.
      EXPECT_TRUE(plane_smothfollow::instance->curMissileAimlist.empty());
    }
  }
}

TEST_F(HitProtocolTest, EnemyShotsHurtEnemyFightersOnlyInFreeForAll) {
  for (bool missile : {false, true}) {
    SCOPED_TRACE(missile ? "missile" : "bullet");
    TearDown();
    SetUp();
    // Set after SetUp, so that the rebuild cannot undo it. With the flag off, the table expects
    // the same enemy shots to leave an AIPlane unhurt.
    GlobalInf::isInternalInjury = true;
    auto hits = MakeTarget("AIPlane", Vector3(0, 0, 100));
    if (missile) {
      FireMissile(false);
    } else {
      FireBullet(false);
    }
    Frames(30);
    EXPECT_EQ(hits(), 1);
  }
}

// The parent has no ShipController to take the damage. The bullet must still show its impact and
// return to its pool.
TEST_F(HitProtocolTest, WarshipPartWithoutWarshipShowsEffectOnly) {
  GameObject* unit = GameObject::Create("wreck");
  Target("ship", Vector3(0, 0, 100), unit->transform());
  FireBullet(true);
  Frames(30);
  EXPECT_EQ(InUse(EFFECTTYPE::bulletterrain), 1u);
  EXPECT_EQ(bullets->disablelist.size(), 1u);
}

// Turned by 180 degrees, the camera looks along negative z while the impacts happen at positive z.
// Both shots still fly and hit; just their effects are left out.
TEST_F(HitProtocolTest, NoImpactEffectBehindTheCamera) {
  camera->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
  Target("water", Vector3(0, 0, 100));
  FireBullet(true);
  FireMissile(true);
  Frames(30);
  EXPECT_EQ(InUse(EFFECTTYPE::bulletwater), 0u);
  EXPECT_EQ(InUse(EFFECTTYPE::missileExplosion), 0u);
}

TEST_F(HitProtocolTest, TimedOutMissileExplodesOutOfView) {
  camera->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
  FireMissile(true);
  missilemove* m = missiles->enablelist[0].get();
  // The lifetime is in seconds, hence 60 frames for each, and 2 more absorb rounding in the summed
  // time. The pointer stays usable afterwards because an ended missile goes back to its pool.
  // Unlike an impact, this explosion appears even though the camera faces away.
  Frames(60 * m->limitedtime + 2);
  EXPECT_FALSE(m->isshot);
  EXPECT_EQ(InUse(EFFECTTYPE::missileExplosion), 1u);
  EXPECT_EQ(missiles->disablelist.size(), 1u);
}

// With no target in the way the bullet runs out its time. Unlike a missile it then disappears
// without an effect, but it must still go back to the free list.
TEST_F(HitProtocolTest, BulletLifetimeEndsWithoutEffect) {
  FireBullet(true);
  bulletmove* b = bullets->enablelist[0].get();
  Frames(60 * b->limitedtime + 2);
  EXPECT_FALSE(b->isshot);
  EXPECT_EQ(InUse(EFFECTTYPE::bulletwater) + InUse(EFFECTTYPE::bulletterrain), 0u);
  EXPECT_EQ(bullets->disablelist.size(), 1u);
}

}  // namespace
}  // namespace combattest
