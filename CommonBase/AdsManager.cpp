/*
 * Connects the mediation SDK's callbacks to the game's ad state. Awake loads the settings and
 * hooks revenue, Start launches the SDK, and the set-up of each ad format waits for the SDK's
 * initialised callback; the banner is set up separately through SetBannerConfig. Two pieces of
 * state tie the formats together: isShowAds, which stops a resume ad from being stacked on a
 * full-screen ad, and the time of the last closed ad, which paces interstitials. Handlers that use
 * the manager hold a reference and test it first, because a callback can arrive after the manager
 * is gone.
 */
#include "CommonBase/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "CommonBase/GameConfig.h"
#include "CommonBase/VantorLogger.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "foundation/PrefsKeys.h"

using engine::AdFormat;
using engine::AdInfo;
using engine::Debug;

namespace {

engine::AdMediation& Sdk() {
  return engine::Services::ads();
}

// The result can be null, so each caller here tests it before logging.
VantorLogger* Logger() {
  return Korv::Singleton<VantorLogger>::Instance();
}

// An interstitial was due but none was ready: reported with or without a network.
void ReportUnableToShow() {
  VantorLogger* logger = Logger();
  if (!logger) return;
  if (engine::Device::internetReachability() != engine::InternetReachability::NotReachable) {
    logger->InterstialNotAvailable();
  } else {
    logger->InterNoInternet();
  }
}

// Seconds before the next load after `attempt` failures in a row: 2, 4, 8, 16, 32, then 64.
float RetryDelay(int attempt) {
  // The cap is on the exponent: attempt 3 gives 2^3 = 8, while attempts 6 and 7 both give 2^6 =
  // 64.
  return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

}  // namespace

// Keeps the moment on two clocks. Pacing uses the real-time one, so changing the device's date
// cannot shorten or lengthen the wait; the local time serves the log, lastAdTime and the "never
// set" test in ShowInterstialInGame.
void AdsManager::SetLastAdTime() {
  _lastTimeShowAds = engine::Clock::LocalNow();
  lastAdRealtime_ = engine::Time::realtimeSinceStartup;
  Debug::Log(">>>>>>>Set lastAdTime......." + engine::Clock::TimeText(_lastTimeShowAds));
}

float AdsManager::SecondsSinceLastAd() const {
  return engine::Time::realtimeSinceStartup - lastAdRealtime_;
}

void AdsManager::Awake() {
  // Counts start-up as an ad, so the first paced interstitial also waits a full interval: with 30
  // seconds configured, a request 12 seconds after this is refused.
  SetLastAdTime();
  Debug::LogWarning("Start AdsManager..........." + engine::Clock::TimeText());
  // Must come before Start, which passes the SDK key on, and before the format set-ups, which read
  // the unit ids.
  settings = AdsSettings::Load();
  for (AdFormat f :
       {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
    // The later set-ups assign other members of the same event objects, so this hook stays in
    // place for all five formats.
    Sdk().events(f).onRevenuePaid = [self = engine::Ref<AdsManager>(this), f](const std::string& unit,
                                                                              const AdInfo& info) {
      if (!self) return;
      if (f == AdFormat::Rewarded) Debug::LogWarning("Rewarded ad revenue paid");
      if (f == AdFormat::MRec) Debug::Log(">>>>>>>>OnMRecAdRevenuePaidEvent..........");
      self->OnAdRevenuePaidEvent(unit, info);
    };
  }
}

void AdsManager::Start() {
  // Set before Initialize, so the callback is not missed even if the SDK answers at once.
  Sdk().onInitialized = [self = engine::Ref<AdsManager>(this)] {
    if (self) self->OnSdkInitialized();
  };
  Sdk().SetSdkKey(settings.sdkKey);
  Sdk().Initialize();
  engine::Services::attribution().StartAdRevenue();
  adsCount_ = PrefsKeys::Get(PrefsKeys::ads_count);
}

// Ad loads begin here because the SDK must be ready to take them. Tracking is started after the
// attribution service has received its key and app id.
void AdsManager::OnSdkInitialized() {
  Debug::LogWarning("Ads service initialised");
  InitOpenAds();
  InitializeMRecAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  engine::Services::attribution().Start(settings.attributionDevKey, settings.storeAppId);
  engine::Services::attribution().StartTracking();
  if (VantorLogger* logger = Logger()) logger->Init();
  engine::Services::attribution().StartAdRevenue();
}

void AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  if (VantorLogger* logger = Logger()) logger->OnAdRevenuePaidEvent(adUnitId, adInfo);
}

// --- App-open ---

void AdsManager::InitOpenAds() {
  engine::AdEvents& ev = Sdk().events(AdFormat::AppOpen);
  engine::Ref<AdsManager> self = this;
  ev.onHidden = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    // Stops the timeout set by ShowOpenAd; otherwise it could raise OnOpenAdsHidden a second time
    // for the same ad.
    self->CancelInvoke("OpenAdsDidNotOpen");
    self->isShowAds = false;
    Sdk().Load(AdFormat::AppOpen, self->settings.AppOpenAdUnitId);
    self->OnOpenAdsHidden.Raise();
  };
  ev.onLoaded = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    Debug::Log("OnAppOpenLoadedEvent........");
    self->OnOpenAdsLoaded.Raise();
  };
  // A failed load starts no retry timer for this format. The next request comes from
  // ShowOpenAdIfReady when the game resumes.
  ev.onLoadFailed = [](const std::string&, const std::string&) {
    Debug::Log("OnAppOpenLoadFailEvent........");
  };
  // Not a notice the game acts on, but an app-open ad that opened may take its time to close.
  ev.onDisplayed = [self](const std::string&, const AdInfo&) {
    if (self) self->CancelInvoke("OpenAdsDidNotOpen");
  };
  // Requested last, when the handlers are in place to hear the result.
  Sdk().Load(AdFormat::AppOpen, settings.AppOpenAdUnitId);
}

bool AdsManager::IsOpenAdsReady() const {
  return Sdk().IsReady(AdFormat::AppOpen, settings.AppOpenAdUnitId);
}

// The flag goes up before the SDK takes the screen, so a resume caused by the ad does not ask for
// another. This format has no display-failed handler; the timer lowers the flag if neither
// onDisplayed nor onHidden cancels it within openAdsTimeout seconds.
void AdsManager::ShowOpenAd() {
  isShowAds = true;
  Sdk().Show(AdFormat::AppOpen, settings.AppOpenAdUnitId);
  Invoke("OpenAdsDidNotOpen", openAdsTimeout, [this] { OpenAdsDidNotOpen(); });
}

// An app-open ad that never opened would block every later resume ad and keep the start-up
// screen waiting: it counts as closed.
void AdsManager::OpenAdsDidNotOpen() {
  Debug::LogWarning("App-open ad did not open; going on as if it closed");
  isShowAds = false;
  OnOpenAdsHidden.Raise();
}

// With no ad ready nothing is shown and no hidden notice follows, so a caller that waits for
// OnOpenAdsHidden has to check IsOpenAdsReady first.
void AdsManager::ShowOpenAdsFirstOpen() {
  if (IsOpenAdsReady()) ShowOpenAd();
}

// Closing a full-screen ad can itself resume the game; isShowAds tells that apart from a real
// return from the background.
void AdsManager::OnApplicationPause(bool pause) {
  if (!pause && !isShowAds) ShowOpenAdIfReady();
}

// When no app-open ad is ready, one is requested for the next return and a ready interstitial
// stands in. That interstitial ignores the pacing interval, but its close restarts the interval;
// closing an app-open ad does not.
void AdsManager::ShowOpenAdIfReady() {
  if (IsOpenAdsReady()) {
    Debug::Log("ShowOpenAdIfReady........");
    ShowOpenAd();
    return;
  }
  Sdk().Load(AdFormat::AppOpen, settings.AppOpenAdUnitId);
  if (IsInterstialAvaiable()) {
    isShowAds = true;
    Debug::LogWarning(">>>>>>>>>>>>Calling show open ads........");
    Sdk().Show(AdFormat::Interstitial, settings.InterstitialAdUnitId);
    if (VantorLogger* logger = Logger()) logger->ShowInterstialOpenAds();
  }
}

// --- Medium rectangle and banner ---

void AdsManager::InitializeMRecAds() {
  Sdk().CreateView(AdFormat::MRec, settings.mrecAdUnitId, engine::AdViewPosition::CenterLeft);
  engine::AdEvents& ev = Sdk().events(AdFormat::MRec);
  engine::Ref<AdsManager> self = this;
  ev.onLoaded = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    Debug::Log(">>>>>>>>OnMRecAdLoadedEvent..........:" + engine::Clock::TimeText());
    self->OnMRECLoaded.Raise();
  };
  ev.onLoadFailed = [](const std::string&, const std::string&) {
    Debug::Log(">>>>>>>>OnMRecAdLoadFailedEvent..........");
  };
  ev.onClicked = [](const std::string&, const AdInfo&) {
    Debug::Log(">>>>>>>>OnMRecAdClickedEvent..........");
  };
  ev.onExpanded = [](const std::string&, const AdInfo&) {
    Debug::Log(">>>>>>>>OnMRecAdExpandedEvent..........");
  };
  ev.onCollapsed = [](const std::string&, const AdInfo&) {
    Debug::Log(">>>>>>>>OnMRecAdCollapsedEvent..........");
  };
}

void AdsManager::ShowMREC() {
  Sdk().ShowView(AdFormat::MRec, settings.mrecAdUnitId);
}

void AdsManager::HideMREC() {
  Sdk().HideView(AdFormat::MRec, settings.mrecAdUnitId);
}

// The switch is read at the moment of the call, so a remote value has to be applied before it.
// While the switch is false, no banner view is created.
void AdsManager::SetBannerConfig() {
  if (GameConfig::EnableBanner) InitializeBannerAds();
}

void AdsManager::InitializeBannerAds() {
  // Repeated calls keep the existing view instead of creating a second one.
  if (bannerCreated_) return;
  bannerCreated_ = true;
  engine::AdEvents& ev = Sdk().events(AdFormat::Banner);
  ev.onLoaded = [](const std::string&, const AdInfo&) { Debug::LogWarning("Banner ad loaded"); };
  ev.onLoadFailed = [](const std::string&, const std::string& code) {
    Debug::LogWarning("Banner ad failed to load with error code: " + code);
  };
  ev.onClicked = [](const std::string&, const AdInfo&) {};
  Sdk().CreateView(AdFormat::Banner, settings.BannerAdUnitId, engine::AdViewPosition::BottomCenter);
}

void AdsManager::ShowBanner() {
  Debug::Log("Calling show banner.............");
  if (engine::Device::platform() == engine::PlatformId::Editor) return;
  Sdk().ShowView(AdFormat::Banner, settings.BannerAdUnitId);
}

void AdsManager::HideBanner() {
  Debug::Log("Calling hide banner...........");
  Sdk().HideView(AdFormat::Banner, settings.BannerAdUnitId);
}

void AdsManager::ToggleBannerVisibility() {
  if (isBannerShowing) {
    HideBanner();
  } else {
    ShowBanner();
  }
  isBannerShowing = !isBannerShowing;
}

// --- Interstitial ---

void AdsManager::InitializeInterstitialAds() {
  engine::AdEvents& ev = Sdk().events(AdFormat::Interstitial);
  engine::Ref<AdsManager> self = this;
  ev.onLoaded = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    Debug::LogWarning("Interstitial loaded");
    // A success ends the failure run, so the next failure waits 2 seconds again.
    self->interstitialRetryAttempt = 0;
  };
  ev.onLoadFailed = [self](const std::string&, const std::string& code) {
    if (!self) return;
    // Raised before the delay is computed: the first failure waits RetryDelay(1) = 2 seconds and
    // the third waits 8.
    self->interstitialRetryAttempt += 1;
    const float delay = RetryDelay(self->interstitialRetryAttempt);
    Debug::LogWarning("Interstitial failed to load with error code: " + code);
    self->Invoke("LoadInterstitial", delay, [s = self.get()] { s->LoadInterstitial(); });
    if (VantorLogger* logger = Logger()) logger->LoadInterFail(code, self->interstitialRetryAttempt);
  };
  // Frees the flag and loads a replacement at once, without back-off. The pacing clock is left
  // alone, so an ad that was never seen does not delay the next one.
  ev.onDisplayFailed = [self](const std::string&, const std::string& code, const AdInfo&) {
    if (!self) return;
    self->isShowAds = false;
    Debug::LogWarning("Interstitial failed to display with error code: " + code);
    self->LoadInterstitial();
    if (VantorLogger* logger = Logger()) logger->InterstialShowFail(code);
  };
  // The flag, the clock and the next load are settled before the callback and listeners run, so a
  // listener already sees the interval restarted. The stored ad count rises last; listeners of
  // OnInterstialClose still read the previous value.
  ev.onHidden = [self](const std::string&, const AdInfo& info) {
    if (!self) return;
    self->isShowAds = false;
    Debug::LogWarning("Interstitial dismissed");
    self->SetLastAdTime();
    self->LoadInterstitial();
    if (self->onInterstialComplete) self->onInterstialComplete();
    self->OnInterstialClose.Raise();
    if (VantorLogger* logger = Logger()) logger->ShowInterComplete(info.networkName);
    self->UpdateAdsCount();
  };
  // Raises the flag for ShowInterstitial and ForceShowInterstial too, which do not set it
  // themselves.
  ev.onDisplayed = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    self->isShowAds = true;
    Debug::LogWarning(">>>>OnInterstialOpenEvent.Set isShowAds true");
  };
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
  Sdk().Load(AdFormat::Interstitial, settings.InterstitialAdUnitId);
}

bool AdsManager::IsInterstialAvaiable() const {
  return Sdk().IsReady(AdFormat::Interstitial, settings.InterstitialAdUnitId);
}

void AdsManager::ShowInterstial() {
  // The limit itself passes: with an interval of 30, 29.9 seconds is refused and 30.0 goes on.
  if (SecondsSinceLastAd() < static_cast<float>(GameConfig::InterstitialAdDuration)) return;
  // Raised only when an ad is ready. Without one, no close might follow to lower the flag, and
  // resume ads would stay blocked.
  if (IsInterstialAvaiable()) isShowAds = true;
  // Run by the hidden handler, so showInterCount counts closed ads, not requests.
  onInterstialComplete = [this] {
    showInterCount += 1;
    Debug::Log(">>>>>>>>onInterstialComplete showInterCount:" + std::to_string(showInterCount));
  };
  Sdk().Show(AdFormat::Interstitial, settings.InterstitialAdUnitId);
  if (VantorLogger* logger = Logger()) logger->ShowInter();
}

void AdsManager::ShowInterstitial() {
  if (IsInterstialAvaiable()) Sdk().Show(AdFormat::Interstitial, settings.InterstitialAdUnitId);
}

// Tests neither the interval nor readiness; with no ad loaded, the outcome is up to the SDK.
void AdsManager::ForceShowInterstial() {
  Sdk().Show(AdFormat::Interstitial, settings.InterstitialAdUnitId);
}

// Exactly 5.0 seconds still counts as not passed.
bool AdsManager::IsDurationOpenAdsPassed() const {
  return SecondsSinceLastAd() > 5.0f;
}

// True means both that the interval has passed and that an ad is ready. It is more than a query: a
// due but missing ad is reported to the logger, so polling it would repeat the report. With an
// interval of 30, exactly 30.0 seconds returns false.
bool AdsManager::IsDurationBetweenAdsPassed() {
  if (SecondsSinceLastAd() <= static_cast<float>(GameConfig::InterstitialAdDuration)) return false;
  if (IsInterstialAvaiable()) {
    Debug::LogWarning("IsDurationBetweenAdsPassed true");
    return true;
  }
  ReportUnableToShow();
  return false;
}

void AdsManager::ShowSometimes() {
  if (!IsDurationBetweenAdsPassed()) return;
  Debug::LogWarning("Show Sometime call...........");
  ShowInterstial();
  if (VantorLogger* logger = Logger()) logger->ShowInterstialSomeTime();
}

void AdsManager::ShowInterstialInGame() {
  // A default date means SetLastAdTime has not run yet, so there is no starting point to measure
  // from.
  if (_lastTimeShowAds == engine::DateTime{}) {
    Debug::LogWarning("IsDurationBetweenAdsPassed false");
    return;
  }
  if (SecondsSinceLastAd() <= static_cast<float>(GameConfig::InterstitialAdDurationInGame)) return;
  // Tested after the interval, so a missing ad is reported only when one was due.
  if (!IsInterstialAvaiable()) {
    ReportUnableToShow();
    return;
  }
  isShowAds = true;
  Sdk().Show(AdFormat::Interstitial, settings.InterstitialAdUnitId);
  if (VantorLogger* logger = Logger()) logger->ShowInterInGame();
}

// --- Rewarded ---

void AdsManager::InitializeRewardedAds() {
  engine::AdEvents& ev = Sdk().events(AdFormat::Rewarded);
  engine::Ref<AdsManager> self = this;
  ev.onLoaded = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    Debug::LogWarning("Rewarded ad loaded");
    // This counter is separate from the interstitial's, so failures of one format do not lengthen
    // the other's back-off.
    self->rewardedRetryAttempt = 0;
    self->OnRewardReady.Raise();
  };
  ev.onLoadFailed = [self](const std::string&, const std::string& code) {
    if (!self) return;
    self->rewardedRetryAttempt += 1;
    const float delay = RetryDelay(self->rewardedRetryAttempt);
    Debug::LogWarning("Rewarded ad failed to load with error code: " + code);
    self->Invoke("LoadRewardedAd", delay, [s = self.get()] { s->LoadRewardedAd(); });
    if (VantorLogger* logger = Logger()) logger->LoadRewardFail(code);
  };
  ev.onDisplayFailed = [self](const std::string&, const std::string& code, const AdInfo&) {
    if (!self) return;
    self->isShowAds = false;
    Debug::LogWarning("Rewarded ad failed to display with error code: " + code);
    self->LoadRewardedAd();
    if (VantorLogger* logger = Logger()) logger->ShowRewardFail(code);
  };
  ev.onDisplayed = [](const std::string&, const AdInfo& info) {
    Debug::LogWarning("Rewarded ad displayed");
    if (VantorLogger* logger = Logger()) logger->ShowReward(info.networkName);
  };
  ev.onClicked = [](const std::string&, const AdInfo&) { Debug::LogWarning("Rewarded ad clicked"); };
  // Restarts the interstitial interval, so an interstitial does not follow directly after a video.
  // Closing alone neither grants a reward nor raises the ad count; onRewardReceived does both.
  ev.onHidden = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    self->isShowAds = false;
    Debug::LogWarning("Rewarded ad dismissed");
    self->SetLastAdTime();
    self->LoadRewardedAd();
  };
  ev.onRewardReceived = [self](const std::string&, const AdInfo& info) {
    if (!self) return;
    self->isShowAds = false;
    Debug::LogWarning("Rewarded ad received reward");
    if (self->onRewardComplete) self->onRewardComplete(true);
    if (VantorLogger* logger = Logger()) logger->ShowRewardComplete(info.networkName);
    self->UpdateAdsCount();
  };
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
  Sdk().Load(AdFormat::Rewarded, settings.RewardedAdUnitId);
}

bool AdsManager::IsRewardAvailable() const {
  return Sdk().IsReady(AdFormat::Rewarded, settings.RewardedAdUnitId);
}

// The wrapper accepts an empty action, and a new call replaces the previous callback. This class
// invokes it only with true, when the reward arrives; a video closed early produces no call.
void AdsManager::ShowReward(std::function<void(bool)> completeAction) {
  onRewardComplete = [completeAction = std::move(completeAction)](bool granted) {
    if (completeAction) completeAction(granted);
  };
  if (IsRewardAvailable()) isShowAds = true;
  Sdk().Show(AdFormat::Rewarded, settings.RewardedAdUnitId);
}

void AdsManager::ShowRewardedAd() {
  if (IsRewardAvailable()) Sdk().Show(AdFormat::Rewarded, settings.RewardedAdUnitId);
}

void AdsManager::UpdateAdsCount() {
  // Counts from the stored value, not from adsCount_, then updates both: a stored 7 becomes 8 in
  // the preferences and in the copy.
  const int count = PrefsKeys::Get(PrefsKeys::ads_count) + 1;
  PrefsKeys::Set(PrefsKeys::ads_count, count);
  adsCount_ = count;
}
