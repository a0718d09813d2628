/*
 * Pins down the order in which components get their callbacks, from Awake through Start and the
 * frame updates to OnDestroy. Components write their callbacks into one shared log, the tests run
 * frames by hand, and the drained log is compared with an exact sequence. Activation and enabling
 * act at once, while Start waits for a frame and destruction for the end of one. The later tests
 * cover priority between components and a component added in the middle of an update.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class LifeCycleTest : public EngineTest {
 protected:
  // Hands over the calls logged so far and leaves the log empty, so an expectation sees just what
  // happened since the previous one. Components keep a pointer to log_, which stays valid because
  // the contents are swapped, not the object.
  Log TakeLog() { return std::exchange(log_, {}); }
  Log log_;
};

TEST_F(LifeCycleTest, WakeAndEnableInsideAddStartOnceBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>(&log_, "a");
  EXPECT_EQ(TakeLog(), (Log{"a:Awake", "a:OnEnable"}));
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"a:Start", "a:Update", "a:LateUpdate"}));
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"a:Update", "a:LateUpdate"}));
}

TEST_F(LifeCycleTest, InactiveSubtreeGetsNothingUntilActivated) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent->transform());
  parent->AddComponent<Probe>(&log_, "p");
  child->AddComponent<Probe>(&log_, "c");
  Frames(3);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  // Activation walks the tree from the top: the parent finishes both Awake and OnEnable before the
  // child gets its Awake. In frames the order is by phase instead, with both Starts before the
  // first Update.
  parent->SetActive(true);
  EXPECT_EQ(TakeLog(), (Log{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"p:Start", "c:Start", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}));

  parent->SetActive(false);
  EXPECT_EQ(TakeLog(), (Log{"p:OnDisable", "c:OnDisable"}));
  Frames(2);
  EXPECT_TRUE(TakeLog().empty());
  // A second activation brings OnEnable back but neither Awake nor Start, since both have already
  // run once for these components.
  parent->SetActive(true);
  Frames(1);
  EXPECT_EQ(TakeLog(),
            (Log{"p:OnEnable", "c:OnEnable", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}));
}

TEST_F(LifeCycleTest, DisabledBehaviourGetsNoFrameCalls) {
  GameObject* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>(&log_, "a");
  // Assigning enabled calls OnDisable during the assignment, which is why it is in the log before
  // any frame has run.
  probe->enabled = false;
  EXPECT_EQ(TakeLog(), (Log{"a:Awake", "a:OnEnable", "a:OnDisable"}));
  Frames(2);
  EXPECT_TRUE(TakeLog().empty());
  // Start was still owed, because the component was disabled before its first frame. It therefore
  // comes now, after the second OnEnable.
  probe->enabled = true;
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
  EXPECT_TRUE(probe->enabled);
}

TEST_F(LifeCycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("a");
  GameObject* child = GameObject::Create("b", go->transform());
  Ref<Probe> probe = go->AddComponent<Probe>(&log_, "a");
  Ref<Probe> childProbe = child->AddComponent<Probe>(&log_, "b");
  Ref<GameObject> ref = go;
  Frames(1);
  TakeLog();

  Object::Destroy(go);
  // Until the frame ends the object is still alive, so the Ref tests true and no callback has run.
  // Afterwards the Refs read as null, including those to the child and to the components.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(TakeLog().empty());
  Frames(1);
  // Destroyed objects get no more frame calls, then leave at the end of the frame.
  EXPECT_EQ(TakeLog(), (Log{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(probe.get(), nullptr);
  EXPECT_EQ(childProbe.get(), nullptr);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(LifeCycleTest, DelayedDestroyUsesScaledTime) {
  Ref<GameObject> go = GameObject::Create("a");
  Object::Destroy(go.get(), 0.1f);
  Frames(5);  // 0.083 s
  EXPECT_TRUE(go);
  // Five frames make 5/60 = 0.083 s, short of the 0.1 s delay. Ten frames at scale zero add
  // nothing, and the sixth scaled frame then reaches 6/60 = 0.1 s.
  Time::timeScale = 0.0f;
  Frames(10);
  EXPECT_TRUE(go);
  Time::timeScale = 1.0f;
  Frames(1);
  EXPECT_FALSE(go);
}

TEST_F(LifeCycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("a");
  Ref<Probe> probe = go->AddComponent<Probe>(&log_, "a");
  TakeLog();
  Object::Destroy(probe.get());
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_FALSE(probe);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(go->components().size(), 1u);
}

struct Early : Behaviour {
  static constexpr int executionOrder = -10;
  explicit Early(std::vector<std::string>* l) : log(l) {}
  void Update() override { log->push_back("early"); }
  void LateUpdate() override { log->push_back("early-late"); }
  std::vector<std::string>* log;
};

struct Middle : Behaviour {
  explicit Middle(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Update() override { log->push_back(name); }
  std::vector<std::string>* log;
  std::string name;
};

struct Late : Behaviour {
  static constexpr int executionOrder = 20;
  explicit Late(std::vector<std::string>* l) : log(l) {}
  void Update() override { log->push_back("late"); }
  std::vector<std::string>* log;
};

// Components are added out of priority order on purpose. Middle declares no executionOrder and
// lands between -10 and 20; m1 and m2 tie, so the earlier one goes first. Early's LateUpdate still
// waits until every Update is done, whatever its priority.
TEST_F(LifeCycleTest, FrameCallsRunByPriorityThenCreation) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Late>(&log_);
  go->AddComponent<Middle>(&log_, "m1");
  go->AddComponent<Early>(&log_);
  GameObject::Create("b")->AddComponent<Middle>(&log_, "m2");
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"early", "m1", "m2", "late", "early-late"}));
}

struct Spawner : Behaviour {
  explicit Spawner(std::vector<std::string>* l) : log(l) {}
  void Update() override {
    if (!spawned) GameObject::Create("spawned")->AddComponent<Probe>(log, "s");
    spawned = true;
  }
  std::vector<std::string>* log;
  bool spawned = false;
};

TEST_F(LifeCycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject::Create("a")->AddComponent<Spawner>(&log_);
  Frames(1);
  // Awake and OnEnable run inside AddComponent, even in the middle of Update. The new component
  // gets no LateUpdate in that frame either, so it can't see one before its Start.
  EXPECT_EQ(TakeLog(), (Log{"s:Awake", "s:OnEnable"}));
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"s:Start", "s:Update", "s:LateUpdate"}));
}

}  // namespace
}  // namespace engine::testing
