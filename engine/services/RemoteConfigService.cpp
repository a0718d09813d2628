/*
 * Turns loosely typed configuration data into whole numbers and booleans, and moves values through
 * three maps: defaults, fetched and active. A fetch fills the fetched map, activation copies it
 * over the active one, and lookups read active before defaults. Callbacks go through ServiceQueue,
 * so they never run inside the call that was given them.
 */
#include "engine/services/RemoteConfigService.h"

#include <charconv>
#include <cmath>

#include "engine/services/ServiceQueue.h"

namespace engine {

std::optional<int64_t> ConfigValue::LongValue() const {
  if (const auto* v = std::get_if<int64_t>(&data_)) return *v;
  if (const auto* d = std::get_if<double>(&data_)) {
    // The bound keeps the cast within int64_t: 3.0 gives 3, while 3.5, NaN and 1e19 give nothing.
    if (std::isfinite(*d) && std::floor(*d) == *d && std::fabs(*d) < 9.2e18) return static_cast<int64_t>(*d);
    return std::nullopt;
  }
  if (const auto* s = std::get_if<std::string>(&data_)) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
    // The text must be consumed to its end: "12" gives 12, "12px" gives nothing.
    if (ec == std::errc() && end == s->data() + s->size() && !s->empty()) return v;
  }
  return std::nullopt;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  if (const auto* b = std::get_if<bool>(&data_)) return *b;
  if (const auto* v = std::get_if<int64_t>(&data_)) {
    if (*v == 0 || *v == 1) return *v == 1;
    return std::nullopt;
  }
  if (const auto* s = std::get_if<std::string>(&data_)) {
    if (*s == "true" || *s == "1") return true;
    if (*s == "false" || *s == "0") return false;
  }
  return std::nullopt;
}

void RemoteConfigService::SetDefaults(const Defaults& defaults, std::function<void()> done) {
  for (const auto& [key, value] : defaults) defaults_[key] = value;
  ServiceQueue::Post(std::move(done));
}

void RemoteConfigService::Activate(std::function<void(bool)> done) {
  // Compared before the copy below, so a second activation of the same values reports false.
  const bool changed = haveFetched_ && fetched_ != active_;
  if (haveFetched_) active_ = fetched_;
  if (done) ServiceQueue::Post([done = std::move(done), changed] { done(changed); });
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return ConfigValue(it->second);
  if (auto it = defaults_.find(key); it != defaults_.end()) return ConfigValue(it->second);
  // A key in neither map gives a value whose isSet() is false.
  return ConfigValue();
}

}  // namespace engine
