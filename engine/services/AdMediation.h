#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat : int { AppOpen = 0, Interstitial = 1, Rewarded = 2, Banner = 3, MRec = 4 };
enum class AdViewPosition : int { BottomCenter = 0, CenterLeft = 1 };

// What the service says of one ad: its unit, the network that filled it, the placement and the
// revenue of its impression (USD).
struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;
};

// The notices of one ad format. Each runs on the main thread at a frame start.
struct AdEvents {
  using Notice = std::function<void(const std::string& unit, const AdInfo& info)>;
  using Failure = std::function<void(const std::string& unit, const std::string& errorCode)>;
  using DisplayFailure =
      std::function<void(const std::string& unit, const std::string& errorCode, const AdInfo& info)>;
  Notice onLoaded, onDisplayed, onClicked, onHidden, onRewardReceived, onRevenuePaid, onExpanded, onCollapsed;
  Failure onLoadFailed;
  DisplayFailure onDisplayFailed;
};

// An ad-mediation service: full-screen ads (app-open, interstitial, rewarded) are loaded, tested
// and shown; views (banner, medium rectangle) are created once, load and refresh themselves,
// and are shown and hidden. Every notice arrives at a later frame, never inside a call.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  std::function<void()> onInitialized;
  AdEvents& events(AdFormat format) { return events_[static_cast<size_t>(format)]; }

  virtual void SetSdkKey(std::string_view key) = 0;
  virtual void Initialize() = 0;
  virtual void Load(AdFormat format, std::string_view unit) = 0;
  virtual bool IsReady(AdFormat format, std::string_view unit) const = 0;
  // Shows a loaded full-screen ad; one that is not ready shows nothing.
  virtual void Show(AdFormat format, std::string_view unit) = 0;
  virtual void CreateView(AdFormat format, std::string_view unit, AdViewPosition position) = 0;
  // Shows or hides a created view; a view never created changes nothing.
  virtual void ShowView(AdFormat format, std::string_view unit) = 0;
  virtual void HideView(AdFormat format, std::string_view unit) = 0;
  // The service's name for the analytics "ad_platform" parameter.
  virtual std::string platformName() const = 0;
  // Once a frame, with the frame time (unscaled seconds).
  virtual void Tick(float dt) { (void)dt; }

 protected:
  std::array<AdEvents, 5> events_;
};

}  // namespace engine
