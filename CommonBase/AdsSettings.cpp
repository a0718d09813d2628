/*
 * Fills the ad settings from an optional JSON file, starting from the struct's defaults. A missing
 * or malformed file returns those defaults, so callers need no error path.
 */
#include "CommonBase/AdsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"

AdsSettings AdsSettings::Load() {
  AdsSettings s;
  const std::filesystem::path path = engine::DataDir::Get() / kFile;
  std::error_code ec;
  // The error-code overload reports a failed lookup as "not there" instead of throwing.
  if (!std::filesystem::exists(path, ec)) return s;
  std::ifstream in(path);
  // With exceptions off, bad JSON yields a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogWarning("services: " + path.string() +
                              " is not a JSON object; the ad settings stay empty");
    return s;
  }
  const auto read = [&doc](const char* key, std::string& into) {
    // A value of another type is treated as missing and keeps the default.
    if (auto it = doc.find(key); it != doc.end() && it->is_string()) into = it->get<std::string>();
  };
  read("ad_sdk_key", s.sdkKey);
  read("app_open_unit", s.AppOpenAdUnitId);
  read("interstitial_unit", s.InterstitialAdUnitId);
  read("mrec_unit", s.mrecAdUnitId);
  read("rewarded_unit", s.RewardedAdUnitId);
  read("banner_unit", s.BannerAdUnitId);
  read("attribution_dev_key", s.attributionDevKey);
  read("store_app_id", s.storeAppId);
  return s;
}
