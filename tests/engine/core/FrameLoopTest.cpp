/*
 * Checks the order of steps inside a frame, the number of fixed steps under different time scales,
 * and the end of a headless run on quit. Stepper and the hooks added by the fixture each push a
 * word to one shared list, which the order test compares with the expected sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// Lives longer than a single test, so SetUp empties it.
std::vector<std::string> order;

struct Stepper : Behaviour {
  int fixedSteps = 0;
  float fixedDelta = 0.0f;
  void Start() override {
    order.push_back("start");
    Invoke("call", 0.0f, [] { order.push_back("invoke"); });
    // The lambda object is gone once this statement ends, while the routine runs on. It captures
    // nothing, so the routine has no dangling captures to reach for.
    StartCoroutine([]() -> Routine {
      for (;;) {
        co_await NextFrame{};
        order.push_back("routine");
        co_await WaitForEndOfFrame{};
        order.push_back("end-of-frame");
      }
    }());
  }
  void FixedUpdate() override {
    ++fixedSteps;
    // During a fixed step deltaTime holds the fixed step length, which the test compares with
    // 0.02.
    fixedDelta = Time::deltaTime;
    order.push_back("fixed");
  }
  void Update() override { order.push_back("update"); }
  void LateUpdate() override { order.push_back("late"); }
  void OnDestroy() override { order.push_back("destroy"); }
};

class FrameLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    order.clear();
    Engine::AddHook(Engine::Hook::Input, [] { order.push_back("input"); });
    Engine::AddHook(Engine::Hook::FixedStep, [] { order.push_back("contacts"); });
    Engine::AddHook(Engine::Hook::UiAnimate, [] { order.push_back("ui"); });
    Engine::AddHook(Engine::Hook::Draw, [] { order.push_back("draw"); });
    Engine::AddHook(Engine::Hook::EndOfFrame, [] { order.push_back("end"); });
  }
};

TEST_F(FrameLoopTest, StepsRunInFrameOrder) {
  GameObject* go = GameObject::Create("s");
  go->AddComponent<Stepper>();
  Engine::RunFrame(0.02f);
  // 0.02 s is enough for one fixed step. The zero-delay Invoke made in Start runs in the same
  // frame, after Update, but the routine first waits for the next frame and so is absent.
  EXPECT_EQ(order, (std::vector<std::string>{"input", "start", "fixed", "contacts", "update", "invoke", "ui",
                                             "late", "draw", "end"}));
  order.clear();
  Object::Destroy(go);
  Engine::RunFrame(0.02f);
  // Destroy silences the object's fixed, update and late calls at once, yet its routine still runs
  // until the object goes at the end of the frame. The contacts entry shows that the fixed step
  // itself took place.
  EXPECT_EQ(order, (std::vector<std::string>{"input", "contacts", "routine", "ui", "draw", "end-of-frame",
                                             "destroy", "end"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
  Stepper* s = GameObject::Create("s")->AddComponent<Stepper>();
  EXPECT_EQ(HeadlessBackend::Run(60), 60);
  EXPECT_EQ(s->fixedSteps, 50);  // one second of 0.02 s steps
  EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
  EXPECT_NEAR(Time::time, 1.0f, 1e-4f);
  EXPECT_EQ(Time::frameCount, 60);
  Time::timeScale = 0.5f;
  HeadlessBackend::Run(60);
  // Another 60 frames at half speed cover 0.5 s of scaled time, which is 25 steps on top of the
  // first 50.
  EXPECT_EQ(s->fixedSteps, 75);
  EXPECT_NEAR(Time::deltaTime, 1.0f / 120.0f, 1e-6f);
  EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60.0f, 1e-6f);
  EXPECT_NEAR(Time::realtimeSinceStartup, 2.0f, 1e-4f);
  Time::timeScale = 0.0f;
  HeadlessBackend::Run(10);
  EXPECT_EQ(s->fixedSteps, 75);
  EXPECT_EQ(Time::deltaTime, 0.0f);
}

TEST_F(FrameLoopTest, HeadlessRunStopsAfterQuitIsRequested) {
  struct Quitter : Behaviour {
    void Update() override {
      if (Time::frameCount == 3) Application::Quit();
    }
  };
  GameObject::Create("q")->AddComponent<Quitter>();
  // The frame that asks to quit is finished and counted, so the run returns 3.
  EXPECT_EQ(HeadlessBackend::Run(100), 3);
}

}  // namespace
}  // namespace engine::testing
