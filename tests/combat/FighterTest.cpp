/*
 * Flies a fighter made from the F4 template through whole frames and checks how its parts work
 * together: guns, missiles, decoys, damage, crash, respawn, kill counts, lead aim and desktop
 * controls. Input goes in as flags, direct calls or pushed keys and touches. Results are read from
 * the pool lists, the fighter's fields and the BattleHooks callbacks, which the cases replace with
 * small counters. The two cases about the template table need no flight, so they start and stop
 * the engine themselves.
 */
#include <gtest/gtest.h>

#include "combat/BattleHooks.h"
#include "combat/CamMove.h"
#include "combat/DesktopControls.h"
#include "combat/EffectPool.h"
#include "combat/HealthController.h"
#include "combat/PlayerFighters.h"
#include "combat/bulletpool.h"
#include "combat/checkcollider.h"
#include "combat/groundtrigger.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "tests/combat/FlightFixture.h"

using engine::GameObject;
using engine::Vector3;
using flighttest::FlightTest;

namespace {

// Makes an object that is already inactive when the component is added, which is the state of a
// ready copy waiting in a pool.
template <class T>
T* Inactive(const char* name, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  return go->AddComponent<T>();
}

}  // namespace

// The F4 in the air at height 1000, with pools of 10 bullets, 6 missiles and the given effects.
class FighterTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    bullets = GameObject::Create("bulletpool")->AddComponent<bulletpool>();
    // Two frames make 0.033 s, which is short of the interval, and three make 0.05 s.
    bullets->intervaltime = 0.04f;  // a shot every third frame
    for (int i = 0; i < 10; ++i)
      bullets->disablelist.emplace_back(Inactive<bulletmove>("b", bullets->transform()));
    missiles = GameObject::Create("missilepool")->AddComponent<missilepool>();
    for (int i = 0; i < 6; ++i)
      missiles->disablelist.emplace_back(Inactive<missilemove>("m", missiles->transform()));
    effects = GameObject::Create("EffectPool")->AddComponent<EffectPool>();
    // Only these two kinds get a template, each stored in the pool's slot for its kind. The ready
    // lists stay empty, so an explosion that is later found in one must have been returned there.
    for (EFFECTTYPE kind : {EFFECTTYPE::diedexplosion, EFFECTTYPE::lowhpsmoke}) {
      auto* e = Inactive<Effectobj>("effect", effects->transform());
      e->cureffecttype = kind;
      e->limitedtime = 1.0f;  // shorter than the fighter's 4 s: a timed start would return it early
      (kind == EFFECTTYPE::diedexplosion ? effects->dieexplosion : effects->lowhpsmoke) = e->gameObject();
    }
    // The templates have to be registered before the Load below can find the F4.
    PlayerFighters::RegisterTemplates();
    GlobalInf::CurPlayerAtt = PlayerAtt{};
    // The cases count on these numbers: 1000 health is less than the 2000 damage they deal, and 40
    // and 300 come back as the hitDamage of a bullet and a missile.
    GlobalInf::CurPlayerAtt.curheal = {1000, 20};
    GlobalInf::CurPlayerAtt.curweapon.machgun = 40;
    GlobalInf::CurPlayerAtt.curweapon.machgun_pen = 20;
    GlobalInf::CurPlayerAtt.curweapon.missile_duo = 300;
    fighter = engine::Instantiate(engine::Resources::Load("Player/F4"))->GetComponent<plane_smothfollow>();
    fighter->init_plane();
    pivot->init_posrot(PosRot{{0.0f, 1000.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    groundtrigger::triggered = false;
    Frames(1);
  }
  void TearDown() override {
    // This static would outlive the fighter, so it is cleared before the fixture takes the engine
    // down.
    plane_smothfollow::instance = nullptr;
    FlightTest::TearDown();
  }

  bulletpool* bullets = nullptr;
  missilepool* missiles = nullptr;
  EffectPool* effects = nullptr;
  plane_smothfollow* fighter = nullptr;
};

TEST_F(FighterTest, GunFiresThroughTheGateAndAlternatesMuzzles) {
  int counted = 0;
  BattleHooks::showbulletnum = [&](int kind) { counted += kind == 1; };
  fighter->machinespeed = 0.0f;  // bullets stay where they were launched
  fighter->machinegunFlag = true;
  std::vector<bool> leftSide;
  // Twelve frames at one shot in three give four shots.
  for (int frame = 0; frame < 12; ++frame) {
    const size_t before = bullets->enablelist.size();
    const bool sideBefore = fighter->isleftfire;
    Frames(1);
    // An unchanged list means that no bullet left in this frame. The muzzle side may flip only
    // with a real shot, or the left and right order would break.
    if (bullets->enablelist.size() == before) {
      EXPECT_EQ(fighter->isleftfire, sideBefore) << "a closed gate keeps the side";
      continue;
    }
    bulletmove* b = bullets->enablelist.back();
    // In the body's own space a negative x is the left side, whichever way the fighter is heading.
    const Vector3 local = fighter->plane_body->InverseTransformPoint(b->transform()->position());
    leftSide.push_back(local.x < 0.0f);
    EXPECT_TRUE(b->isshot);
    EXPECT_EQ(b->hitDamage, 40);
    EXPECT_EQ(b->parent, -1);
  }
  EXPECT_EQ(leftSide, (std::vector<bool>{true, false, true, false}));
  // The hook is called with kind 1 once per bullet, so the ammunition count matches the shots.
  EXPECT_EQ(counted, 4);
}

TEST_F(FighterTest, SalvoFliesAtMostAsManyMissilesAsAreLeft) {
  int left = 2;
  // The two hooks play the missile stock: one reports what is left and the other takes one off for
  // each missile launched, so the fighter sees its own launches.
  BattleHooks::cur_missile = [&] { return left; };
  BattleHooks::showbulletnum = [&](int kind) { left -= kind == 2; };
  std::vector<AIController*> units;
  for (float x : {-300.0f, 300.0f, -200.0f}) {
    GameObject* go = GameObject::Create("enemy");
    go->transform()->SetPosition({x, 1000.0f, 800.0f});
    units.push_back(go->AddComponent<AIController>());
    // Three locks against a stock of two: the salvo is the smaller number, and the first two units
    // in list order get the missiles.
    fighter->curAIList.emplace_back(units.back());
  }
  fighter->guidedmissileFlag = true;
  // The flag stays set for three frames and still gives a single salvo, since a launch needs a new
  // press.
  Frames(3);  // held: one salvo
  ASSERT_EQ(missiles->enablelist.size(), 2u);
  missilemove* first = missiles->enablelist[0];
  missilemove* second = missiles->enablelist[1];
  EXPECT_EQ(first->targetAI.get(), units[0]);
  EXPECT_EQ(second->targetAI.get(), units[1]);
  EXPECT_EQ(first->hitDamage, 300);
  EXPECT_LT(fighter->plane_body->InverseTransformPoint(first->transform()->position()).x, 0.0f);
  EXPECT_GT(fighter->plane_body->InverseTransformPoint(second->transform()->position()).x, 0.0f);

  // No locks: one untargeted missile per press, alternating sides.
  fighter->curAIList.clear();
  left = 5;
  const bool side = fighter->isleftfire;
  for (int press = 0; press < 2; ++press) {
    // One frame with the flag down makes the next one count as a new press.
    fighter->guidedmissileFlag = false;
    Frames(1);
    fighter->guidedmissileFlag = true;
    Frames(1);
  }
  ASSERT_EQ(missiles->enablelist.size(), 4u);
  EXPECT_EQ(missiles->enablelist[2]->targetAI.get(), nullptr);
  // Two launches flip the side twice, so it ends where it began, and the stock goes from 5 to 3.
  EXPECT_EQ(fighter->isleftfire, side);
  EXPECT_EQ(left, 3);
}

TEST_F(FighterTest, DecoysWithAnEmptyPoolStillBreakEveryLock) {
  int decoysSpent = 0;
  BattleHooks::showbulletnum = [&](int kind) { decoysSpent += kind == 4; };
  std::vector<missilemove*> incoming;
  for (int i = 0; i < 2; ++i) {
    auto* m = GameObject::Create("enemy missile")->AddComponent<missilemove>();
    m->ishaveaim = true;
    m->targetTra = fighter->transform();
    // This puts the missile on the fighter's list of incoming missiles, which is how the decoy
    // call finds the locks it has to break.
    fighter->addaimMissile(m);
    incoming.push_back(m);
  }
  // The fixture supplies no decoys, so none is launched and kind 4 is never reported. Breaking the
  // locks must not depend on a launch: the list is emptied and both missiles lose their target.
  fighter->youdaodanfire();
  EXPECT_EQ(decoysSpent, 0);
  EXPECT_TRUE(fighter->curMissileAimlist.empty());
  for (missilemove* m : incoming) {
    EXPECT_FALSE(m->ishaveaim);
    EXPECT_EQ(m->targetTra.get(), nullptr);
  }
}

TEST_F(FighterTest, ShotDownFreezesTheCameraAndOffersTheRevive) {
  int revives = 0, killer = 0;
  BattleHooks::enable_reliveui = [&] { ++revives; };
  BattleHooks::aipool_check_fightinfo = [&](AI_TYPE, int ai, int) { killer = ai; };
  // The damage is twice the health, which stops at 0 instead of going to -1000. The 3 is handed on
  // to the fight info hook as the killer.
  fighter->getdamage(2000, 0, 3, true);
  EXPECT_TRUE(fighter->isdied);
  EXPECT_EQ(fighter->PlayerHealth->CurrentHP, 0);
  EXPECT_EQ(killer, 3);
  EXPECT_EQ(revives, 1);
  // This flag on the camera is what makes its diedmove do nothing, so the view stays frozen after
  // a shot-down.
  EXPECT_TRUE(fighter->cam_move->isdied);
  Frames(30);
  EXPECT_FALSE(fighter->cam_move->diedflag);  // no fly-away
  // The explosion is on without the pool's timer, and goes back to the pool once.
  ASSERT_TRUE(fighter->explosionobj);
  EXPECT_FALSE(fighter->explosionobj->isshow);
  // Ten seconds is well past the fighter's own 4 s. One entry in the ready list shows that the
  // explosion was returned, and not twice.
  Frames(60 * 10);
  EXPECT_EQ(effects->dieexplosion_disablelist.size(), 1u);
  EXPECT_FALSE(fighter->plane_body->gameObject()->activeSelf());
}

TEST_F(FighterTest, NoReviveOfferInTheFirstBattleOrAChallenge) {
  int revives = 0;
  BattleHooks::enable_reliveui = [&] { ++revives; };
  GlobalInf::gamefirst = true;
  fighter->getdamage(2000, 0, 3, true);
  // The fighter has to be alive again for the second hit to count as a death.
  fighter->Reset_posrot();
  // The first battle flag is cleared before the challenge mode is set, so each condition has to
  // hold back the offer on its own.
  GlobalInf::gamefirst = false;
  GlobalInf::gamemode = TASKMODE::chanllenge;
  fighter->getdamage(2000, 0, 3, true);
  EXPECT_EQ(revives, 0);
  // Both deaths are counted, so the zero above comes from the held back offer and not from a hit
  // that was ignored.
  EXPECT_EQ(fighter->fightinfo->diednum, 2);
}

TEST_F(FighterTest, CrashRemovesAllHealthAndFliesTheCameraAway) {
  // The armour shows that a crash takes all health regardless of it.
  fighter->PlayerHealth->ArmorVal = 500;
  // The position and heading are read before the crash, because the explosion is expected 10
  // behind the place where the fighter was then.
  const Vector3 rig = fighter->transform()->position();
  const Vector3 forward = fighter->transform()->forward();
  fighter->crashcollision();
  EXPECT_TRUE(fighter->isdied);
  EXPECT_EQ(fighter->PlayerHealth->CurrentHP, 0);
  ASSERT_TRUE(fighter->explosionobj);
  EXPECT_NEAR(Vector3::Distance(fighter->explosionobj->transform()->position(), rig - forward * 10.0f), 0.0f,
              1e-3f);
  Frames(1);
  // Unlike a shot-down, a crash leaves the camera free to start its fly-away.
  EXPECT_TRUE(fighter->cam_move->diedflag);
}

TEST_F(FighterTest, RespawnPutsEverythingBack) {
  int stopped = 0, hp = -1;
  BattleHooks::stopshake = [&] { ++stopped; };
  // The hook keeps the last value reported. The 1000 expected below must therefore come from the
  // respawn, after the health fell to 0.
  BattleHooks::change_playerHP = [&](int current, int, bool) { hp = current; };
  fighter->getdamage(2000, 0, 3, true);
  // Five seconds is longer than the explosion lasts, so the respawn here comes after it has ended.
  Frames(300);
  fighter->Reset_posrot();
  EXPECT_FALSE(fighter->isdied);
  EXPECT_EQ(hp, 1000);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(fighter->cam_move->isdied);
  EXPECT_TRUE(fighter->plane_body->gameObject()->activeSelf());
  EXPECT_FALSE(fighter->explosionobj);
  EXPECT_NEAR(pivot->transform()->position().y, 1000.0f, 1e-3f);  // a high start is not raised
}

TEST_F(FighterTest, KillStreakCountsFightersOnly) {
  for (int i = 0; i < 3; ++i) fighter->change_fightinfo(AI_TYPE::aiplane);
  fighter->getdamage(2000, 0, 3, true);
  fighter->Reset_posrot();
  // The streak starts again after a death: four fighters in the second life give 4, not 7, and the
  // ship and the boss add nothing to it. The plane total still runs across both lives, 3 + 4 = 7,
  // and the boss is counted under killnum_build.
  for (int i = 0; i < 4; ++i) fighter->change_fightinfo(AI_TYPE::aiplane);
  fighter->change_fightinfo(AI_TYPE::aiship);
  fighter->change_fightinfo(AI_TYPE::aiboss);
  fighter->getdamage(2000, 0, 3, true);
  EXPECT_EQ(fighter->contikill, 4);
  EXPECT_EQ(fighter->fightinfo->killnum_plane, 7);
  EXPECT_EQ(fighter->fightinfo->killnum_ship, 1);
  EXPECT_EQ(fighter->fightinfo->killnum_build, 1);
}

TEST_F(FighterTest, LeadAimFallsBackToTheBody) {
  const Vector3 body = fighter->plane_body->position();
  pivot->speed = 0.5f;  // slower than 1
  EXPECT_EQ(fighter->playerAim(body + Vector3(0.0f, 0.0f, 500.0f), 300.0f), body);
  pivot->speed = 300.0f;  // as fast as the shot: no finite root
  EXPECT_EQ(fighter->playerAim(body + Vector3(0.0f, 0.0f, 500.0f), 300.0f), body);
  pivot->speed = 300.0f;  // a slower shot from behind: both roots negative
  // The shot is 500 behind and 200 per second slower than the fighter, so it could only have met
  // it in the past.
  EXPECT_EQ(fighter->playerAim(body - Vector3(0.0f, 0.0f, 500.0f), 100.0f), body);
  pivot->speed = 100.0f;  // a fast shot from ahead meets the fighter further along
  // Fighter and shot close at 100 + 900 = 1000 per second over a distance of 1000. They meet after
  // one second, when the fighter is 100 further along.
  const Vector3 aim = fighter->playerAim(body + Vector3(0.0f, 0.0f, 1000.0f), 900.0f);
  EXPECT_TRUE(fighter->isaim);
  EXPECT_NEAR(aim.z - body.z, 100.0f, 1.0f);
}

TEST(PlayerFighters, BadPlaneIndexOrMissingTemplateFallsBackToTheFirst) {
  engine::Engine::Init(1);
  PlayerFighters::RegisterTemplates();
  {
    // This replaces the template of plane 3 with an object that loads but has no fighter
    // component. Create then falls back to plane 0 and reports the index it really used.
    engine::Resources::Register("Player/Mirage2000", [] { return GameObject::Create("not a fighter"); });
    engine::LogCapture log;
    int used = -1;
    plane_smothfollow* f = PlayerFighters::Create(3, used);
    EXPECT_EQ(used, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name(), "F4");
    EXPECT_TRUE(log.Contains("The template \"Player/Mirage2000\" gives no fighter"));
    PlayerFighters::RegisterTemplates();
  }
  // -1 and 10 are the first values outside the range on either side, and 9 below is the last one
  // that is accepted unchanged.
  for (int bad : {-1, 10, 42}) {
    engine::LogCapture log;
    EXPECT_EQ(PlayerFighters::Resolve(bad), 0);
    EXPECT_TRUE(log.Contains("Plane index " + std::to_string(bad) + " is outside 0..9")) << bad;
  }
  EXPECT_EQ(PlayerFighters::Resolve(9), 9);
  engine::Engine::Shutdown();
}

TEST(PlayerFighters, TenTemplatesRiseWithTheirTier) {
  engine::Engine::Init(1);
  PlayerFighters::RegisterTemplates();
  for (int i = 0; i < PlayerFighters::kCount; ++i) {
    GameObject* go = engine::Instantiate(engine::Resources::Load("Player/" + PlayerFighters::playernames[i]));
    auto* f = go->GetComponent<plane_smothfollow>();
    ASSERT_NE(f, nullptr) << i;
    // The flight code reaches its cameras, health and muzzles through these references, so a
    // template that lacks one has to fail here.
    EXPECT_TRUE(f->mainCam && f->nearCam && f->cam_move && f->PlayerHealth) << i;
    EXPECT_TRUE(f->left_fire && f->right_fire && f->left_missile && f->right_missile && f->left_jet) << i;
    EXPECT_NE(go->GetComponentInChildren<groundtrigger>(), nullptr) << i;
    EXPECT_NE(go->GetComponentInChildren<checkcollider>(), nullptr) << i;
    EXPECT_EQ(f->plane_body->gameObject()->tag, "Player");
  }
  // Each tier (two fighters) is faster and turns harder than the one below.
  auto tier = [](int t, int32_t ctl_att::*field) {
    return PlayerFighters::playerCtlatt[2 * t].*field + PlayerFighters::playerCtlatt[2 * t + 1].*field;
  };
  for (int t = 1; t < PlayerFighters::kCount / 2; ++t) {
    EXPECT_GT(tier(t, &ctl_att::maxspeed), tier(t - 1, &ctl_att::maxspeed)) << t;
    EXPECT_GT(tier(t, &ctl_att::maxspeedlimit), tier(t - 1, &ctl_att::maxspeedlimit)) << t;
    EXPECT_GT(tier(t, &ctl_att::accspeed), tier(t - 1, &ctl_att::accspeed)) << t;
    EXPECT_GT(tier(t, &ctl_att::rotatey), tier(t - 1, &ctl_att::rotatey)) << t;
  }
  engine::Engine::Shutdown();
}

TEST_F(FighterTest, DesktopKeysAndThrottleButtonsHoldTheFlags) {
  DesktopControls* controls = DesktopControls::Build();
  // The stick is looked up only after Build has run.
  const Joystick* stick = GameObject::FindObjectOfType<Joystick>();
  engine::Input::PushKey(engine::KeyCode::W, true);
  engine::Input::PushKey(engine::KeyCode::K, true);
  Frames(1);
  EXPECT_TRUE(pivot->accflagstate);
  EXPECT_TRUE(fighter->accflag);
  EXPECT_TRUE(fighter->singlemissileFlag);
  engine::Input::PushKey(engine::KeyCode::W, false);
  engine::Input::PushKey(engine::KeyCode::K, false);
  // The keys hold the flags rather than toggle them, so a release has to clear the throttle again.
  Frames(1);
  EXPECT_FALSE(pivot->accflagstate);
  // The decelerate button, held with a finger.
  GameObject* dec = GameObject::Find("UI Root/decbtn");
  ASSERT_NE(dec, nullptr);
  // The touch needs a screen point, so the button's place under the UI root is converted first.
  const engine::Vector2 at =
      engine::UIRoot::UIToScreen({dec->transform()->localPosition().x, dec->transform()->localPosition().y});
  engine::Input::PushTouch(3, engine::TouchPhase::Began, at);
  Frames(2);
  EXPECT_TRUE(controls->decButton);
  EXPECT_TRUE(pivot->decflagstate);
  EXPECT_FALSE(stick->isPressed);  // the button lies above the stick's area
  engine::Input::PushTouch(3, engine::TouchPhase::Ended, at);
  Frames(2);
  EXPECT_FALSE(pivot->decflagstate);
}

// With tilt control on the desktop the keys tilt a device lying flat: at rest it flies level.
TEST_F(FighterTest, DesktopTiltAtRestFliesLevel) {
  // The control type is chosen before Build, so the controls start out in tilt mode.
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::GRAVITY;
  DesktopControls::Build();
  const Joystick* stick = GameObject::FindObjectOfType<Joystick>();
  Frames(30);
  EXPECT_EQ(stick->gravityend, engine::Vector2());
  EXPECT_EQ(Joystick::gravityAxis, engine::Vector2());
  engine::Input::PushKey(engine::KeyCode::D, true);
  Frames(30);
  // The D key tilts about one axis only: y grows while x stays at exactly 0.
  EXPECT_GT(stick->gravityend.y, 0.5f);  // banks and turns right
  EXPECT_EQ(stick->gravityend.x, 0.0f);
  engine::Input::PushKey(engine::KeyCode::D, false);
  // The control type is a static, so button control is put back for later cases.
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
}
