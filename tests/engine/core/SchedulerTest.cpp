/*
 * Tests delayed calls and coroutines owned by a component: when they fire, how the time scale
 * affects them and what ends them. Frames advance time in steps of 1/60 s, and the tests read
 * counters or a shared log in between. Delayed calls survive deactivation of the object but not
 * its destruction, while coroutines end with either.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

class SchedulerTest : public EngineTest {
 protected:
  std::vector<std::string> log_;
};

struct Worker : Behaviour {
  std::vector<std::string>* log = nullptr;
  void LateUpdate() override {
    if (log) log->push_back("late");
  }
};

TEST_F(SchedulerTest, DelayedCallsByName) {
  Worker* w = GameObject::Create("w")->AddComponent<Worker>();
  w->log = &log_;
  int once = 0;
  int cancelled = 0;
  int repeats = 0;
  w->Invoke("once", 0.1f, [&] { ++once; });
  w->Invoke("cancelled", 0.1f, [&] { ++cancelled; });
  w->InvokeRepeating("tick", 0.0f, 0.05f, [&] { ++repeats; });
  EXPECT_TRUE(w->IsInvoking("cancelled"));
  w->CancelInvoke("cancelled");
  EXPECT_FALSE(w->IsInvoking("cancelled"));
  EXPECT_TRUE(w->IsInvoking("once"));

  Time::timeScale = 0.0f;
  Frames(30);
  EXPECT_EQ(once + repeats, 1);  // the 0-delay repeat is due at once; nothing else moves
  Time::timeScale = 1.0f;
  w->gameObject()->SetActive(false);  // delayed calls go on while inactive
  Frames(6);                          // 0.1 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(cancelled, 0);
  // The first tick came during the frozen frames. The 0.1 s of scaled time since then adds those
  // at 0.05 s and 0.1 s, which makes three.
  EXPECT_EQ(repeats, 3);
  EXPECT_FALSE(w->IsInvoking("once"));

  w->CancelInvoke();
  Frames(6);
  EXPECT_EQ(repeats, 3);
}

TEST_F(SchedulerTest, DelayedCallsDieWithTheirComponent) {
  Worker* w = GameObject::Create("w")->AddComponent<Worker>();
  int calls = 0;
  w->InvokeRepeating("tick", 0.0f, 0.02f, [&] { ++calls; });
  Frames(1);
  Object::Destroy(w->gameObject());
  Frames(10);
  // The first call is due in frame one. The second is due at 0.02 s, which frame two reaches at
  // 0.033 s, and that is the frame in which the object goes away.
  EXPECT_EQ(calls, 2);  // the frame of destruction still calls it
}

// Shows whether a coroutine's frame still exists. The destructor of a local runs when the frame is
// destroyed, even if the body is suspended and never finishes.
struct Guard {
  bool* alive;
  explicit Guard(bool* a) : alive(a) { *alive = true; }
  ~Guard() { *alive = false; }
};

Routine Child(std::vector<std::string>* log) {
  log->push_back("child");
  co_await NextFrame{};
  log->push_back("child done");
}

// Goes through the kinds of wait one after another. The pointers are copied into the coroutine
// frame, but what they point to has to outlive it.
Routine Steps(std::vector<std::string>* log, bool* alive) {
  Guard guard(alive);
  log->push_back("begin");
  co_await NextFrame{};
  log->push_back("next");
  co_await WaitForSeconds{0.1f};
  log->push_back("seconds");
  co_await Child(log);
  log->push_back("after child");
  co_await WaitForEndOfFrame{};
  log->push_back("end of frame");
  co_await WaitForSeconds{100.0f};
  log->push_back("never");
}

TEST_F(SchedulerTest, RoutineWaitsAndFreezesAtTimeScaleZero) {
  Worker* w = GameObject::Create("w")->AddComponent<Worker>();
  w->log = &log_;
  bool alive = false;
  w->StartCoroutine("steps", Steps(&log_, &alive));
  // The body runs inside StartCoroutine up to its first co_await, so "begin" is logged before any
  // frame.
  EXPECT_EQ(log_, (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_EQ(log_.back(), "late");
  EXPECT_EQ(log_[1], "next");  // before LateUpdate
  log_.clear();
  Time::timeScale = 0.0f;
  Frames(20);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "seconds"), 0);
  Time::timeScale = 1.0f;
  log_.clear();
  // Six frames give the 0.1 s of scaled time the wait needs. The body then enters Child in the
  // same frame, and Child stops at its own NextFrame.
  Frames(6);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "seconds"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "child"), 1);
  log_.clear();
  Frames(1);
  // When Child ends, its caller goes on in the same frame without an extra wait. The end-of-frame
  // wait resumes after LateUpdate.
  EXPECT_EQ(log_, (std::vector<std::string>{"child done", "after child", "late", "end of frame"}));
  EXPECT_TRUE(alive);
  // The routine is suspended in its 100 s wait. Stopping it destroys the frame at once, which runs
  // Guard's destructor.
  w->StopCoroutine("steps");
  EXPECT_FALSE(alive);
}

TEST_F(SchedulerTest, RealtimeWaitIgnoresTimeScale) {
  Worker* w = GameObject::Create("w")->AddComponent<Worker>();
  bool done = false;
  // The flag is passed as a parameter, not captured: a capture would live in the temporary lambda,
  // which is gone after this statement, while parameters are copied into the coroutine frame.
  w->StartCoroutine([](bool* d) -> Routine {
    co_await WaitForSecondsRealtime{0.05f};
    *d = true;
  }(&done));
  Time::timeScale = 0.0f;
  // Four frames are about 0.067 s of unscaled time, enough for the 0.05 s wait.
  Frames(4);
  EXPECT_TRUE(done);
}

TEST_F(SchedulerTest, RoutineStopsOnDeactivationAndDestruction) {
  GameObject* go = GameObject::Create("w");
  Worker* w = go->AddComponent<Worker>();
  w->log = &log_;
  bool alive = false;
  w->StartCoroutine(Steps(&log_, &alive));
  w->enabled = false;  // disabling keeps it running
  Frames(1);
  EXPECT_EQ(log_.back(), "next");
  go->SetActive(false);
  EXPECT_FALSE(alive);
  go->SetActive(true);
  w->enabled = true;
  log_.clear();
  Frames(10);
  // Activating the object again does not bring the routine back; it has to be started anew.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "seconds"), 0);

  w->StartCoroutine(Steps(&log_, &alive));
  EXPECT_TRUE(alive);
  Object::Destroy(go);
  Frames(1);
  EXPECT_FALSE(alive);
}

struct SelfStopper : Behaviour {
  int runs = 0;
  Routine Loop() {
    for (;;) {
      ++runs;
      // The stop comes from inside the running body, which still goes on to the co_await below. It
      // must not be resumed from there, so runs stays at 3.
      if (runs == 3) StopAllCoroutines();
      co_await NextFrame{};
    }
  }
};

TEST_F(SchedulerTest, RoutineCanStopItself) {
  auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
  s->StartCoroutine(s->Loop());
  Frames(10);
  EXPECT_EQ(s->runs, 3);
}

}  // namespace
}  // namespace engine::testing
