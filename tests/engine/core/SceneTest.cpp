/*
 * Exercises scene switching, background loading, object templates and application events. The
 * fixture registers three scenes and starts in scene 0, and the tests then ask for a change and
 * run frames to see when it shows. Loads are requests that take effect between frames, so checks
 * before and after a frame give different answers. Failed requests are checked through the
 * captured log as well as the result. The last test starts and stops the engine itself instead of
 * using the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// Counts Awake calls over all instances. Being static, the count outlives a test and has to be
// reset in SetUp.
struct Marker : Behaviour {
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

// Asks for a scene in Update and checks the current scene is still there in LateUpdate.
struct Switcher : Behaviour {
  int target = 1;
  bool asked = false;
  int sceneInLateUpdate = -2;
  void Update() override {
    if (asked) return;
    asked = true;
    SceneManager::LoadScene(target);
  }
  void LateUpdate() override { sceneInLateUpdate = SceneManager::GetActiveScene().buildIndex; }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Marker::awakes = 0;
    for (int i = 0; i < 3; ++i) {
      // The index is captured by value because the builder runs later, when the loop variable is
      // gone.
      SceneManager::RegisterScene(i, "scene" + std::to_string(i), [i] {
        GameObject::Create("root" + std::to_string(i))->AddComponent<Marker>();
      });
    }
    std::vector<SceneManager::BuildStep> steps;
    for (int s = 0; s < 4; ++s) {
      steps.push_back([s] { GameObject::Create("step" + std::to_string(s))->AddComponent<Marker>(); });
    }
    // Index 2 was already registered in the loop above. This second registration replaces it, so
    // scene 2 is built from four separate steps instead of one root object.
    SceneManager::RegisterScene(2, "scene2", std::move(steps));
    SceneManager::LoadScene(0);
    // The load is only a request until a frame has run, so without this frame the tests would not
    // start in scene 0.
    Frames(1);
  }
};

TEST_F(SceneTest, SwitchTakesEffectAfterTheFrameAndKeptObjectsSurvive) {
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "scene0");
  GameObject* kept = GameObject::Create("kept");
  GameObject* keptChild = GameObject::Create("keptChild", kept->transform());
  Object::DontDestroyOnLoad(keptChild);  // keeps the whole root
  Ref<GameObject> old = GameObject::Find("root0");
  Switcher* sw = GameObject::Find("root0")->AddComponent<Switcher>();
  // The request is made in this frame's Update. LateUpdate still sees scene 0, and root0 is still
  // there when the frame is over; the next frame brings the swap.
  Frames(1);
  EXPECT_EQ(sw->sceneInLateUpdate, 0);
  EXPECT_TRUE(old);
  Frames(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_NE(GameObject::Find("root1"), nullptr);
  EXPECT_EQ(GameObject::Find("kept"), kept);
  // Kept objects belong to no built scene and report index -1. The call was made on the child, yet
  // its root survives with it.
  EXPECT_EQ(keptChild->sceneBuildIndex(), -1);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndSwapsWhenDone) {
  // SetUp has already woken scene 0's Marker, so the count is cleared to see the new scene's
  // alone.
  Marker::awakes = 0;
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(2);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->progress(), 0.0f);
  std::vector<float> seen;
  // One build step runs per frame, so progress goes 1/4, 2/4, 3/4. The fourth frame runs the last
  // step and swaps, which wakes all four Markers together.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    seen.push_back(op->progress());
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("root0"), nullptr);
    EXPECT_EQ(GameObject::Find("step0"), nullptr);  // hidden while building
    EXPECT_EQ(Marker::awakes, 0);                   // nothing wakes before the swap
  }
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f}));
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Marker::awakes, 4);
  EXPECT_EQ(GameObject::Find("root0"), nullptr);
  EXPECT_NE(GameObject::Find("step3"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "scene2");
}

TEST_F(SceneTest, UnknownBuildIndexIsALoggedErrorAndChangesNothing) {
  // Indices 0 to 2 exist, so 3 is the first one past the end.
  for (int bad : {3, -1, 7}) {
    LogCapture log;
    SceneManager::LoadScene(bad);
    EXPECT_EQ(SceneManager::LoadSceneAsync(bad), nullptr);
    EXPECT_TRUE(log.Contains("build index " + std::to_string(bad))) << log.text();
    // Gives a wrongly accepted load time to take effect before the active scene is checked.
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_NE(GameObject::Find("root0"), nullptr);
  }
}

struct Tuned : Behaviour {
  float speed = 0.0f;
  float speedInAwake = -1.0f;
  void Awake() override { speedInAwake = speed; }
};

TEST_F(SceneTest, TemplatesByPath) {
  Resources::Register("Planes/Test", [] {
    GameObject* root = GameObject::Create("Test");
    // The speed is set after AddComponent has returned, yet a clone's Awake reads 42. Values set
    // by the builder must therefore be in place before a clone wakes.
    root->AddComponent<Tuned>()->speed = 42.0f;
    GameObject::Create("gun", root->transform());
    return root;
  });
  const Template* t = Resources::Load("Planes/Test");
  ASSERT_NE(t, nullptr);
  GameObject* parent = GameObject::Create("parent");
  GameObject* a = Instantiate(t, parent->transform());
  GameObject* b = Instantiate(t, Vector3(1, 2, 3), Quaternion::identity());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, "Test(Clone)");
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(a->GetComponent<Tuned>()->speedInAwake, 42.0f);
  EXPECT_EQ(b->transform()->position(), Vector3(1, 2, 3));
  EXPECT_NE(a->transform()->Find("gun"), nullptr);
}

TEST_F(SceneTest, BadTemplatesAreLoggedErrors) {
  LogCapture log;
  EXPECT_EQ(Resources::Load("Planes/Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("\"Planes/Nowhere\""));
  // The cast gives the null pointer a type, so that the template overload is chosen.
  EXPECT_EQ(Instantiate(static_cast<const Template*>(nullptr)), nullptr);
  EXPECT_TRUE(log.Contains("template is null"));
  Resources::Register("UI/Empty", nullptr);
  EXPECT_TRUE(log.Contains("\"UI/Empty\""));
  EXPECT_EQ(Resources::Load("UI/Empty"), nullptr);
  // A null builder is reported at registration, but one that returns null can be noticed only when
  // it is run, so this error comes from Instantiate.
  Resources::Register("UI/Nothing", [] { return static_cast<GameObject*>(nullptr); });
  EXPECT_EQ(Instantiate(Resources::Load("UI/Nothing")), nullptr);
  EXPECT_TRUE(log.Contains("\"UI/Nothing\" built no object"));
}

struct AppListener : Behaviour {
  std::vector<std::string>* log;
  explicit AppListener(std::vector<std::string>* l) : log(l) {}
  void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
  void OnApplicationQuit() override { log->push_back("quit"); }
};

// Pause and focus changes are queued until the next frame and arrive in the order they were set.
// The logs are declared before Init so that they outlive the components writing to them.
TEST(ApplicationTest, EventsReachActiveComponentsAtTheNextFrame) {
  std::vector<std::string> log;
  std::vector<std::string> hiddenLog;
  Engine::Init();
  GameObject::Create("a")->AddComponent<AppListener>(&log);
  GameObject* hidden = GameObject::Create("h");
  hidden->AddComponent<AppListener>(&hiddenLog);
  hidden->SetActive(false);
  Application::SetFocused(false);
  Application::SetPaused(true);
  EXPECT_TRUE(log.empty());
  Engine::RunFrame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause"}));
  EXPECT_TRUE(Application::isPaused());
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  Engine::Shutdown();
  // The quit callback has arrived by the time Shutdown returns. The inactive object gets none of
  // the events, not even this one.
  EXPECT_EQ(log.back(), "quit");
  EXPECT_TRUE(hiddenLog.empty());
  EXPECT_FALSE(Application::isPlaying());
}

}  // namespace
}  // namespace engine::testing
