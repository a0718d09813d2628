#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One parameter of an analytics event: a name with a text, 64-bit integer or double value.
struct AnalyticsParam {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

enum class DependencyStatus : int {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// An analytics service: a readiness (dependency) check, then named events with parameters.
class Analytics {
 public:
  // The service's standard event and parameter names.
  static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kEventTutorialBegin = "tutorial_begin";
  static constexpr const char* kEventTutorialComplete = "tutorial_complete";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventSelectContent = "select_content";
  static constexpr const char* kEventViewItemList = "view_item_list";
  static constexpr const char* kEventViewItem = "view_item";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterItemName = "item_name";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterItemId = "item_id";
  static constexpr const char* kParameterContentType = "content_type";
  static constexpr const char* kParameterItemListId = "item_list_id";

  virtual ~Analytics() = default;
  // Checks (and where it can, fixes) what the service needs; `done` gets the result later.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& parameters) = 0;
  virtual void Tick(float dt) { (void)dt; }
};

// An ad-revenue report for the attribution service.
struct AdRevenueReport {
  std::string networkName;
  std::string mediationNetwork;
  double revenue = 0.0;
  std::string currency;
  std::vector<std::pair<std::string, std::string>> extra;
};

// An attribution service: started with a developer key and the store's application id, then
// told of every ad impression's revenue.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Start(std::string_view devKey, std::string_view appId) = 0;
  virtual void StartTracking() = 0;
  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
  // The attribution service's name for the mediation network in use.
  virtual std::string mediationNetworkName() const = 0;
};

}  // namespace engine
