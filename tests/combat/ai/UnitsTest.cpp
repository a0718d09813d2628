#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "combat/HealthController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/BuildingAIController.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/FriendPool.h"
#include "combat/ai/ShipController.h"
#include "combat/ai/UnitTemplates.h"
#include "combat/ai/WeaponFight.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

Attribute Att(int speed, int hp, int def = 0) {
  Attribute a;
  a.maxspeed = speed;
  a.curweapon = {20, 20, 200, 20, true};
  a.curhealatt = {hp, def};
  return a;
}

class UnitsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    UnitTemplates::Register();
    npcbullets->intervaltime = 0.0f;
    npcmissiles->intervaltime = 0.0f;
    bullets->intervaltime = 0.0f;
    GlobalInf::centerpoint = Vector3::zero();
    GlobalInf::gamefirst = false;
    GlobalInf::gameover = false;
  }
  template <class U>
  static U* Spawn(const char* path, Vector3 pos, Quaternion rot = Quaternion::identity()) {
    GameObject* go = engine::Instantiate(engine::Resources::Load(path));
    go->transform()->SetPosition(pos);
    go->transform()->SetRotation(rot);
    return go->GetComponent<U>();
  }
  // An enemy fighter flying +Z at speed, armed.
  static AI_plane* Enemy(Vector3 pos, int speed = 150) {
    AI_plane* p = Spawn<AI_plane>("Planes/F22_AI", pos);
    p->init_plane();
    p->init_info(Att(speed, 1000));
    return p;
  }
  static GameObject* Point(Vector3 pos, Quaternion rot = Quaternion::identity()) {
    GameObject* go = GameObject::Create("point");
    go->transform()->SetPosition(pos);
    go->transform()->SetRotation(rot);
    return go;
  }
};

// Where a gun must aim to meet a unit at the origin flying +Z.
TEST_F(UnitsTest, LeadAim) {
  AIController* unit = GameObject::Create("unit")->AddComponent<AIController>();
  struct Case {
    const char* name;
    float speed, bullet;
    Vector3 shooter;
    Vector3 want;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {"stationary", 0.0f, 900.0f, {0, 0, 1000}, {0, 0, 0}},
      {"slower than 1", 0.5f, 900.0f, {0, 0, 1000}, {0, 0, 0}},
      {"head-on", 100.0f, 900.0f, {0, 0, 1000}, {0, 0, 100}},
      {"chased", 100.0f, 900.0f, {0, 0, -1000}, {0, 0, 125}},
      {"uncatchable", 100.0f, 50.0f, {0, 0, -1000}, {0, 0, 0}},
      {"non-finite", 100.0f, nan, {0, 0, 1000}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit->AIspeed = c.speed;
    const Vector3 aim = unit->CalcAimPos(c.shooter, c.bullet);
    EXPECT_NEAR(aim.x, c.want.x, 0.01f);
    EXPECT_NEAR(aim.z, c.want.z, 0.05f);
  }
  // The player's lead point: a unit slower than 10 is aimed at directly.
  unit->playertra = Point({0, 0, 1000})->transform();
  unit->playerbulletspeed = 900.0f;
  unit->AIspeed = 5.0f;
  EXPECT_EQ(unit->CalcAim(), Vector3::zero());
  EXPECT_TRUE(unit->isaim);
  unit->AIspeed = 100.0f;
  EXPECT_NEAR(unit->CalcAim().z, 100.0f, 0.05f);
}

// Enemy units attack a nearer friendly unit eight times in ten (four in ten in a free-for-all
// among enemies), the player otherwise, and nothing once the battle is over.
TEST_F(UnitsTest, TargetChoiceRolls) {
  FriendPool* friends = GameObject::Create("FriendPool")->AddComponent<FriendPool>();
  AIPool* enemies = GameObject::Create("AIPool")->AddComponent<AIPool>();
  Fri_plane* wingman = Spawn<Fri_plane>("Planes/F22_Fri", {0, 800, 100});
  friends->friendlist.emplace_back(wingman);
  AI_plane* other = Enemy({0, 800, 120});
  other->TypeIndex = 1;
  AI_plane* asker = Enemy({0, 800, 0});
  enemies->AIList = {asker, other};
  engine::Random::InitState(11);
  int atPlayer = 0;
  for (int i = 0; i < 200; ++i) {
    asker->findTarget();
    if (!asker->targetFri) ++atPlayer;
  }
  EXPECT_GT(atPlayer, 20);
  EXPECT_LT(atPlayer, 60);
  GlobalInf::isInternalInjury = true;
  atPlayer = 0;
  for (int i = 0; i < 200; ++i) {
    asker->findTarget();
    if (!asker->targetAI) ++atPlayer;
  }
  EXPECT_GT(atPlayer, 100);
  EXPECT_LT(atPlayer, 140);
  GlobalInf::isInternalInjury = false;
  GlobalInf::gameover = true;
  asker->findTarget();
  EXPECT_FALSE(asker->targetTrans);
  wingman->findTarget();
  EXPECT_FALSE(wingman->targetTra);
  GlobalInf::gameover = false;
}

// A target that died or went back to its pool between two frames is dropped, and the pilot
// chooses again; a mount stops firing at it.
TEST_F(UnitsTest, DeadTargetsAreLetGo) {
  Fri_plane* wingman = Spawn<Fri_plane>("Planes/F22_Fri", {0, 1000, 600});
  wingman->init_plane();
  wingman->init_info(Att(0, 100));
  wingman->enabled = false;
  AI_plane* p = Enemy({0, 1000, 0});
  p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // turning toward it, not firing yet
  p->AIspeed = 0.0f;
  p->CurAIState = AIPLANESTATE::fight;
  p->targetFri = wingman;
  p->targetTrans = wingman->transform();
  WeaponFight* gun = GameObject::Create("gun")->AddComponent<WeaponFight>();
  gun->fighttarget = wingman->transform();
  gun->target_fri = wingman;
  Frames(1);
  EXPECT_GT(gun->curbulletnum, 0);
  wingman->Setdied();
  const int fired = gun->curbulletnum;
  Frames(1);
  EXPECT_FALSE(p->targetFri);
  EXPECT_NE(p->targetTrans.get(), wingman->transform());
  EXPECT_EQ(gun->curbulletnum, fired);
  EXPECT_FALSE(gun->isfight);
}

TEST_F(UnitsTest, PilotStates) {
  struct Case {
    const char* name;
    AIPLANESTATE from;
    Vector3 fighter, target;
    AIPLANESTATE want;
  };
  // Fight distance 1500.
  const std::vector<Case> cases = {
      {"flyto, target far", AIPLANESTATE::flyto, {0, 1000, 0}, {0, 1000, 3000}, AIPLANESTATE::flyto},
      {"flyto, target near", AIPLANESTATE::flyto, {0, 1000, 0}, {0, 1000, 1000}, AIPLANESTATE::fight},
      {"flyto, low", AIPLANESTATE::flyto, {0, 300, 0}, {0, 1000, 3000}, AIPLANESTATE::avoid},
      {"flyto, target out of the area",
       AIPLANESTATE::flyto,
       {0, 1000, 0},
       {0, 1000, 4500},
       AIPLANESTATE::avoid},
      {"fight, target very near", AIPLANESTATE::fight, {0, 1000, 0}, {0, 1000, 200}, AIPLANESTATE::avoid},
      {"fight, target in range", AIPLANESTATE::fight, {0, 1000, 0}, {0, 1000, 800}, AIPLANESTATE::fight},
      {"avoid, target beyond 1.2 range",
       AIPLANESTATE::avoid,
       {0, 1000, 0},
       {0, 1000, 2000},
       AIPLANESTATE::fight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AI_plane* p = Enemy(c.fighter);
    p->CurAIState = c.from;
    p->targetTrans = Point(c.target)->transform();
    Frames(1);
    EXPECT_EQ(p->CurAIState, c.want);
    engine::Object::Destroy(p->gameObject());
  }
  // A fighter armed in the first battle guides the player.
  GlobalInf::gamefirst = true;
  EXPECT_EQ(Enemy({0, 1000, 0})->CurAIState, AIPLANESTATE::guide);
  GlobalInf::gamefirst = false;
}

// Inside the 10-degree cone: 11 bullets on 11 frames from alternating muzzles, and one missile
// from more than 100 behind; out of the cone and back a new run.
TEST_F(UnitsTest, GunBurstAndOneMissilePerRun) {
  AI_plane* p = Enemy({0, 1000, 0});
  p->AIspeed = 0.0f;
  p->CurAIState = AIPLANESTATE::fight;
  p->targetTrans = Point({0, 1000, 800})->transform();
  std::vector<float> sides;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    if (p->curbullet && p->curbullet->isshot && p->curbullet->shotouttime == 0.0f) {
      sides.push_back(p->transform()->InverseTransformPoint(p->curbullet->transform()->position()).x);
      p->curbullet = nullptr;
    }
    p->AIspeed = 0.0f;
  }
  ASSERT_EQ(sides.size(), 11u);
  for (size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(sides[i] < 0.0f, i % 2 == 1) << i;
  EXPECT_EQ(p->bulletnum, 11);
  EXPECT_EQ(npcmissiles->enablelist.size(), 1u);  // the target faces away: the fighter is behind it
  // Out of the cone the run ends; back in, a new burst and a new missile.
  p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Frames(1);
  EXPECT_EQ(p->bulletnum, 0);
  EXPECT_FALSE(p->haveshotmissile);
  p->transform()->SetRotation(Quaternion::identity());
  p->AIspeed = 0.0f;
  Frames(1);
  EXPECT_EQ(p->bulletnum, 1);
  EXPECT_EQ(npcmissiles->enablelist.size(), 2u);
  // Head-on (the fighter ahead of the target): guns only.
  AI_plane* q = Enemy({0, 1000, 5000});
  q->AIspeed = 0.0f;
  q->CurAIState = AIPLANESTATE::fight;
  q->targetTrans = Point({0, 1000, 5800}, Quaternion::Euler(0, 180, 0))->transform();
  Frames(5);
  EXPECT_FALSE(q->haveshotmissile);
}

// One roll per lock: a dropped decoy breaks every lock at once, the walk over the list stops
// there, and the next decoy waits 60 s.
TEST_F(UnitsTest, DecoysAndTheirCoolDown) {
  for (uint32_t seed = 1; seed < 60; ++seed) {
    engine::Random::InitState(seed);
    AI_plane* p = Enemy({0, 1000, 0});
    std::vector<missilemove*> locked;
    for (int i = 0; i < 3; ++i) {
      npcmissiles->haveshot = false;
      missilemove* m = npcmissiles->GetMissile();
      ASSERT_NE(m, nullptr);
      m->transform()->SetPosition({0, 1000, -50.0f - 10.0f * static_cast<float>(i)});
      m->targetAI = p;
      m->ishaveaim = true;
      p->addmissile(m);
      locked.push_back(m);
    }
    p->ismissileaim = true;
    p->youdaodanFire();
    EXPECT_FALSE(p->ismissileaim);
    if (!p->ishaveyoudaodan) {
      EXPECT_EQ(p->curaimmissilelist.size(), 3u);  // a failed roll keeps the locks
      for (missilemove* m : locked) npcmissiles->RecycleMissile(m);
      engine::Object::Destroy(p->gameObject());
      Frames(1);
      continue;
    }
    EXPECT_TRUE(p->curaimmissilelist.empty());
    for (missilemove* m : locked) {
      EXPECT_FALSE(m->ishaveaim);
      EXPECT_FALSE(m->targetAI);
    }
    // A new lock during the cool-down gets no roll; 60 s later it does.
    p->curaimmissilelist.emplace_back(locked[0]);
    p->ismissileaim = true;
    p->timeofyoudao = 59.0f;
    p->youdaodanFire();
    EXPECT_TRUE(p->ismissileaim);
    engine::Time::deltaTime = 1.5f;
    p->youdaodanFire();
    EXPECT_FALSE(p->ishaveyoudaodan);
    return;
  }
  FAIL() << "no seed dropped a decoy";
}

// A carrier launches a free fighter of its side every 1.5 s.
TEST_F(UnitsTest, CarrierLaunchesEveryOneAndAHalfSeconds) {
  AIPool* pool = GameObject::Create("AIPool")->AddComponent<AIPool>();
  pool->planeParent = GameObject::Create("planes")->transform();
  pool->init_aiplane(0, 3, Att(150, 500), nullptr);
  pool->DisableAllAI();
  ShipController* carrier = Spawn<ShipController>("Ships/mujian_AI", {0, 0, 0});
  carrier->init_info(Att(0, 5000));
  carrier->canFight = false;
  auto active = [&] {
    int n = 0;
    for (const auto& u : pool->AIList) n += u->gameObject()->activeSelf() && u->ai_type == AI_TYPE::aiplane;
    return n;
  };
  Frames(85);  // 1.42 s
  EXPECT_EQ(active(), 0);
  Frames(10);  // 1.58 s
  EXPECT_EQ(active(), 1);
  EXPECT_TRUE(static_cast<AI_plane*>(pool->AIList[0].get())->istakeoff);
  Frames(90);
  EXPECT_EQ(active(), 2);
  Frames(90);
  EXPECT_EQ(active(), 3);
}

// A launcher fires only at a target more than 10 above it, between 10 and 40 degrees up and
// more than 100 behind it; a gun fires 11 bullets and then waits 8 s.
TEST_F(UnitsTest, MountsElevationWindowAndCoolDowns) {
  struct Case {
    float elevation;
    bool fires;
  };
  for (const Case c : {Case{5.0f, false}, Case{20.0f, true}, Case{39.0f, true}, Case{45.0f, false}}) {
    SCOPED_TRACE(c.elevation);
    GameObject* go = GameObject::Create("launcher");
    WeaponFight* w = go->AddComponent<WeaponFight>();
    w->ismachinegun = false;
    const float r = 1000.0f;
    const float a = c.elevation * 0.017453292f;
    w->fighttarget = Point({0, r * std::sin(a), r * std::cos(a)})->transform();
    const size_t before = npcmissiles->enablelist.size();
    Frames(1);
    EXPECT_EQ(npcmissiles->enablelist.size() - before, c.fires ? 1u : 0u);
    EXPECT_EQ(w->isshot, c.fires);
    engine::Object::Destroy(go);
  }
  // In front of a target facing it: no missile.
  WeaponFight* front = GameObject::Create("launcher")->AddComponent<WeaponFight>();
  front->ismachinegun = false;
  front->fighttarget = Point({0, 300, 800}, Quaternion::Euler(0, 180, 0))->transform();
  Frames(1);
  EXPECT_FALSE(front->isshot);
  // A gun: a burst of 11, 8 s of silence, then the next burst; never at a target level with it.
  WeaponFight* gun = GameObject::Create("gun")->AddComponent<WeaponFight>();
  gun->fighttarget = Point({0, 300, 800})->transform();
  int fired = 0;
  for (int i = 0; i < 60; ++i) {
    const size_t before = npcbullets->enablelist.size();
    Frames(1);
    fired += npcbullets->enablelist.size() > before ? 1 : 0;
  }
  EXPECT_EQ(fired, 11);
  EXPECT_TRUE(gun->isshot);
  Frames(8 * 60 - 49 - 3);  // the cool-down began with the 11th bullet
  EXPECT_TRUE(gun->isshot);
  Frames(6);
  EXPECT_FALSE(gun->isshot);
  EXPECT_GT(gun->curbulletnum, 0);
  WeaponFight* level = GameObject::Create("gun")->AddComponent<WeaponFight>();
  level->fighttarget = Point({0, 5, 500})->transform();
  Frames(2);
  EXPECT_EQ(level->curbulletnum, 0);
}

// Death: the tally counts it, the unit falls and 5 s later its object goes back to the pool;
// re-armed it flies again with full health and keeps its tally.
TEST_F(UnitsTest, DeathRecyclingAndReArm) {
  AI_plane* p = Enemy({0, 1000, 0});
  p->Setdied();
  EXPECT_TRUE(p->isdie);
  EXPECT_EQ(p->fightinfo->diednum, 1);
  ASSERT_TRUE(p->explosionobj);
  Frames(4 * 60);
  EXPECT_TRUE(p->gameObject()->activeSelf());
  Frames(60 + 2);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_FALSE(p->explosionobj);
  p->gameObject()->SetActive(true);
  p->Reset_AI();
  EXPECT_FALSE(p->isdie);
  EXPECT_EQ(p->health_con->CurrentHP, p->health_con->MaxHP);
  p->Setdied();
  EXPECT_EQ(p->fightinfo->diednum, 2);
  // A warship is gone after about 3 s of sinking; a tower dies without explosion or sound.
  ShipController* ship = Spawn<ShipController>("Ships/smallship_AI", {0, 0, 500});
  ship->init_info(Att(0, 100));
  ship->Setdied();
  Frames(3 * 60 + 5);
  EXPECT_FALSE(ship->gameObject()->activeSelf());
  BuildingAIController* tower = Spawn<BuildingAIController>("Building/hgtw_AI", {0, 0, 900});
  tower->init_info(Att(0, 100));
  tower->Setdied();
  EXPECT_FALSE(tower->explosionobj);
}

// A player bullet on a warship's hull part hurts the warship by the damage rule; hits on a dead
// unit change nothing; low health brings the smoke once.
TEST_F(UnitsTest, DamageOnThePartThatWasHit) {
  ShipController* ship = Spawn<ShipController>("Ships/bigship_AI", {0, 0, 300});
  ship->init_info(Att(0, 1000, 20));
  ship->canFight = false;
  bulletmove* b = bullets->GetBullet();
  b->transform()->SetPosition({0, 5, 0});
  b->isplayerbullet = true;
  b->movespeed = 600.0f;
  b->endpos = {0, 5, 300};
  b->shot(40, 30, -1, true);
  Frames(40);
  EXPECT_EQ(ship->health_con->CurrentHP, 950);  // 40 + (30 - 20)^2 / 10
  ship->GetDamage(700, 20, -1, true);
  EXPECT_TRUE(ship->lowhpsmoke);
  Effectobj* smoke = ship->lowhpsmoke.get();
  ship->GetDamage(10, 20, -1, true);
  EXPECT_EQ(ship->lowhpsmoke.get(), smoke);
  ship->Setdied();
  const int diednum = ship->fightinfo->diednum;
  ship->GetDamage(100, 20, -1, true);
  EXPECT_EQ(ship->fightinfo->diednum, diednum);
}

}  // namespace
}  // namespace combattest
