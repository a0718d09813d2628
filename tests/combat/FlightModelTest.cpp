/*
 * Flies the pivot a few frames at a time and compares its speed, lift, attitude, range limit,
 * landings and HUD text, then the stick and tilt input, with values worked out by hand. A test
 * poses the pivot with Place, writes the button flags or the static stick axis, runs Frames and
 * reads the result. Cases within a test share one pivot, so whatever a case does not write carries
 * over from the case before.
 */
#include <gtest/gtest.h>

#include "battle/BattleHUD.h"
#include "battle/UIController.h"
#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/groundtrigger.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "foundation/GamePlayerprefs.h"
#include "tests/combat/FlightFixture.h"

using engine::Vector2;
using engine::Vector3;
using flighttest::FlightTest;

namespace {

// The limits follow from the fixture's tuning: the floor for braking in the air is 0.8 x 100 = 80,
// and without buttons the speed holds between 100 and 150. So 160 loses one step of 30 / 60 and
// reads 159.5.
struct SpeedCase {
  const char* name;
  bool airfield;
  bool acc;
  bool dec;
  float speed;
  float expected;  // after one frame
};

}  // namespace

TEST_F(FlightTest, SpeedRuleOnTheGroundAndInTheAir) {
  const SpeedCase cases[] = {
      {"ground accelerate", true, true, false, 50.0f, 50.5f},
      {"ground accelerate at top speed", true, true, false, 200.0f, 200.0f},
      {"ground rolls out", true, false, false, 50.0f, 49.5f},
      {"ground rolls out to exactly 0", true, false, false, 0.3f, 0.0f},
      {"ground decelerate is rolling out", true, false, true, 50.0f, 49.5f},
      {"air accelerate", false, true, false, 120.0f, 120.5f},
      {"air accelerate at top speed", false, true, false, 200.0f, 200.0f},
      {"air decelerate", false, false, true, 120.0f, 119.5f},
      {"air decelerate stops at 0.8 take-off", false, false, true, 80.0f, 80.0f},
      {"air decelerate just above the floor", false, false, true, 81.0f, 80.5f},
      {"air below take-off recovers", false, false, false, 90.0f, 90.5f},
      {"air cruise band holds", false, false, false, 120.0f, 120.0f},
      {"air above the cruise cap falls", false, false, false, 160.0f, 159.5f},
      {"air both buttons", false, true, true, 120.0f, 120.0f},
  };
  for (const SpeedCase& c : cases) {
    Place({0.0f, c.airfield ? 20.0f : 1000.0f, 0.0f}, c.speed, c.airfield);
    pivot->accflagstate = c.acc;
    pivot->decflagstate = c.dec;
    Frames(1);
    EXPECT_NEAR(pivot->speed, c.expected, 1e-4f) << c.name;
  }
}

// Lift is the speed already updated in this frame minus the take-off speed of 100. With throttle
// on the ground 120 becomes 120.5 and gives 20.5; high up 90 recovers to 90.5 and gives -9.5. A
// surplus of 20 still lifts at height 150 but gives 0 at 300.
TEST_F(FlightTest, LiftFollowsSpeedAndHeight) {
  struct Case {
    const char* name;
    bool airfield;
    bool acc;
    float height;
    float speed;
    float expected;
  } cases[] = {
      {"ground without throttle", true, false, 20.0f, 120.0f, 0.0f},
      {"ground above take-off speed", true, true, 20.0f, 120.0f, 20.5f},
      {"ground below take-off speed keeps it", true, true, 20.0f, 90.0f, 7.0f},
      {"low air climbs away", false, false, 150.0f, 120.0f, 20.0f},
      {"high air holds", false, false, 300.0f, 120.0f, 0.0f},
      {"high air sinks below take-off", false, false, 300.0f, 90.0f, -9.5f},
  };
  for (const Case& c : cases) {
    Place({0.0f, c.height, 0.0f}, c.speed, c.airfield);
    pivot->transform()->SetRotation(engine::Quaternion::identity());
    pivot->accflagstate = c.acc;
    // Differs from every lift the rule computes in this table, so reading 7 afterwards shows that
    // the frame left the lift alone.
    pivot->uplift = 7.0f;
    Frames(1);
    EXPECT_NEAR(pivot->uplift, c.expected, 1e-4f) << c.name;
    // It moved up by the previous frame's lift.
    EXPECT_NEAR(pivot->transform()->position().y, c.height + 7.0f / 60.0f / 5.0f, 1e-3f) << c.name;
  }
}

// The threshold is 0.75 x 100 = 75. Below take-off speed in the air a frame adds 0.5, so the two
// trials end at 74.5 and 76.5, on either side of it whether speed is read before or after that
// step.
TEST_F(FlightTest, PitchWaitsForThreeQuartersOfTakeOffSpeed) {
  Joystick::joystickAxis = {0.0f, -1.0f};
  Place({0.0f, 1000.0f, 0.0f}, 74.0f, false);
  Frames(1);
  EXPECT_NEAR(pivot->transform()->eulerAngles().x, 0.0f, 1e-3f);
  Place({0.0f, 1000.0f, 0.0f}, 76.0f, false);
  Frames(1);
  // Nose up by 100 degrees per second.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, pivot->transform()->eulerAngles().x), -100.0f / 60.0f, 1e-3f);
  Joystick::joystickAxis = {0.0f, 1.0f};
  pivot->transform()->SetRotation(engine::Quaternion::identity());
  Frames(3);
  // Nose down is damped: 0.8 of the rate while level, less once the nose points down (the
  // damping lags a frame behind the attitude it is read from).
  const float first = 0.8f * 100.0f / 60.0f;
  // The first frame's 1.333 degrees take 0.0133 off the factor: 0.7867 x 100 / 60 is 1.311, and
  // the three steps add up to about 3.978 degrees.
  const float third = (0.8f - first / 100.0f) * 100.0f / 60.0f;
  EXPECT_NEAR(pivot->transform()->eulerAngles().x, 2.0f * first + third, 1e-3f);
}

// A levelling step is 0.66 x 100 / 60 = 1.1 degrees, so a bank of 30 goes to 28.9 and 330 to
// 331.1. In the roll-out case the stick's 0.833 is damped to 0.283 and the 1.1 comes on top,
// giving 28.617.
TEST_F(FlightTest, SelfLevellingAndRollOutByBankAngle) {
  struct Case {
    const char* name;
    float bank;
    float roll;
    float presetSoft;  // rightleftsoft left by earlier frames
    float expected;
  } cases[] = {
      {"banked left levels", 30.0f, 0.0f, 0.0f, 30.0f - 0.66f * 100.0f / 60.0f},
      {"banked right levels", 330.0f, 0.0f, 0.0f, 330.0f + 0.66f * 100.0f / 60.0f},
      {"steep left keeps the earlier factor", 100.0f, 0.0f, 0.0f, 100.0f},
      {"inverted does not level", 150.0f, 0.0f, 0.0f, 150.0f},
      {"tiny bank is the dead zone", 0.2f, 0.0f, 0.0f, 0.2f},
      // Stick right against a left bank: the bank step damped by the factor, plus the assist.
      {"roll-out assist", 30.0f, 0.5f, -0.66f,
       30.0f - 0.5f * 100.0f / 60.0f * (1.0f - 0.66f) - 0.66f * 100.0f / 60.0f},
  };
  for (const Case& c : cases) {
    Place({0.0f, 1000.0f, 0.0f}, 120.0f, false);
    pivot->transform()->SetRotation(engine::Quaternion::identity());
    pivot->bodypoint->SetLocalEulerAngles({0.0f, 0.0f, c.bank});
    // Without this the steep case would take over the factor left by the right bank before it and
    // level instead of holding at 100.
    pivot->rightleftsoft = c.presetSoft;
    pivot->rightleftsoftabs = engine::Mathf::Abs(c.presetSoft);
    pivot->diveblocker = 0.0f;
    Joystick::joystickAxis = {c.roll, 0.0f};
    pivot->rotateCurve = engine::AnimationCurve::Linear(-1.0f, 0.0f, 1.0f, 0.0f);  // no turn
    Frames(1);
    EXPECT_NEAR(pivot->bodypoint->localEulerAngles().z, c.expected, 2e-3f) << c.name;
  }
}

TEST_F(FlightTest, LeavingTheAreaWarnsAndReturnsAfterTenSeconds) {
  UIController* hud = BattleHUD::Build();
  struct Case {
    float startHeight;
    // The limit of 100 is inclusive here: starts at 50 and 100 return at 650 and 700, while 150 is
    // kept. A respawn through reset_pos uses another raise and excludes 100.
    float raise;
  } cases[] = {{50.0f, 600.0f}, {100.0f, 600.0f}, {150.0f, 0.0f}};
  for (const Case& c : cases) {
    pivot->init_posrot(PosRot{{0.0f, c.startHeight, 0.0f}, {0.0f, 0.0f, 0.0f}});
    pivot->isoutrange = false;
    // This is 100 units beyond the range. At exactly take-off speed the lift works out at 0, so
    // the height read at the end is the one the return gave.
    Place({8100.0f, 1000.0f, 0.0f}, pivot->TakeoffSpeed, false);
    Frames(1);
    EXPECT_TRUE(pivot->isoutrange);
    EXPECT_EQ(hud->hitinfo_label->text, "You fly out of melee range, please return back!");
    EXPECT_TRUE(hud->hitinfo_anim->enabled);  // fading in
    // With the first frame this makes 599, or 9.98 s; the next 3 make 602, or 10.03 s. The margin
    // keeps rounding in the summed frame times from deciding the result.
    Frames(598);                              // 598 frames outside: not yet 10 s
    EXPECT_GT(pivot->transform()->position().x, 8000.0f);
    Frames(3);
    EXPECT_FALSE(pivot->isoutrange);
    EXPECT_TRUE(hud->IsInvoking("hitdis"));  // fades out a second later
    EXPECT_NEAR(pivot->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(pivot->transform()->position().y, c.startHeight + c.raise, 1e-3f) << c.startHeight;
  }

  // Back inside before 10 s: only the warning clears.
  Place({0.0f, 4100.0f, 0.0f}, pivot->TakeoffSpeed, false);
  Frames(1);
  EXPECT_TRUE(pivot->isoutrange);
  pivot->transform()->SetPosition({0.0f, 3000.0f, 0.0f});
  Frames(1);
  EXPECT_FALSE(pivot->isoutrange);
  EXPECT_NEAR(pivot->transform()->position().y, 3000.0f, 0.1f);
}

// The limit is exclusive: 99 becomes 399, but 100 stays. Position, isdied and the airfield flag
// are spoiled first so that the checks prove the reset, which must take effect within the call
// because no frame runs.
TEST_F(FlightTest, RespawnRaisesALowStartBy300) {
  for (float h : {50.0f, 99.0f, 100.0f, 500.0f}) {
    pivot->init_posrot(PosRot{{10.0f, h, 20.0f}, {0.0f, 90.0f, 0.0f}});
    pivot->transform()->SetPosition({999.0f, 999.0f, 999.0f});
    groundtrigger::triggered = true;
    pivot->isdied = true;
    pivot->reset_pos();
    EXPECT_NEAR(pivot->transform()->position().y, h < 100.0f ? h + 300.0f : h, 1e-3f) << h;
    EXPECT_NEAR(pivot->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(pivot->isdied);
    EXPECT_FALSE(groundtrigger::triggered);
  }
}

TEST_F(FlightTest, OneLandingIsCountedPerTakeOff) {
  engine::PlayerPrefs::DeleteKey("item_achi17");
  GamePlayerprefs* store = engine::GameObject::Create("GamePlayerprefs")->AddComponent<GamePlayerprefs>();
  const int& landings = store->ds_item_achi[17];
  Place({0.0f, 20.0f, 0.0f}, 0.0f, true);
  Frames(5);
  EXPECT_EQ(landings, 0);  // standing at the start is no landing
  Place({0.0f, 150.0f, 0.0f}, 120.0f, false);
  Frames(1);
  EXPECT_FALSE(pivot->island);
  // A roll-out step is 0.5, so this speed reaches exactly 0 in one frame. The remaining frames
  // check that standing still is not counted again.
  Place({0.0f, 20.0f, 0.0f}, 0.5f, true);
  Frames(10);
  EXPECT_TRUE(pivot->island);
  EXPECT_EQ(landings, 1);
  Place({0.0f, 90.0f, 0.0f}, 120.0f, false);  // a hop below 100 is no take-off
  Frames(1);
  Place({0.0f, 20.0f, 0.0f}, 0.5f, true);
  Frames(1);
  EXPECT_EQ(landings, 1);
  Place({0.0f, 150.0f, 0.0f}, 120.0f, false);
  Frames(1);
  Place({0.0f, 20.0f, 0.0f}, 0.5f, true);
  Frames(1);
  EXPECT_EQ(landings, 2);
}

TEST_F(FlightTest, HudSpeedDropsWhileRolling) {
  UIController* hud = BattleHUD::Build();
  Frames(1);  // the HUD's stick has let go
  // Set after the HUD's first frame, whose stick release would clear it. A speed of 100 holds
  // without buttons, so the label shows the effect of the roll.
  Joystick::joystickAxis = {1.0f, 0.0f};
  Place({0.0f, 1000.0f, 0.0f}, 100.0f, false);
  pivot->speed = 100.0f;
  Frames(1);
  EXPECT_EQ(hud->speedlabel->text, "780kph");
}

// The tier must be set before initinfo, which then ignores the numbers passed in. Each argument
// differs from the value expected in its field, so no check can pass by accident.
TEST_F(FlightTest, LowestTierFliesFixedNumbers) {
  GlobalInf::currentQuality = Quality::Worst;
  pivot->initinfo(ctl_att{90, 130, 170, 22, 55, 42, 90});
  EXPECT_EQ(pivot->Maxspeed, 180.0f);
  EXPECT_EQ(pivot->TakeoffSpeed, 120.0f);
  EXPECT_EQ(pivot->Maxspeedlimit, 160.0f);
  EXPECT_EQ(pivot->accSpeed, 25.0f);
  EXPECT_EQ(pivot->rotation_base_x, 30.0f);
  EXPECT_EQ(pivot->rotation_base_y, 30.0f);
  EXPECT_EQ(pivot->body_rotation_z, 70.0f);
}

// The stick at the bottom-left of a 1280 x 720 screen (1.5 pixels per UI unit), its touch
// area over the whole screen, its base 120 units wide (radius 60).
class StickTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    engine::GameObject* go = engine::GameObject::Create("Joystick", root->transform());
    // Inactive until its parts are assigned, so that the stick does not start up with null
    // widgets.
    go->SetActive(false);
    go->transform()->SetLocalPosition({-1280.0f / 3.0f, -240.0f, 0.0f});
    stick = go->AddComponent<Joystick>();
    stick->allstick = go->AddComponent<engine::Widget>();
    stick->joyStickAreaBtn = Child("area", go, {1280.0f / 1.5f, 480.0f});
    stick->outsideCircle = Child("base", go, {120.0f, 120.0f});
    stick->insideCircle = Child("knob", go, {56.0f, 56.0f});
    stick->gravityCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    go->SetActive(true);
  }
  static engine::Widget* Child(const char* name, engine::GameObject* parent, Vector2 size) {
    auto* w = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Widget>();
    w->SetDimensions(size.x, size.y);
    return w;
  }
  // Presses at `at` pixels, then drags by `drag` pixels; the stick target after the drag.
  Vector2 Drag(Vector2 at, Vector2 drag) {
    engine::Input::PushTouch(0, engine::TouchPhase::Began, at);
    Frames(1);
    engine::Input::PushTouch(0, engine::TouchPhase::Moved, at + drag);
    Frames(1);
    return Joystick::joystickend;
  }
  void Lift(Vector2 at) {
    engine::Input::PushTouch(0, engine::TouchPhase::Ended, at);
    Frames(1);
  }

  Joystick* stick = nullptr;
};

// Drags are in pixels: 45 / 1.5 = 30 units, and 30 / 60 gives 0.5. 180 pixels are 120 units and
// clamp to length 1, which leaves 0.7071 per axis on the diagonal. Screen up comes out as negative
// y unless inverted.
TEST_F(StickTest, ClampsInvertsAndReleases) {
  EXPECT_EQ(stick->radius, 60);
  EXPECT_EQ(stick->sqrRadius, 3600);
  struct Case {
    const char* name;
    Vector2 drag;  // pixels
    bool invert;
    Vector2 expected;
  } cases[] = {
      {"half right", {45.0f, 0.0f}, false, {0.5f, 0.0f}},
      {"beyond the rim clamps", {180.0f, 0.0f}, false, {1.0f, 0.0f}},
      {"up raises the nose", {0.0f, 45.0f}, false, {0.0f, -0.5f}},
      {"up inverted lowers it", {0.0f, 45.0f}, true, {0.0f, 0.5f}},
      {"diagonal clamps to the circle", {180.0f, 180.0f}, false, {0.70710678f, -0.70710678f}},
      {"still finger", {0.0f, 0.0f}, false, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    GlobalInf::isinverty = c.invert;
    // Far from the stick's rest position: the stick floats to the finger.
    const Vector2 end = Drag({900.0f, 600.0f}, c.drag);
    EXPECT_NEAR(end.x, c.expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(end.y, c.expected.y, 1e-4f) << c.name;
    // The axis eases towards the target and covers a sixth of the way in the one frame since the
    // drag, so 0.5 reads 0.0833.
    EXPECT_NEAR(Joystick::joystickAxis.x, c.expected.x / 6.0f, 1e-4f) << c.name;
    EXPECT_EQ(stick->allstick->alpha(), 1.0f);
    Lift(Vector2(900.0f, 600.0f) + c.drag);
    EXPECT_EQ(Joystick::joystickAxis, Vector2());
    EXPECT_EQ(Joystick::joystickend, Vector2());
    EXPECT_EQ(stick->allstick->alpha(), 0.3f);
    EXPECT_NEAR(stick->insideCircle->transform()->localPosition().x, 1280.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(stick->insideCircle->transform()->localPosition().y, 240.0f, 1e-3f);
  }
}

// Tilt is crossed over: the device's y gives x (pitch) and its x gives y (turn). Turn is 4 times
// the reading, so 0.02 gives 0.08 and is dropped. Pitch is 6 times the distance from -0.6, so
// -0.59 gives 0.06. The last case would reach 3.6 and 2 and is held at 1.
TEST_F(StickTest, TiltHasADeadZoneOnTurnOnly) {
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::GRAVITY;
  GlobalInf::isinverty = true;  // not applied to tilt
  struct Case {
    Vector3 a;
    Vector2 expected;
  } cases[] = {
      {{0.02f, -0.6f, -1.0f}, {0.0f, 0.0f}},     // 0.08: dead
      {{0.03f, -0.6f, -1.0f}, {0.0f, 0.12f}},    // 0.12: live
      {{-0.02f, -0.59f, -1.0f}, {0.06f, 0.0f}},  // pitch has no dead zone
      {{0.5f, 0.0f, -1.0f}, {1.0f, 1.0f}},       // the curve clamps
  };
  for (const Case& c : cases) {
    engine::Input::SetAcceleration(c.a);
    Frames(1);
    EXPECT_NEAR(stick->gravityend.x, c.expected.x, 1e-4f) << c.a.x << " " << c.a.y;
    EXPECT_NEAR(stick->gravityend.y, c.expected.y, 1e-4f) << c.a.x << " " << c.a.y;
  }
}
