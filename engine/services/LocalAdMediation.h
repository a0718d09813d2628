#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/AdMediation.h"

namespace engine {

// Ads with no network: a load is ready after `loadSeconds` of frame time; a full-screen ad
// shows as a placeholder over everything with a close button (a rewarded one grants its reward
// when closed after `rewardSeconds`); a banner or medium rectangle is a labelled box where the
// view stands. Each impression reports a revenue of 0.
class LocalAdMediation : public AdMediation {
 public:
  float loadSeconds = 1.0f;
  float rewardSeconds = 3.0f;

  void SetSdkKey(std::string_view key) override;
  void Initialize() override;
  void Load(AdFormat format, std::string_view unit) override;
  bool IsReady(AdFormat format, std::string_view unit) const override;
  void Show(AdFormat format, std::string_view unit) override;
  void CreateView(AdFormat format, std::string_view unit, AdViewPosition position) override;
  void ShowView(AdFormat format, std::string_view unit) override;
  void HideView(AdFormat format, std::string_view unit) override;
  std::string platformName() const override { return "local"; }
  void Tick(float dt) override;

  // The full-screen placeholder on screen, or null.
  GameObject* placeholder() const { return placeholder_.get(); }
  // Closes the full-screen placeholder as its close button does.
  void Close();

 private:
  struct Unit {
    float loadLeft = -1.0f;  // counting down while loading
    bool ready = false;
    bool view = false;  // a created banner or medium rectangle
    bool viewShown = false;
    AdViewPosition position = AdViewPosition::BottomCenter;
    Ref<GameObject> box;
  };
  using Key = std::pair<AdFormat, std::string>;
  AdInfo Info(AdFormat format, const std::string& unit) const;
  void UpdateBox(AdFormat format, const std::string& unit, Unit& u);

  std::map<Key, Unit> units_;
  Ref<GameObject> placeholder_;
  AdFormat shownFormat_ = AdFormat::Interstitial;
  std::string shownUnit_;
  float shownFor_ = 0.0f;
  bool initialized_ = false;
};

}  // namespace engine
