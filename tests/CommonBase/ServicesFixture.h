#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonBase/AdsManager.h"
#include "CommonBase/GameConfig.h"
#include "CommonBase/RemoteConfig.h"
#include "CommonBase/VantorLogger.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "engine/store/PlayerPrefs.h"

namespace servicetest {

// An engine run with the scripted fakes of every outside service, an empty settings store,
// the built-in remote values and a network.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    ResetConfig();
    Begin(true);
  }
  // The next run of the game: the same settings store, the fakes again unless asked not to.
  void Restart(bool fakes = true) {
    engine::Engine::Shutdown();
    Begin(fakes);
  }
  void Begin(bool fakes) {
    engine::Engine::Init(5);
    engine::SceneManager::RegisterScene(0, "menu", [] {});
    engine::SceneManager::RegisterScene(1, "other", [] {});
    engine::Device::SetInternetReachability(engine::InternetReachability::ViaLocalArea);
    if (!fakes) {
      engine::SceneManager::LoadScene(0);
      Frames(1);
      return;
    }
    ads = &engine::Services::Use<engine::FakeAdMediation>();
    analytics = &engine::Services::Use<engine::FakeAnalytics>();
    attribution = &engine::Services::Use<engine::FakeAttribution>();
    config = &engine::Services::Use<engine::FakeRemoteConfig>();
    alert = &engine::Services::Use<engine::FakeAlert>();
    review = &engine::Services::Use<engine::FakeReview>();
    engine::SceneManager::LoadScene(0);
    Frames(1);
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Device::ClearOverrides();
    engine::PlayerPrefs::DeleteAll();
    ResetConfig();
  }
  static void ResetConfig() {
    GameConfig::InterstitialAdDuration = 30;
    GameConfig::InterstitialAdDurationSomeTime = 30;
    GameConfig::InterstitialAdDurationInGame = 30;
    GameConfig::EnableBanner = false;
  }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
  }
  // Runs frames of dt until `seconds` of frame time have passed.
  static void Seconds(float seconds, float dt = 0.25f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine::Engine::RunFrame(dt);
  }
  // The services as the menu makes them, started, with the mediation service initialised and
  // the analytics service ready.
  AdsManager& StartedAds() {
    AdsManager* a = Korv::Singleton<AdsManager>::Instance();
    Korv::Singleton<VantorLogger>::Instance()->Init();
    Frames(1);
    ads->Initialized();
    Frames(2);
    return *a;
  }
  std::vector<std::string> Sent() const { return analytics->names(); }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == name;
    return n;
  }
  // The text of a parameter of the last event of that name ("" when absent).
  std::string Param(const std::string& event, const std::string& param) const {
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
      if (it->name != event) continue;
      for (const auto& p : it->parameters)
        if (p.name == param) {
          if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
          if (const auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
          return std::to_string(std::get<double>(p.value));
        }
    }
    return "";
  }

  engine::FakeAdMediation* ads = nullptr;
  engine::FakeAnalytics* analytics = nullptr;
  engine::FakeAttribution* attribution = nullptr;
  engine::FakeRemoteConfig* config = nullptr;
  engine::FakeAlert* alert = nullptr;
  engine::FakeReview* review = nullptr;
};

}  // namespace servicetest
