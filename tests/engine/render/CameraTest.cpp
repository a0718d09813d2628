/*
 * Checks the camera's conversions between world, viewport and screen against hand-computed pixels,
 * against their own inverses and against the two matrices. Screen points carry the depth along the
 * view in z, which is what lets a pixel be turned back into a world point. The fixture pins the
 * screen to 1280 by 720, since the expected numbers depend on it. The last test covers how the
 * main camera is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/math/ExpectNear.h"

namespace engine::testing {
namespace {

// A callable comparison with this default tolerance; a third argument loosens it for one call.
constexpr ExpectNearVector ExpectNear{1e-3f};

class CameraTest : public EngineTest {
 protected:
  // The base set-up runs before an object is created, and the tag is what makes this camera a
  // candidate for Camera::main().
  void SetUp() override {
    EngineTest::SetUp();
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    camera_ = go->AddComponent<Camera>();
  }
  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, WorldToScreenInFrontAndBehind) {
  // Half the height seen at depth 10 with a 60 degree vertical field of view, the default this
  // test relies on: 10 * tan(30) is about 5.77, which must land on the top row, 720.
  const float edge = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
  ExpectNear(camera_->WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
  ExpectNear(camera_->WorldToScreenPoint({0, edge, 10}), {640, 720, 10});
  ExpectNear(camera_->WorldToScreenPoint({edge * 1280.0f / 720.0f, 0, 10}), {1280, 360, 10});
  // Behind: mirrored through the centre, negative depth.
  const Vector3 front = camera_->WorldToScreenPoint({-1, -2, 10});
  // The point is the front one negated; dividing by a negative depth cancels the signs, so x and y
  // agree.
  ExpectNear(camera_->WorldToScreenPoint({1, 2, -10}), {front.x, front.y, -10});
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenFromAMovedCamera) {
  camera_->transform()->SetPosition({5, 3, -2});
  camera_->transform()->SetRotation(Quaternion::Euler(10, 40, 0));
  camera_->fieldOfView = 45.0f;
  // The camera is both moved and turned, so an inverse that ignored either would miss; the errors
  // of two conversions add up, hence the wider tolerance.
  for (Vector3 p : {Vector3(5, 3, 20), Vector3(30, -4, 10), Vector3(0, 10, 50)}) {
    const Vector3 s = camera_->WorldToScreenPoint(p);
    ExpectNear(camera_->ScreenToWorldPoint(s), p, 1e-2f);
    const Vector3 v = camera_->WorldToViewportPoint(p);
    ExpectNear(camera_->ViewportToWorldPoint(v), p, 1e-2f);
  }
  // The matrices agree with the point transforms.
  const Vector3 p(8, 1, 30);
  const Vector3 ndc =
      camera_->projectionMatrix().MultiplyPoint(camera_->worldToCameraMatrix().MultiplyPoint3x4(p));
  const Vector3 s = camera_->WorldToScreenPoint(p);
  // Normalised coordinates run from -1 to 1, so 0 maps to the middle pixel, 640.
  EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, s.x, 1e-2f);
  EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, s.y, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), camera_);
  GameObject* other = GameObject::Create("other");
  Camera* second = other->AddComponent<Camera>();
  other->tag = "MainCamera";
  camera_->enabled = false;
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object rules its camera out although the component itself is still enabled.
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  camera_->enabled = true;
  EXPECT_EQ(Camera::main(), camera_);
  EXPECT_EQ(camera_->layerCullDistances[31], 0.0f);
}

}  // namespace
}  // namespace engine::testing
