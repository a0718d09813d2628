#pragma once

#include <string>

// The advertising service's keys and unit ids. They are settings, not code: read from
// "services.json" in the data folder when it is there (an object with any of the keys below);
// what is missing stays empty (the banner unit: its unfilled placeholder). None is ever logged.
struct AdsSettings {
  std::string sdkKey;                                           // "ad_sdk_key"
  std::string AppOpenAdUnitId;                                  // "app_open_unit"
  std::string InterstitialAdUnitId;                             // "interstitial_unit"
  std::string mrecAdUnitId;                                     // "mrec_unit"
  std::string RewardedAdUnitId;                                 // "rewarded_unit"
  std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";  // "banner_unit"
  std::string attributionDevKey;                                // "attribution_dev_key"
  std::string storeAppId;                                       // "store_app_id"

  static constexpr const char* kFile = "services.json";
  static AdsSettings Load();
};
