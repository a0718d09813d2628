#include "battle/FlyToTask.h"
#include "battle/HideTask.h"
#include "battle/LandingTask.h"
#include "battle/PointTask.h"
#include "battle/SurvivalTask.h"
#include "battle/TakeoffTask.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/battle/BattleFlowFixture.h"

namespace flowtest {
namespace {

// Fly to (0, 600, 3000) within 3 s, survive 2 s, then the hide route.
FlowData FlySurviveHide() {
  FlowData d;
  d.steps = {Step(3, {0, 600, 3000}, 3.0f), Step(4, {}, 2.0f), Step(5)};
  d.stars = {{1, 1, 0}, {2, 6, 0}, {3, 7, 0}};
  d.levels = {{{0, 1, 2}, {0, 1, 2}}, {{2, 0, 1}, {0, 1, 2}}};
  return d;
}

TEST_F(BattleFlowTest, FlyToOutOfTimeIsRecordedAndTheLevelGoesOn) {
  Start(FlySurviveHide());
  UntilLoaded();
  EXPECT_EQ(FlyToTask::instance->timeoflimit, 3.0f);
  UntilIntroOver();
  EXPECT_TRUE(FlyToTask::instance->DesObj->activeSelf());
  Frames(60 * 3 + 2);
  EXPECT_EQ(runner->curtaskindex, 2);
  EXPECT_FALSE(runner->TaskIsSuccess[0]);
  EXPECT_FALSE(runner->speed_rate_flag);
  EXPECT_FALSE(runner->takeofftask->DesObj->activeSelf());
  // Survive: the clock runs out with success.
  ASSERT_TRUE(SurvivalTask::instance);
  UntilIntroOver();
  Frames(60 * 2 + 2);
  EXPECT_EQ(runner->curtaskindex, 3);
  EXPECT_TRUE(runner->TaskIsSuccess[1]);
  // Hide: the fighter flies at 600, so the end of the intro discovers it.
  ASSERT_TRUE(HideTask::instance);
  UntilIntroOver();
  Frames(1);
  EXPECT_TRUE(runner->hide_find);
  EXPECT_TRUE(runner->is_gameover);  // the third step ends the level, won, whatever its result
  EXPECT_TRUE(runner->gamesucc);
  EXPECT_FALSE(runner->TaskIsSuccess[2]);
  EXPECT_EQ(runner->check_star(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(BattleFlowTest, FlyToReachedInTheLastFrameSucceeds) {
  Start(FlySurviveHide());
  UntilLoaded();
  UntilIntroOver();
  Frames(60 * 3 - 3);
  Teleport({0, 600, 3000});
  Frames(4);
  EXPECT_TRUE(runner->TaskIsSuccess[0]);
  EXPECT_TRUE(runner->speed_rate_flag);
}

// The hide route: low along every point in turn; a single point; no point at all.
TEST_F(BattleFlowTest, HideRouteFlownLowSucceeds) {
  const std::vector<std::vector<Vector3>> routes = {
      {{0, 100, 800}, {400, 100, 1200}, {800, 120, 800}}, {{0, 100, 800}}, {}};
  for (const auto& route : routes) {
    SCOPED_TRACE(route.size());
    Start(FlySurviveHide(), 1);
    runner->hidetask->taskpos = route;
    Teleport({0, 100, 0});
    UntilLoaded();
    UntilIntroOver();
    EXPECT_EQ(runner->curtaskindex, 1);
    for (const Vector3& p : route) {
      EXPECT_EQ(runner->hidetask->DesObj->transform()->position(), p);
      Teleport(p);
      Frames(2);
    }
    Frames(1);
    EXPECT_EQ(runner->curtaskindex, 2);
    EXPECT_TRUE(runner->TaskIsSuccess[0]);
    EXPECT_FALSE(runner->hide_find);
    engine::Engine::Shutdown();
  }
  engine::Engine::Init(1);
}

TEST_F(BattleFlowTest, HighDuringTheHideIntroIsNotTested) {
  Start(FlySurviveHide(), 1);
  runner->hidetask->taskpos = {{0, 100, 800}};
  UntilLoaded();
  Frames(60 * 3);  // at 600 during the intro
  EXPECT_FALSE(runner->hide_find);
  Teleport({0, 100, 0});
  UntilIntroOver();
  Frames(1);
  EXPECT_FALSE(runner->hide_find);
  Teleport({0, 250, 0});
  Frames(2);
  EXPECT_TRUE(runner->hide_find);
  EXPECT_FALSE(runner->TaskIsSuccess[0]);
}

TEST_F(BattleFlowTest, TakeoffAirborneKeepsItsSpeedAndLandingNeedsOnlyAStop) {
  FlowData d;
  d.steps = {Step(0, {0, 600, 2000}), Step(2, {0, 10, 0}), Step(2, {5000, 10, 0})};
  d.levels = {{{0, 1, 2}, {0, 0, 0}}};
  d.stars = {{1, 1, 0}};
  Start(d);
  EXPECT_GT(PlaneMoveController::instance->speed, 0.0f);  // airborne start: not held on the ground
  UntilLoaded();
  UntilIntroOver();
  Teleport({0, 600, 2000});
  Frames(2);
  ASSERT_TRUE(LandingTask::instance);
  EXPECT_EQ(runner->TaskIsSuccess[0], true);
  Frames(60);
  EXPECT_TRUE(LandingTask::instance->jichangobj->activeSelf());
  EXPECT_EQ(LandingTask::instance->jichangobj->tag, "jichang");
  UntilIntroOver();
  Frames(30);
  EXPECT_EQ(runner->curtaskindex, 2);  // still flying
  // Stopped anywhere the flight model allows: the marked airfield is not tested.
  PlaneMoveController::instance->isdied = true;
  PlaneMoveController::instance->speed = 0.0f;
  Frames(1);
  EXPECT_EQ(runner->curtaskindex, 3);
  EXPECT_FALSE(LandingTask::instance == nullptr);
  // The next landing, begun standing still, finishes in the first frame after its intro.
  UntilIntroOver();
  Frames(1);
  EXPECT_TRUE(runner->is_gameover);
  EXPECT_EQ(runner->TaskIsSuccess, (std::array<bool, 3>{true, true, true}));
}

// The destination marker on screen, or the edge arrow where the point is off screen or behind.
TEST(MarkerPlacement, MarkerOnScreenElseArrowAtTheEdge) {
  engine::Engine::Init(1);
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  engine::Camera* cam = go->AddComponent<engine::Camera>();
  cam->farClipPlane = 100000.0f;
  const float w = 1280.0f, h = 720.0f, ratio = 1.5f;
  const float edge = ratio * 32.0f;
  const struct {
    const char* name;
    Vector3 p;
    bool flag;
    float scale;
    float x, y;  // the arrow's position (-1: the projection's own)
  } cases[] = {
      {"on screen near", {0, 0, 500}, true, 1.0f, -1, -1},
      {"on screen far", {0, 0, 1900}, true, 0.65f, -1, -1},
      {"on screen very far", {0, 0, 5000}, true, 0.6f, -1, -1},
      {"left", {-5000, 0, 1000}, false, 0.4f, edge * 0.4f, -1},
      {"right", {5000, 0, 1000}, false, 0.4f, w - edge * 0.4f, -1},
      {"above", {0, 5000, 1000}, false, 0.4f, -1, h - edge * 0.4f},
      {"below", {0, -5000, 1000}, false, 0.4f, -1, edge * 0.4f},
      {"behind left", {-300, 0, -500}, false, 0.6f - 0.0f, edge * 0.6f, -1},
      {"behind right", {300, 0, -500}, false, 0.6f, w - edge * 0.6f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MarkerPlace place = PointTask::Place(*cam, c.p, w, h, ratio);
    const Vector3 s = cam->WorldToScreenPoint(c.p);
    EXPECT_EQ(place.flagshow, c.flag);
    EXPECT_EQ(place.dirshow, !c.flag);
    EXPECT_NEAR(place.scale, c.scale, 1e-4f);
    if (c.flag) {
      EXPECT_EQ(place.flagpos, s);
      continue;
    }
    EXPECT_NEAR(place.dirpos.x, c.x < 0 ? (s.z > 0 ? s.x : w - s.x) : c.x, 1e-3f);
    EXPECT_NEAR(place.dirpos.y, c.y < 0 ? (s.z > 0 ? s.y : h - s.y) : c.y, 1e-3f);
  }
  engine::Engine::Shutdown();
}

}  // namespace
}  // namespace flowtest
