#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "CommonBase/AdsEvent.h"
#include "CommonBase/AdsSettings.h"
#include "CommonBase/SelectAge/Singleton.h"
#include "engine/core/Clock.h"
#include "engine/services/AdMediation.h"

// The advertising service: loads the five ad kinds, reloads failed loads with a growing
// back-off, paces the interstitials screens ask for, shows an app-open ad (or a ready
// interstitial) when the game returns from the background, counts completed ads ("ads_count")
// and passes every impression's revenue to the analytics logger.
class AdsManager : public Korv::Singleton<AdsManager> {
 public:
  AdsSettings settings;
  bool isBannerShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isShowFirstTime = false;
  int showInterCount = 0;
  std::function<void()> onInterstialComplete;
  std::function<void(bool)> onRewardComplete;
  AdsEvent OnOpenAdsFirstTimeRead, OnInterstialClose, OnMRECLoaded, OnOpenAdsLoaded, OnOpenAdsHidden,
      OnRewardReady;
  bool isShowAds = false;
  bool isFirstOpen = true;
  // An app-open ad asked to show that has not opened after this many seconds counts as closed.
  float openAdsTimeout = 5.0f;

  int AdsCount() const { return adsCount_; }
  engine::DateTime lastAdTime() const { return _lastTimeShowAds; }
  // Seconds of the application's real time since the last interstitial or rewarded ad closed.
  float SecondsSinceLastAd() const;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool pause) override;

  void ShowInterstial();
  bool IsInterstialAvaiable() const;
  void ShowReward(std::function<void(bool)> completeAction);
  bool IsRewardAvailable() const;
  void ShowBanner();
  void HideBanner();
  void ShowMREC();
  void HideMREC();
  void ShowOpenAdsFirstOpen();
  bool IsOpenAdsReady() const;
  void SetBannerConfig();

  // Kept on the class; no part of the game calls them.
  void ShowInterstitial();
  void ForceShowInterstial();
  void ShowRewardedAd();
  void ToggleBannerVisibility();
  bool IsDurationOpenAdsPassed() const;
  bool IsDurationBetweenAdsPassed();
  void ShowSometimes();
  void ShowInterstialInGame();

  void LoadInterstitial();
  void LoadRewardedAd();
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

 private:
  void SetLastAdTime();
  void OnSdkInitialized();
  void InitOpenAds();
  void InitializeMRecAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void ShowOpenAdIfReady();
  void ShowOpenAd();
  void UpdateAdsCount();
  void OpenAdsDidNotOpen();

  int adsCount_ = 0;
  engine::DateTime _lastTimeShowAds;
  float lastAdRealtime_ = 0.0f;
  bool bannerCreated_ = false;
};
