#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/NativeAlert.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

// The local services, for a game with no network. Files live in the data folder (DataDir).

// Analytics: ready at once; every event is a JSON line appended to "analytics.jsonl".
class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& parameters) override;

 private:
  bool failed_ = false;
};

// Attribution: ad-revenue reports are JSON lines appended to "attribution.jsonl"; the keys it is
// started with are kept by no one.
class LocalAttribution : public Attribution {
 public:
  static constexpr const char* kFile = "attribution.jsonl";
  void Start(std::string_view, std::string_view) override {}
  void StartTracking() override {}
  void StartAdRevenue() override {}
  void LogAdRevenue(const AdRevenueReport& report) override;
  std::string mediationNetworkName() const override { return "local"; }

 private:
  bool failed_ = false;
};

// Remote configuration: a fetch reads "remote_config.json" (a JSON object of keys and values)
// when it is there; a missing or bad file fails the fetch with one clear line, and the defaults stay.
class LocalRemoteConfig : public RemoteConfigService {
 public:
  static constexpr const char* kFile = "remote_config.json";
  void Fetch(double cacheSeconds, std::function<void(FetchTaskState)> done) override;
};

// The alert: a modal dialog drawn over every other UI; its button closes it.
class LocalAlert : public NativeAlert {
 public:
  void Show(std::string_view title, std::string_view message, std::string_view action,
            std::function<void()> onAction, std::function<void()> onDismiss) override;
  bool isShowing() const override;
  // The dialog on top, or null.
  GameObject* dialog() const;
  // Presses the dialog's button, as a tap on it does.
  void Press();

 private:
  struct Open {
    int id = 0;
    Ref<GameObject> object;
    std::function<void()> onAction, onDismiss;
  };
  void Close(int id);
  std::vector<Open> open_;
  int lastId_ = 0;
};

// The review flow: there is no store on this machine, so the request reports NoStore.
class LocalReview : public InAppReview {
 public:
  void RequestReviewFlow(std::function<void(ReviewError, Info)> done) override;
  void LaunchReviewFlow(Info info, std::function<void(bool, bool)> finished) override;
};

// Appends one line to a file of the data folder; false (the caller logs once) when it cannot.
bool AppendDataLine(const char* file, const std::string& line);

}  // namespace engine
