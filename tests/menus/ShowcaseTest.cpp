/*
 * Drives the aircraft showcase and the hangar camera in a bare engine, with no menu around them,
 * and checks their motion frame by frame. Most tests call Make to build a ShowController on a
 * chosen quality tier, put a plane on show with showplane, then step time and read the plane's or
 * camera pivot's public fields. Time moves only through Frames, so waits are exact frame counts.
 * The quality tier is global and is set again after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "foundation/GlobalInf.h"
#include "menus/JikuCamera.h"
#include "menus/ShowController.h"
#include "menus/ShowTime.h"
#include "menus/ShowtimePoint.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Sixty frames make one simulated second, so a wait of 30 frames is 0.5 s however long it really
// takes.
void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

// The showcase alone in an empty scene, on a quality tier.
class Showcase : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Init(5);
    RegisterGameScenes();
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    SetQualityTier("200");
  }
  // The tier is set before building, because what gets created depends on it: the island exists
  // only from 200 up. One frame has already run when the controller is returned.
  ShowController* Make(const char* tier) {
    SetQualityTier(tier);
    area = engine::GameObject::Create("area");
    ShowController* show = ShowController::Build(area);
    show->enable();
    Frames(1);
    return show;
  }
  engine::GameObject* area = nullptr;
};

TEST_F(Showcase, TheIslandOnlyOnTheUpperTiersAndTheInstanceOnlyWhileShown) {
  for (const char* tier : {"0", "100", "200", "300"}) {
    SCOPED_TRACE(tier);
    ShowController* show = Make(tier);
    EXPECT_EQ(ShowController::instance, show);
    EXPECT_EQ(show->islandobj != nullptr, QualityTier() >= 200);
    show->showplane(3);
    Frames(1);
    // Engine flames are hidden on the Worst tier.
    EXPECT_EQ(show->curshowtime->leftjet->gameObject()->activeSelf(), QualityTier() > 0);
    show->disable();
    EXPECT_EQ(ShowController::instance, nullptr);
    EXPECT_FALSE(show->gameObject()->activeSelf());
    // Disabling clears the instance but leaves the inactive object behind, so it is destroyed, and
    // a frame run, before the next tier builds its own.
    engine::Object::Destroy(show->gameObject());
    Frames(1);
  }
}

TEST_F(Showcase, SwapsStartOneWaypointOnAndReplacedPlanesFlyOnForAMoment) {
  ShowController* show = Make("300");
  show->showplane(0);
  ShowTime* first = show->curshowtime.get();
  EXPECT_EQ(first->curpoint, 2);  // from waypoint 1 toward 2
  EXPECT_TRUE(first->transform()->position() == first->waypos[1]);
  EXPECT_EQ(show->campointTra->parent(), first->lookpoint.get());
  EXPECT_TRUE(show->pointshow->setangleflag);
  Frames(10);
  show->showplane(1);
  ShowTime* second = show->curshowtime.get();
  EXPECT_EQ(second->curpoint, 4);  // one waypoint after the old target 2
  EXPECT_TRUE(second->transform()->position() == second->waypos[3]);
  Frames(12);
  show->showplane(2);  // a quick second swap
  // These refs turn false once their object is destroyed, which makes them fit to test below; the
  // raw pointers first and second would dangle by then.
  engine::Ref<engine::GameObject> a = first->gameObject(), b = second->gameObject();
  Frames(30);
  EXPECT_TRUE(a);  // 0.67 s after its swap
  EXPECT_TRUE(b);
  // Each replaced plane runs on its own clock. After these frames the first is 12 + 30 + 8 = 50
  // frames past its swap (0.83 s), the second only 38 (0.63 s). The next 12 bring the second to 50
  // as well.
  Frames(8);
  EXPECT_FALSE(a);  // past 0.8 s
  EXPECT_TRUE(b);
  Frames(12);
  EXPECT_FALSE(b);
  ASSERT_TRUE(show->curshowtime);
  // The camera point has to hang on the plane now shown, or it would have gone with a destroyed
  // one.
  EXPECT_EQ(show->campointTra->parent(), show->curshowtime->lookpoint.get());
}

TEST_F(Showcase, TheLoopVisitsEveryWaypointInOrder) {
  ShowController* show = Make("0");
  show->showplane(0);
  ShowTime* plane = show->curshowtime.get();
  std::vector<int> order{plane->curpoint};
  // The limit of 7200 frames, two simulated minutes, ends the loop if the plane stops reaching
  // waypoints; the order check then fails on a short list.
  for (int i = 0; i < 60 * 120 && order.size() < 8; ++i) {
    Frames(1);
    if (plane->curpoint != order.back()) order.push_back(plane->curpoint);
    // The bank never passes 30 degrees either way; the wings answer it.
    ASSERT_LE(std::fabs(engine::Mathf::DeltaAngle(0.0f, plane->curangleZ)), 30.01f);
  }
  // Eight entries are enough to see the wrap from 5 to 0 and the passage through the starting
  // waypoint again.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 0, 1, 2, 3}));
}

TEST_F(Showcase, BankAndControlSurfaces) {
  // The bank is -0.6 times the input, held at 30 degrees either way: 25 gives -15, 50 gives -30,
  // and 120 stays at -30 instead of reaching -72.
  EXPECT_FLOAT_EQ(ShowTime::WantedBank(50.0f), -30.0f);
  EXPECT_FLOAT_EQ(ShowTime::WantedBank(120.0f), -30.0f);
  EXPECT_FLOAT_EQ(ShowTime::WantedBank(25.0f), -15.0f);
  EXPECT_FLOAT_EQ(ShowTime::WantedBank(-25.0f), 15.0f);
  ShowController* show = Make("300");
  show->showplane(0);
  ShowTime* plane = show->curshowtime.get();
  // A steady full bank to the right: the ailerons deflect in opposite senses.
  plane->curangleZ = 330.0f;
  plane->waypos = {engine::Vector3(0, 90, 0), engine::Vector3(1000, 90, 0)};
  Frames(1);
  // The target is given in the plane's own space, 500 along x and only 10 along z, so that it lies
  // almost straight to the side and calls for a hard turn.
  plane->curTargetPos = plane->transform()->TransformPoint(engine::Vector3(500.0f, 0.0f, 10.0f));
  Frames(90);
  EXPECT_GT(plane->Xval, 0.5f);
  // DeltaAngle from 0 turns a stored angle into a signed one, so 350 reads as -10 and the two
  // sides can be compared by sign.
  EXPECT_LT(engine::Mathf::DeltaAngle(0.0f, plane->flank_curangle_left), -5.0f);
  EXPECT_GT(engine::Mathf::DeltaAngle(0.0f, plane->flank_curangle_right), 5.0f);
}

TEST_F(Showcase, DraggingTurnsTheCameraUntilTheFingerLifts) {
  ShowController* show = Make("0");
  show->showplane(0);
  Frames(70);  // the re-aim is over
  ShowtimePoint* pivot = show->pointshow.get();
  EXPECT_FALSE(pivot->setangleflag);
  const float yaw = pivot->transform()->localEulerAngles().y;
  pivot->OnDragCam(area, engine::Vector2(10.0f, 0.0f));
  Frames(1);
  const float step = engine::Mathf::DeltaAngle(yaw, pivot->transform()->localEulerAngles().y);
  // One frame turns 30 * 8 / 60 = 4 degrees; the second frame, without a new drag event, brings
  // the total to 8.
  EXPECT_NEAR(step, 30.0f * 8.0f * kFrame, 0.05f);
  Frames(1);  // the last delta keeps turning it
  EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, pivot->transform()->localEulerAngles().y), 2.0f * step, 0.1f);
  pivot->OnPressArea(area, false);
  // The yaw is sampled after the release, so any turning left over in the next five frames would
  // show.
  const float held = pivot->transform()->localEulerAngles().y;
  Frames(5);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(held, pivot->transform()->localEulerAngles().y), 0.0f, 1e-3f);
}

// The hangar object's camera under one finger.
TEST_F(Showcase, TheHangarCameraOrbitsCoastsAndKeepsItsPitch) {
  engine::GameObject* garage = engine::Instantiate(engine::Resources::Load("obj/garage"));
  JikuCamera* cam = garage->GetComponent<JikuCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->lockCamera);
  const float table = cam->postra->eulerAngles().y;
  Frames(60);  // the turntable turns 5 degrees a second the other way
  EXPECT_NEAR(engine::Mathf::DeltaAngle(table, cam->postra->eulerAngles().y), -5.0f, 0.1f);
  cam->startfun();
  Frames(40);
  ASSERT_FALSE(cam->lockCamera);
  // The first touch sets the position from which the following move is measured.
  engine::Input::PushTouch(0, engine::TouchPhase::Began, {600, 300});
  Frames(1);
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, {640, 340});  // 40 right, 40 up
  Frames(1);
  // Forty pixels give 20 degrees, half a degree per pixel. The pitch would also reach 20 but stops
  // at its upper limit.
  EXPECT_NEAR(cam->rotationX, 20.0f, 1e-3f);
  EXPECT_NEAR(cam->rotationY, 10.0f, 1e-3f);                           // clamped at 10
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, {760, 340});  // a jump of 120: ignored
  Frames(1);
  EXPECT_NEAR(cam->rotationX, 20.0f, 1e-3f);
  // The ignored jump still moved the reference point: 60 pixels down from it take 30 degrees off,
  // from 10 to -20. The next 60 would lead to -50 and stop at -30.
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, {760, 280});  // down
  Frames(1);
  EXPECT_NEAR(cam->rotationY, -20.0f, 1e-3f);
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, {760, 220});
  Frames(1);
  EXPECT_FLOAT_EQ(cam->rotationY, -30.0f);                             // clamped at -30
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, {770, 220});  // 10 right
  Frames(1);
  const float x = cam->rotationX;
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, {770, 220});
  // The last drag of 10 pixels leaves a speed of 5 degrees per frame. Each coasting frame adds the
  // speed, then keeps 95 percent of it, so two frames add 5 + 4.75 = 9.75.
  Frames(1);  // coasting: 5, then 4.75, ...
  EXPECT_NEAR(cam->rotationX - x, 5.0f, 1e-3f);
  EXPECT_NEAR(cam->speedx, 4.75f, 1e-3f);
  Frames(1);
  EXPECT_NEAR(cam->rotationX - x, 9.75f, 1e-3f);
  cam->ResetRotate();
  EXPECT_TRUE(cam->lockCamera);
  // The camera locks at once, but the pitch needs time to come back from -30, hence the wait and
  // the tolerance of a degree.
  Frames(60);  // the pitch eases back to level
  EXPECT_NEAR(cam->rotationY, 0.0f, 1.0f);
}

}  // namespace
