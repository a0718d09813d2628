#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/NativeAlert.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

// Scripted fakes of the outside services for tests: they record every call and send a notice
// only when the test says so; like the real services, each notice arrives at the next frame.

class FakeAdMediation : public AdMediation {
 public:
  struct Call {
    AdFormat format;
    std::string unit;
  };
  std::vector<Call> loads, shows, views, viewShows, viewHides;
  int initializeCalls = 0;
  std::string sdkKey;

  void SetSdkKey(std::string_view key) override { sdkKey = std::string(key); }
  void Initialize() override { ++initializeCalls; }
  void Load(AdFormat format, std::string_view unit) override { loads.push_back({format, std::string(unit)}); }
  bool IsReady(AdFormat format, std::string_view) const override;
  // Records every request; a ready ad becomes not ready (it is on screen).
  void Show(AdFormat format, std::string_view unit) override;
  void CreateView(AdFormat format, std::string_view unit, AdViewPosition) override {
    views.push_back({format, std::string(unit)});
  }
  void ShowView(AdFormat format, std::string_view unit) override {
    viewShows.push_back({format, std::string(unit)});
  }
  void HideView(AdFormat format, std::string_view unit) override {
    viewHides.push_back({format, std::string(unit)});
  }
  std::string platformName() const override { return "fake"; }

  int LoadCount(AdFormat format) const;
  int ShowCount(AdFormat format) const;
  void SetReady(AdFormat format, bool ready) { ready_[format] = ready; }

  // Notices, delivered at the next frame.
  void Initialized();
  void Loaded(AdFormat format);  // also makes it ready
  void LoadFailed(AdFormat format, const std::string& errorCode);
  void Displayed(AdFormat format);
  void DisplayFailed(AdFormat format, const std::string& errorCode);
  void Clicked(AdFormat format);
  void Hidden(AdFormat format);
  void Rewarded(AdFormat format);
  void Revenue(AdFormat format, double revenue, const std::string& network, const std::string& placement);

 private:
  void Send(AdFormat format, AdEvents::Notice AdEvents::*notice, AdInfo info = {});
  std::map<AdFormat, bool> ready_;
};

class FakeAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParam> parameters;
  };
  std::vector<Event> events;
  // The dependency check's answer, sent at the next frame unless `answerLater`.
  DependencyStatus status = DependencyStatus::Available;
  bool answerLater = false;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& parameters) override {
    events.push_back({std::string(name), parameters});
  }
  // Sends the held answer (with answerLater).
  void Answer();
  std::vector<std::string> names() const;

 private:
  std::function<void(DependencyStatus)> pending_;
};

class FakeAttribution : public Attribution {
 public:
  std::vector<AdRevenueReport> reports;
  int starts = 0, trackingStarts = 0, adRevenueStarts = 0;
  std::string devKey, appId;
  void Start(std::string_view key, std::string_view app) override {
    ++starts;
    devKey = std::string(key);
    appId = std::string(app);
  }
  void StartTracking() override { ++trackingStarts; }
  void StartAdRevenue() override { ++adRevenueStarts; }
  void LogAdRevenue(const AdRevenueReport& report) override { reports.push_back(report); }
  std::string mediationNetworkName() const override { return "fake mediation"; }
};

class FakeRemoteConfig : public RemoteConfigService {
 public:
  // What the next fetch ends with.
  FetchTaskState nextState = FetchTaskState::Completed;
  ConfigInfo nextInfo{LastFetchStatus::Success, FetchFailureReason::Invalid, {}, {}};
  std::map<std::string, ConfigValue::Data, std::less<>> remote;
  std::vector<double> fetches;  // cache ages asked for

  void Fetch(double cacheSeconds, std::function<void(FetchTaskState)> done) override;
  const auto& defaults() const { return defaults_; }
};

class FakeAlert : public NativeAlert {
 public:
  struct Shown {
    std::string title, message, action;
  };
  std::vector<Shown> shown;
  void Show(std::string_view title, std::string_view message, std::string_view action,
            std::function<void()> onAction, std::function<void()> onDismiss) override;
  bool isShowing() const override { return !pending_.empty(); }
  // Presses the action of the last dialog: its callbacks arrive at the next frame.
  void Press();

 private:
  std::vector<std::pair<std::function<void()>, std::function<void()>>> pending_;
};

class FakeReview : public InAppReview {
 public:
  ReviewError requestError = ReviewError::NoError;
  bool launchSuccess = true;
  int requests = 0, launches = 0;
  void RequestReviewFlow(std::function<void(ReviewError, Info)> done) override;
  void LaunchReviewFlow(Info info, std::function<void(bool, bool)> finished) override;
};

}  // namespace engine
