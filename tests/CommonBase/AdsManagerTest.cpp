/*
 * Tests how the ads manager loads, paces, retries and reports ads, against services that record
 * the calls made to them. A test starts the manager with StartedAds, raises a service callback by
 * hand, such as Loaded, Hidden or LoadFailed, and then runs a frame, because the manager acts on
 * callbacks in the frame loop. After that it checks the recorded loads and shows, the analytics
 * events, the attribution reports and the saved ad count. Leaving out the frame between callback
 * and check would test the state before the manager has reacted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/PrefsKeys.h"
#include "tests/CommonBase/ServicesFixture.h"

namespace {

using engine::AdFormat;
using servicetest::ServicesTest;

TEST_F(ServicesTest, TheInitialisedServiceLoadsEveryKindAndStartsAttribution) {
  StartedAds();
  EXPECT_EQ(ads->initializeCalls, 1);
  // These first loads are the baseline for the later tests, where a count of 2 means one reload.
  EXPECT_EQ(ads->LoadCount(AdFormat::AppOpen), 1);
  EXPECT_EQ(ads->LoadCount(AdFormat::Interstitial), 1);
  EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded), 1);
  ASSERT_EQ(ads->views.size(), 1u);  // the medium rectangle; no banner while it is switched off
  EXPECT_EQ(ads->views[0].format, AdFormat::MRec);
  EXPECT_EQ(attribution->starts, 1);
  EXPECT_EQ(attribution->trackingStarts, 1);
  EXPECT_EQ(attribution->adRevenueStarts, 2);
}

TEST_F(ServicesTest, PacedInterstitialsWaitTheIntervalSinceTheLastAdClosed) {
  AdsManager& a = StartedAds();
  ads->Loaded(AdFormat::Interstitial);
  Frames(1);
  // Works back to the moment the manager counts its wait from, so the times below are measured
  // from there and not from the start of the test.
  const float woke = engine::Time::realtimeSinceStartup - a.SecondsSinceLastAd();
  const auto at = [&](float seconds) {
    // Runs one frame just long enough to bring the clock to the wanted moment, so calls to at()
    // must go forward in time.
    Frames(1, woke + seconds - engine::Time::realtimeSinceStartup);
    a.ShowInterstial();
  };
  at(29.0f);
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 0);
  EXPECT_EQ(Count("ad_inter_show"), 0);
  EXPECT_FALSE(a.isShowAds);
  // Just past 30 seconds, with a small margin for float rounding. Together with the refusal at 29,
  // this pins down the interval.
  at(30.001f);
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 1);
  EXPECT_TRUE(a.isShowAds);
  EXPECT_EQ(Count("ad_inter_show"), 1);
  // It closes: the next paced request waits a full interval again, and the ad is counted.
  ads->Hidden(AdFormat::Interstitial);
  Frames(1);
  EXPECT_FALSE(a.isShowAds);
  EXPECT_EQ(a.showInterCount, 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ads_count), 1);
  EXPECT_EQ(Count("ad_inter_complete"), 1);
  EXPECT_EQ(ads->LoadCount(AdFormat::Interstitial), 2);
  Frames(1, 29.0f);
  a.ShowInterstial();
  EXPECT_EQ(Count("ad_inter_show"), 1);
  // An app-open ad closing does not restart the wait; with none ready the request still counts.
  ads->Hidden(AdFormat::AppOpen);
  // About 30.5 seconds after the interstitial closed, but 1.5 after the app-open ad did. If that
  // one restarted the wait, this request would be refused.
  Frames(1, 1.5f);
  a.ShowInterstial();
  EXPECT_EQ(Count("ad_inter_show"), 2);
  // The request reaches the service although no interstitial has loaded since the last one. The
  // manager doesn't consider an ad to be on screen, though.
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 2);
  EXPECT_FALSE(a.isShowAds);
}

TEST_F(ServicesTest, FailedLoadsRetryAfterAGrowingBackOff) {
  AdsManager& a = StartedAds();
  // The wait doubles with each failure, 2 to the power of the attempt, and stays at 64 seconds
  // from the sixth on.
  const float expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (int attempt = 1; attempt <= 7; ++attempt) {
    SCOPED_TRACE(attempt);
    const int loads = ads->LoadCount(AdFormat::Interstitial);
    ads->LoadFailed(AdFormat::Interstitial, "NoFill");
    Frames(1);
    EXPECT_EQ(a.interstitialRetryAttempt, attempt);
    EXPECT_EQ(Param("ad_inter_loadfail", "count"), std::to_string(attempt));
    EXPECT_EQ(Param("ad_inter_loadfail", "errorCode"), "NoFill");
    const float failed = engine::Time::time;
    // Steps a quarter of a second at a time until the next load is requested, which is why the
    // check below allows 0.3. The 100 second limit ends the loop if no retry comes.
    while (ads->LoadCount(AdFormat::Interstitial) == loads && engine::Time::time - failed < 100.0f)
      Frames(1, 0.25f);
    EXPECT_NEAR(engine::Time::time - failed, expected[attempt - 1], 0.3f);
  }
  // A success resets the count: the next failure waits 2 s again.
  ads->Loaded(AdFormat::Interstitial);
  Frames(1);
  EXPECT_EQ(a.interstitialRetryAttempt, 0);
  ads->LoadFailed(AdFormat::Interstitial, "NoFill");
  Frames(1);
  EXPECT_EQ(a.interstitialRetryAttempt, 1);
  // The rewarded video has its own counter and event.
  ads->LoadFailed(AdFormat::Rewarded, "Timeout");
  Frames(1);
  EXPECT_EQ(a.rewardedRetryAttempt, 1);
  EXPECT_EQ(Param("ad_reward_load_fail", "errorCode"), "Timeout");
}

TEST_F(ServicesTest, ARewardArrivesOnTheNextFrameAndOnlyWhenGranted) {
  AdsManager& a = StartedAds();
  ads->Loaded(AdFormat::Rewarded);
  Frames(1);
  int granted = 0;
  // Adds 1 for a granted reward and 100 for a refused one, so a total of 1 proves exactly one
  // call, with true. Two grants would give 2.
  a.ShowReward([&](bool ok) { granted += ok ? 1 : 100; });
  EXPECT_TRUE(a.isShowAds);
  EXPECT_EQ(ads->ShowCount(AdFormat::Rewarded), 1);
  ads->Displayed(AdFormat::Rewarded);
  ads->Rewarded(AdFormat::Rewarded);
  EXPECT_EQ(granted, 0);  // never inside the call
  Frames(1);
  EXPECT_EQ(granted, 1);
  // The show ends with the reward, before the service reports the ad hidden. The reload is checked
  // after Hidden.
  EXPECT_FALSE(a.isShowAds);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ads_count), 1);
  EXPECT_EQ(a.AdsCount(), 1);
  EXPECT_EQ(Count("ad_reward_show"), 1);
  EXPECT_EQ(Count("ad_reward_complete"), 1);
  ads->Hidden(AdFormat::Rewarded);
  Frames(1);
  EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded), 2);
  // A video closed before its reward calls nothing and counts nothing.
  ads->Loaded(AdFormat::Rewarded);
  Frames(1);
  int second = 0;
  a.ShowReward([&](bool) { ++second; });
  ads->Hidden(AdFormat::Rewarded);
  // Two frames, so that a callback put off to a later frame would still be caught.
  Frames(2);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ads_count), 1);
}

TEST_F(ServicesTest, RevenueGoesToAnalyticsAndAttributionOnTheNextFrame) {
  StartedAds();
  ads->Revenue(AdFormat::Interstitial, 0.25, "SomeNetwork", "Interstitial");
  EXPECT_TRUE(attribution->reports.empty());
  Frames(1);
  ASSERT_EQ(Count("ad_impression"), 1);
  const auto& e = analytics->events.back();
  std::vector<std::string> names;
  for (const auto& p : e.parameters) names.push_back(p.name);
  // Comparing whole lists checks the order as well as the names. The check on parameters[4] below
  // depends on it, as "value" is the fifth.
  EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                             "currency"}));
  EXPECT_EQ(Param("ad_impression", "ad_platform"), "fake");
  EXPECT_EQ(Param("ad_impression", "ad_source"), "SomeNetwork");
  // 0.25 has an exact binary form, so comparing without a tolerance is fine.
  EXPECT_EQ(std::get<double>(e.parameters[4].value), 0.25);
  ASSERT_EQ(attribution->reports.size(), 1u);
  EXPECT_EQ(attribution->reports[0].currency, "USD");
  EXPECT_EQ(attribution->reports[0].revenue, 0.25);
  EXPECT_EQ(attribution->reports[0].extra[1],
            (std::pair<std::string, std::string>{"ad_format", "Interstitial"}));
}

TEST_F(ServicesTest, ReturningFromTheBackgroundShowsAnAppOpenAdOrAReadyInterstitial) {
  AdsManager& a = StartedAds();
  // An interstitial ready and no app-open ad: the interstitial at once, whatever the pacing.
  ads->Loaded(AdFormat::Interstitial);
  Frames(1);
  // Pausing and resuming get a frame each. Without one in between, the manager could miss the
  // change.
  engine::Application::SetPaused(true);
  Frames(1);
  engine::Application::SetPaused(false);
  Frames(1);
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 1);
  // The second load was requested on the return, when no app-open ad was ready.
  EXPECT_EQ(ads->LoadCount(AdFormat::AppOpen), 2);
  EXPECT_EQ(Count("ad_inter_show_open_ads"), 1);
  EXPECT_TRUE(a.isShowAds);
  // While an ad is on screen nothing more shows.
  ads->Loaded(AdFormat::AppOpen);
  Frames(1);
  engine::Application::SetPaused(true);
  Frames(1);
  engine::Application::SetPaused(false);
  Frames(1);
  // The app-open ad is loaded by now, so it is the interstitial still on screen that holds it
  // back.
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), 0);
  ads->Hidden(AdFormat::Interstitial);
  Frames(1);
  engine::Application::SetPaused(true);
  Frames(1);
  engine::Application::SetPaused(false);
  Frames(1);
  // The ad loaded earlier was kept, and it shows on the first return after the interstitial has
  // closed.
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), 1);
}

TEST_F(ServicesTest, AnAppOpenAdThatNeverOpensCountsAsClosed) {
  AdsManager& a = StartedAds();
  int hidden = 0;
  a.OnOpenAdsHidden.Add(this, [&] { ++hidden; });
  ads->Loaded(AdFormat::AppOpen);
  Frames(1);
  a.ShowOpenAdsFirstOpen();
  EXPECT_TRUE(a.isShowAds);
  // Nothing at 4.5 seconds, closed by 5.5: the time allowed for opening ends between the two.
  Seconds(4.5f);
  EXPECT_EQ(hidden, 0);
  Seconds(1.0f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(a.isShowAds);
  // One that opens may stay as long as the player looks at it.
  ads->Loaded(AdFormat::AppOpen);
  Frames(1);
  a.ShowOpenAdsFirstOpen();
  ads->Displayed(AdFormat::AppOpen);
  // Well past that limit. Displayed has to lift it, or hidden would already be 2 here.
  Seconds(10.0f);
  EXPECT_EQ(hidden, 1);
  ads->Hidden(AdFormat::AppOpen);
  Frames(1);
  EXPECT_EQ(hidden, 2);
}

TEST_F(ServicesTest, TheBannerExistsOnlyWhenSwitchedOn) {
  AdsManager& a = StartedAds();
  a.SetBannerConfig();
  a.ShowBanner();
  a.HideBanner();
  for (const auto& v : ads->views) EXPECT_NE(v.format, AdFormat::Banner);
  GameConfig::EnableBanner = true;
  a.SetBannerConfig();
  // The repeated call is deliberate: configuring twice must still leave a single banner view.
  a.SetBannerConfig();
  int banners = 0;
  // The comparison counts as 0 or 1, so this adds up the banner views and skips the medium
  // rectangle created at the start.
  for (const auto& v : ads->views) banners += v.format == AdFormat::Banner;
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(ads->views.back().unit, "ENTER_BANNER_AD_UNIT_ID_HERE");
}

}  // namespace
