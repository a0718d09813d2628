#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {

enum class FetchTaskState : int { Completed = 0, Faulted = 1, Canceled = 2 };
enum class LastFetchStatus : int { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason : int { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  DateTime throttledEndTime;
  DateTime fetchTime;
};

// A configuration value as the service holds it; reading it as another type gives nothing.
class ConfigValue {
 public:
  using Data = std::variant<std::monostate, int64_t, bool, double, std::string>;
  ConfigValue() = default;
  explicit ConfigValue(Data data) : data_(std::move(data)) {}
  // A whole number (also a whole double, or a text of one); nothing otherwise.
  std::optional<int64_t> LongValue() const;
  // true / false (also 1 / 0 and their texts); nothing otherwise.
  std::optional<bool> BooleanValue() const;
  bool isSet() const { return !std::holds_alternative<std::monostate>(data_); }

 private:
  Data data_;
};

// A remote-configuration service: defaults, a fetch, an activation of what was fetched, and
// typed values by key (active value, else the default). Completions arrive at a later frame.
class RemoteConfigService {
 public:
  using Defaults = std::vector<std::pair<std::string, ConfigValue::Data>>;
  virtual ~RemoteConfigService() = default;

  void SetDefaults(const Defaults& defaults, std::function<void()> done);
  // Fetches anew when the last fetch is older than cacheSeconds.
  virtual void Fetch(double cacheSeconds, std::function<void(FetchTaskState)> done) = 0;
  // Makes the fetched values active; `done` says whether anything changed.
  void Activate(std::function<void(bool)> done);
  const ConfigInfo& info() const { return info_; }
  ConfigValue GetValue(std::string_view key) const;

 protected:
  std::map<std::string, ConfigValue::Data, std::less<>> defaults_, fetched_, active_;
  ConfigInfo info_;
  bool haveFetched_ = false;
};

}  // namespace engine
