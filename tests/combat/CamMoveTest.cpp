#include <gtest/gtest.h>

#include "combat/CamMove.h"
#include "combat/Joystick.h"
#include "engine/math/Mathf.h"
#include "tests/combat/FlightFixture.h"

using engine::GameObject;
using engine::Vector3;
using flighttest::FlightTest;

// A body at the origin and a camera pivot with the camera 20 behind and 5 above.
class CamMoveTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    body = GameObject::Create("body")->transform();
    GameObject* pivotObject = GameObject::Create("CamMove");
    pivotObject->SetActive(false);
    cam = pivotObject->AddComponent<CamMove>();
    cam->body = body;
    cam->camtra = GameObject::Create("camera", pivotObject->transform())->transform();
    cam->camtra->SetLocalPosition({0.0f, 5.0f, -20.0f});
    cam->angleX = 6.0f;
    cam->angleY = 8.0f;
    cam->rotate_xdiss = 2.0f;
    pivotObject->SetActive(true);
    groundtrigger::triggered = false;
    Frames(1);
  }
  // Runs until the fly-away clock has passed `t` seconds.
  void RunTo(float t) {
    while (cam->movetime < t - 1e-4f) Frames(1);
  }

  engine::Transform* body = nullptr;
  CamMove* cam = nullptr;
};

TEST_F(CamMoveTest, LagsAgainstTheStickExceptOnTheAirfield) {
  Joystick::joystickAxis = {1.0f, -1.0f};
  Frames(1);
  const float k = 2.0f / 60.0f;
  EXPECT_NEAR(cam->angle_cury, -8.0f * k, 1e-4f);
  EXPECT_NEAR(cam->angle_curx, 6.0f * k, 1e-4f);
  groundtrigger::triggered = true;
  const Vector3 before = cam->transform()->localEulerAngles();
  Frames(10);
  EXPECT_EQ(cam->transform()->localEulerAngles(), before);
}

TEST_F(CamMoveTest, FlyAwayPhases) {
  body->SetEulerAngles({0.0f, 0.0f, -30.0f});  // banked right: the right wing is down
  const Vector3 start = cam->camtra->position();
  cam->diedmove();
  EXPECT_EQ(cam->rotatespeed, 20.0f);
  const Vector3 side = cam->forwardtemp;
  EXPECT_NEAR(side.x, 1.0f, 1e-4f);
  const Vector3 goal = body->position() + Vector3::up() * 30.0f + side * 50.0f;
  // Straight toward the goal, 1/1.5 of the way per second.
  RunTo(0.7f);
  EXPECT_NEAR(Vector3::Distance(cam->camtra->position(), start + (goal - start) * (cam->movetime / 1.5f)),
              0.0f, 1e-3f);
  RunTo(1.4f);
  const Vector3 at14 = cam->camtra->position();
  EXPECT_NEAR(Vector3::Distance(at14, start + (goal - start) * (14.0f / 15.0f)), 0.0f, 0.5f);
  // Then sideways along its own right axis at 20 per second, level, looking at the body.
  RunTo(3.0f);
  const Vector3 at3 = cam->camtra->position();
  EXPECT_NEAR(Vector3::Distance(at3, at14), 20.0f * 1.6f, 1.0f);
  EXPECT_NEAR(at3.y, at14.y, 1e-2f);
  RunTo(5.0f);
  const Vector3 at5 = cam->camtra->position();
  RunTo(4.5f);
  Frames(30);
  EXPECT_EQ(cam->camtra->position(), at5);  // after 4 s it stays
  const Vector3 look = (body->position() - at5).normalized();
  EXPECT_GT(Vector3::Dot(cam->camtra->forward(), look), 0.999f);
  // A second start does nothing until the reset.
  const float t = cam->movetime;
  cam->diedmove();
  EXPECT_GE(cam->movetime, t);
  cam->reset();
  EXPECT_FALSE(cam->isdied);
  EXPECT_FALSE(cam->diedflag);
  EXPECT_EQ(cam->camtra->localPosition(), Vector3(0.0f, 5.0f, -20.0f));
}

TEST_F(CamMoveTest, BankedLeftDriftsTheOtherWay) {
  body->SetEulerAngles({0.0f, 0.0f, 30.0f});
  cam->diedmove();
  EXPECT_EQ(cam->rotatespeed, -20.0f);
  EXPECT_NEAR(cam->forwardtemp.x, -1.0f, 1e-4f);
}

TEST_F(CamMoveTest, NoFlyAwayWhileShotDown) {
  cam->isdied = true;  // the fighter froze it
  cam->diedmove();
  EXPECT_FALSE(cam->diedflag);
}
