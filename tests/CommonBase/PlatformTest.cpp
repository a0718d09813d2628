/*
 * Calls the static Platform facade and checks what reaches the scripted ad, alert, review and
 * analytics fakes. Each case scripts a fake, runs frames so its answer is delivered, then reads
 * the fake's counters, the log or the stored settings. Cases with a ready ad start the services
 * first, because the facade shows ads through them. The facade is also a component on a scene
 * object, so two cases follow its frame count and its single instance.
 */
#include <gtest/gtest.h>

#include "CommonBase/Platform.h"
#include "engine/core/DataDir.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "tests/CommonBase/ServicesFixture.h"

namespace {

using engine::AdFormat;
using servicetest::ServicesTest;

TEST_F(ServicesTest, WhatTheGameDoesNotHaveReportsNoValue) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Platform::GetServerTime(), -1);
    EXPECT_EQ(Platform::GetBonusCount(), -1);
    EXPECT_EQ(Platform::GetBonusAlreadyGot(), -1);
  }
  EXPECT_FALSE(Platform::IsFullScreenSmallReady());
  EXPECT_FALSE(Platform::IsFullScreenSmallShowing());
  EXPECT_FALSE(Platform::IsAdsFree());
  EXPECT_EQ(Platform::ScreenshotPath(1234), (engine::DataDir::Get() / "1234.png").string());
}

TEST_F(ServicesTest, TheRewardWrapperShowsAReadyVideoAndCountsTheGrantedReward) {
  StartedAds();
  // This counter is static and the fixture does not reset it, so the test clears it here and again
  // at the end.
  MenuPlayerprefs::DiamondAdTimes = 0;
  EXPECT_FALSE(Platform::IsKavelAdsReady());
  EXPECT_FALSE(Platform::ShowRewardVideoKavelAds());
  EXPECT_EQ(ads->ShowCount(AdFormat::Rewarded), 0);
  ads->Loaded(AdFormat::Rewarded);
  Frames(1);
  EXPECT_TRUE(Platform::IsKavelAdsCanShow());
  // The result is false here too, although the show count moves from 0 to 1; the count, not the
  // return value, tells whether a video was shown.
  EXPECT_FALSE(Platform::ShowRewardVideoKavelAds());
  EXPECT_EQ(ads->ShowCount(AdFormat::Rewarded), 1);
  engine::LogCapture log;
  ads->Rewarded(AdFormat::Rewarded);
  // The reward is handled on the frame after the fake reports it, and it raises both the static
  // counter and the stored one.
  Frames(1);
  EXPECT_TRUE(log.Contains(">>>>>>>Complete reward........"));
  EXPECT_EQ(MenuPlayerprefs::DiamondAdTimes, 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::DiamondAdTimes), 1);
  MenuPlayerprefs::DiamondAdTimes = 0;
}

TEST_F(ServicesTest, TheFirstEntryCheckAsksForAnInterstitialFromTheSecondRunOn) {
  // With no interval the paced interstitial shows whenever one is ready.
  config->remote = {{"InterstitialAdDuration", int64_t{0}}};
  StartedAds();
  Frames(4);
  ASSERT_EQ(GameConfig::InterstitialAdDuration, 0);
  ads->Loaded(AdFormat::Interstitial);
  engine::GameObject::Create("Platform")->AddComponent<Platform>();
  // The stored flag is still 1 after 29 frames and 0 after 31, which brackets the moment of the
  // check.
  Frames(29);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::FirstEnterGame), 1);
  Frames(2);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::FirstEnterGame), 0);  // the first run: nothing is asked
  EXPECT_EQ(Count("ad_inter_show"), 0);
  Frames(40);
  EXPECT_EQ(Count("ad_inter_show"), 0);
  // The next run asks once, on the facade's 31st frame.
  Restart();
  PrefsKeys::Set(PrefsKeys::FirstEnterGame, 0);  // as the first run stored it (tests keep no file)
  // Restart installs the fakes again, so the remote values must be scripted once more, and before
  // StartedAds, which triggers the fetch.
  config->remote = {{"InterstitialAdDuration", int64_t{0}}};
  StartedAds();
  Frames(4);
  ads->Loaded(AdFormat::Interstitial);
  Frames(1);
  engine::GameObject::Create("Platform")->AddComponent<Platform>();
  Frames(30);
  EXPECT_EQ(Count("ad_inter_show"), 0);
  Frames(1);
  EXPECT_EQ(Count("ad_inter_show"), 1);
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 1);
  Frames(60);
  EXPECT_EQ(Count("ad_inter_show"), 1);
}

TEST_F(ServicesTest, OneFacadeObjectLivesAcrossScenes) {
  Platform* first = Platform::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, "Platform");
  engine::SceneManager::LoadScene(1);
  Frames(1);
  engine::GameObject::Create("Platform")->AddComponent<Platform>();  // a later scene's copy
  // The second component is gone after this frame, and the first one stays the instance.
  Frames(1);
  EXPECT_EQ(Platform::Instance(), first);
  std::vector<Platform*> all;
  engine::GameObject::FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 1u);
  first->QuitHandler();
  Frames(1);
  // After QuitHandler the facade hands out another instance, unlike Korv::Singleton, which returns
  // null once its object was destroyed.
  Platform* again = Platform::Instance();
  EXPECT_NE(again, nullptr);
  EXPECT_NE(again, first);
}

TEST_F(ServicesTest, AlertsAndTheReviewFlow) {
  Platform::ToastShort("x");
  Platform::ShowAlert("Alert", "x");
  ASSERT_EQ(alert->shown.size(), 2u);
  // A toast is expected to raise the same alert as ShowAlert, so both entries must agree in title
  // and message.
  EXPECT_EQ(alert->shown[0].title, alert->shown[1].title);
  EXPECT_EQ(alert->shown[0].message, alert->shown[1].message);
  EXPECT_EQ(alert->shown[0].action, "OK");
  engine::LogCapture log;
  alert->Press();
  EXPECT_FALSE(log.Contains("action 1 action callback"));
  Frames(1);
  EXPECT_TRUE(log.Contains("action 1 action callback"));
  EXPECT_TRUE(log.Contains("dismiss listener"));

  Platform::Rating();
  Frames(2);
  EXPECT_EQ(review->requests, 1);
  EXPECT_EQ(review->launches, 1);
  EXPECT_TRUE(log.Contains("True True NoError"));
  // A failed request must end the flow before the launch, so the launch count stays at 1.
  review->requestError = engine::ReviewError::Unknown;
  Platform::Rating();
  Frames(2);
  EXPECT_EQ(review->launches, 1);
  EXPECT_TRUE(log.Contains("Handle error when loading review prompt"));
}

}  // namespace
