#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/DataDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalServices.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Services.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRoot.h"

namespace {

using engine::AdFormat;

class LocalServices : public ::testing::Test {
 protected:
  // The scene has to be registered before it can be loaded by its number, and one frame runs
  // before the test body starts.
  void SetUp() override {
    engine::Engine::Init(2);
    engine::SceneManager::RegisterScene(0, "scene", [] {});
    engine::SceneManager::LoadScene(0);
    Frame();
  }
  void TearDown() override { engine::Engine::Shutdown(); }
  static void Frame(float dt = 1.0f / 60.0f) { engine::Engine::RunFrame(dt); }
  // Presses and releases at the centre of the object, each followed by a frame so that the two
  // phases are handled separately. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  static void Tap(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    const engine::Vector3 p = go->transform()->position();
    const engine::Vector2 at = engine::UIRoot::UIToScreen({p.x, p.y});
    engine::Input::PushTouch(0, engine::TouchPhase::Began, at);
    Frame();
    engine::Input::PushTouch(0, engine::TouchPhase::Ended, at);
    Frame();
  }
};

TEST_F(LocalServices, AdsLoadAfterTheirDelayAndShowAPlaceholderThatClosesWithItsButton) {
  auto& ads = engine::Services::Use<engine::LocalAdMediation>();
  std::vector<std::string> notices;
  ads.events(AdFormat::Interstitial).onLoaded = [&](const std::string&, const engine::AdInfo&) {
    notices.push_back("loaded");
  };
  ads.events(AdFormat::Interstitial).onDisplayed = [&](const std::string&, const engine::AdInfo&) {
    notices.push_back("displayed");
  };
  ads.events(AdFormat::Interstitial).onRevenuePaid = [&](const std::string&, const engine::AdInfo& info) {
    notices.push_back("revenue " + info.networkName);
  };
  ads.events(AdFormat::Interstitial).onHidden = [&](const std::string&, const engine::AdInfo&) {
    notices.push_back("hidden");
  };
  ads.Load(AdFormat::Interstitial, "inter");
  // 58 frames of 1/60 s are about 0.97 s and the four below bring it to 1.03 s, so the load delay
  // must end between the two, close to one second.
  for (int i = 0; i < 58; ++i) Frame();
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "inter"));
  EXPECT_EQ(notices, std::vector<std::string>{"loaded"});
  ads.Show(AdFormat::Interstitial, "inter");
  ASSERT_NE(ads.placeholder(), nullptr);
  EXPECT_EQ(notices.size(), 1u);  // never inside the call
  Frame();
  EXPECT_EQ(notices, (std::vector<std::string>{"loaded", "displayed", "revenue local"}));
  // The placeholder takes every tap; its close button ends it.
  EXPECT_EQ(engine::UI::HitTest(engine::UIRoot::UIToScreen({0.0f, 0.0f}))->name, "backdrop");
  Tap(engine::GameObject::Find("ad placeholder/box/close"));
  Frame();
  EXPECT_EQ(ads.placeholder(), nullptr);
  EXPECT_EQ(notices.back(), "hidden");
  // Showing uses the ad up: another Load is needed before the next Show.
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
}

TEST_F(LocalServices, ARewardedPlaceholderGrantsItsRewardOnlyAfterItsSeconds) {
  auto& ads = engine::Services::Use<engine::LocalAdMediation>();
  int rewards = 0;
  ads.events(AdFormat::Rewarded).onRewardReceived = [&](const std::string&, const engine::AdInfo&) {
    ++rewards;
  };
  // The first round closes the ad after four frames of 0.25 s, the second after fourteen. One
  // reward over both rounds means that closing early earns nothing. Steps of 0.25 are exact in
  // floating point, so the frame counts do not drift.
  for (float open : {1.0f, 3.5f}) {
    ads.Load(AdFormat::Rewarded, "video");
    // 1.25 s, enough for the ad to finish loading.
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    ads.Show(AdFormat::Rewarded, "video");
    for (float t = 0.0f; t < open; t += 0.25f) Frame(0.25f);
    ads.Close();
    Frame();
  }
  EXPECT_EQ(rewards, 1);
}

TEST_F(LocalServices, ViewsShowOnlyOnceCreatedAndLoaded) {
  auto& ads = engine::Services::Use<engine::LocalAdMediation>();
  // Showing a view that was never created has no effect, neither now nor on the next frame.
  ads.ShowView(AdFormat::Banner, "banner");
  Frame();
  EXPECT_EQ(engine::GameObject::Find("banner placeholder"), nullptr);
  ads.CreateView(AdFormat::MRec, "mrec", engine::AdViewPosition::CenterLeft);
  ads.ShowView(AdFormat::MRec, "mrec");
  Frame();
  EXPECT_EQ(engine::GameObject::Find("mrec placeholder"), nullptr);  // still loading
  // The earlier ShowView is remembered: once loading ends the view appears without a second call.
  for (int i = 0; i < 5; ++i) Frame(0.25f);
  EXPECT_NE(engine::GameObject::Find("mrec placeholder"), nullptr);
  ads.HideView(AdFormat::MRec, "mrec");
  Frame();
  EXPECT_EQ(engine::GameObject::Find("mrec placeholder"), nullptr);
}

TEST_F(LocalServices, AnalyticsEventsAreJsonLinesInTheDataFolder) {
  const std::filesystem::path file = engine::DataDir::Get() / engine::LocalAnalytics::kFile;
  // Events are appended as lines, so a file left by an earlier run would upset the count of two.
  std::filesystem::remove(file);
  engine::Analytics& a = engine::Services::analytics();
  // The quote inside the text has to be escaped in the file; a bare one would make the parser
  // throw.
  a.LogEvent("first", {{"text", std::string("a\"b")}, {"count", int64_t{3}}, {"value", 0.5}});
  a.LogEvent("second", {});
  // The file is read with no frame in between, so each LogEvent must have written its line out by
  // the time it returns.
  std::ifstream in(file);
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "first");
  EXPECT_EQ(lines[0]["params"]["text"], "a\"b");
  EXPECT_EQ(lines[0]["params"]["count"], 3);
  EXPECT_EQ(lines[0]["params"]["value"], 0.5);
  EXPECT_EQ(lines[1]["event"], "second");
  bool ready = false;
  a.CheckAndFixDependencies(
      [&](engine::DependencyStatus s) { ready = s == engine::DependencyStatus::Available; });
  EXPECT_FALSE(ready);
  Frame();
  EXPECT_TRUE(ready);
  std::filesystem::remove(file);
}

TEST_F(LocalServices, TheAlertIsAModalDialogItsButtonCloses) {
  auto& alert = engine::Services::Use<engine::LocalAlert>();
  std::vector<std::string> calls;
  alert.Show(
      "Warning", "Try later", "OK", [&] { calls.push_back("action"); }, [&] { calls.push_back("dismiss"); });
  EXPECT_TRUE(alert.isShowing());
  ASSERT_NE(alert.dialog(), nullptr);
  Tap(engine::GameObject::Find("alert/box/action"));
  EXPECT_FALSE(alert.isShowing());
  Frame();
  // The button reports both its action and the dismissal, in that order.
  EXPECT_EQ(calls, (std::vector<std::string>{"action", "dismiss"}));
  EXPECT_EQ(engine::GameObject::Find("alert"), nullptr);
}

}  // namespace
