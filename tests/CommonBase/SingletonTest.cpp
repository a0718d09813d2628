/*
 * Checks how Korv::Singleton finds, makes, keeps and gives up the one instance of a service type.
 * Each case runs on a fresh engine with two empty scenes and switches between them to see what
 * survives. A scene index of -1 marks an object kept across loads, and Live counts the components
 * without going through Instance, so counting cannot create one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CommonBase/SelectAge/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

// Two service types of the test's own.
class ProbeService : public Korv::Singleton<ProbeService> {};
// A second type shows that destroying one service leaves the state of another untouched.
class OtherProbe : public Korv::Singleton<OtherProbe> {};

namespace {

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Init(1);
    engine::SceneManager::RegisterScene(0, "first", [] {});
    engine::SceneManager::RegisterScene(1, "second", [] {});
    Load(0);
  }
  void TearDown() override { engine::Engine::Shutdown(); }
  // The load is carried out during a frame, so one is run before returning.
  static void Load(int scene) {
    engine::SceneManager::LoadScene(scene);
    engine::Engine::RunFrame(1.0f / 60.0f);
  }
  static int Live() {
    std::vector<ProbeService*> all;
    engine::GameObject::FindObjectsOfType(all, true);
    return static_cast<int>(all.size());
  }
};

TEST_F(SingletonTest, TheFirstReadMakesOneObjectThatOutlivesSceneLoads) {
  ProbeService* made = ProbeService::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "(singleton) ProbeService");
  EXPECT_EQ(made->gameObject()->sceneBuildIndex(), -1);  // kept across loads
  Load(1);
  Load(0);
  EXPECT_EQ(ProbeService::Instance(), made);
  EXPECT_EQ(Live(), 1);
}

TEST_F(SingletonTest, APlacedServiceIsFoundAndKept) {
  ProbeService* placed = engine::GameObject::Create("placed")->AddComponent<ProbeService>();
  // Reading the instance adopts the placed component and also moves its object out of scene 0,
  // which is why it survives the load below.
  EXPECT_EQ(ProbeService::Instance(), placed);
  EXPECT_EQ(placed->gameObject()->sceneBuildIndex(), -1);
  Load(1);
  EXPECT_EQ(ProbeService::Instance(), placed);
  EXPECT_EQ(Live(), 1);
}

TEST_F(SingletonTest, OfTwoPlacedTheFirstIsReturnedAndNeitherIsKept) {
  ProbeService* first = engine::GameObject::Create("a")->AddComponent<ProbeService>();
  ProbeService* second = engine::GameObject::Create("b")->AddComponent<ProbeService>();
  // With two candidates the read changes nothing: both objects stay active and still belong to
  // scene 0.
  EXPECT_EQ(ProbeService::Instance(), first);
  EXPECT_EQ(first->gameObject()->sceneBuildIndex(), 0);
  EXPECT_EQ(second->gameObject()->sceneBuildIndex(), 0);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(Live(), 2);
}

TEST_F(SingletonTest, AfterADestroyedInstanceNoneIsHandedOutUntilTheNextRun) {
  ProbeService* made = ProbeService::Instance();
  OtherProbe* other = OtherProbe::Instance();
  engine::Object::Destroy(made->gameObject());
  // The destruction takes effect in this frame.
  engine::Engine::RunFrame(1.0f / 60.0f);
  EXPECT_EQ(ProbeService::Instance(), nullptr);
  // The second read checks that the first null result did not clear the way for a new instance.
  EXPECT_EQ(ProbeService::Instance(), nullptr);
  EXPECT_EQ(Live(), 0);
  EXPECT_EQ(OtherProbe::Instance(), other);
  // A new run of the engine starts afresh.
  engine::Engine::Shutdown();
  engine::Engine::Init(1);
  EXPECT_NE(ProbeService::Instance(), nullptr);
}

}  // namespace
