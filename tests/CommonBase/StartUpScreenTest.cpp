/*
 * Plays the start-up screen in the menu scene: a loading bar, possibly an app-open ad, then the
 * birth-year question for a first run or the main menu for a returning player. Open loads the
 * scene and reports the ad service as initialised; the cases then advance game time with Run and
 * look at the step, the visible objects and the menu state. The stored "select_age" value decides
 * which path is taken. Waits are tested in pairs, once just before the limit and once just after
 * it.
 */
#include <gtest/gtest.h>

#include "CommonBase/AdsManager.h"
#include "CommonBase/SelectAgePlix.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/MainUI.h"
#include "menus/MenuLoad.h"
#include "tests/menus/MenuFixture.h"

namespace {

using engine::AdFormat;
using S = MenuUIState;

// The start-up screen in the game's menu scene, with the scripted ad service.
class StartUpScreen : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ads = &engine::Services::Use<engine::FakeAdMediation>();
    // No network is the starting point, because with one an idle player is moved on automatically;
    // the case about that switches it on itself.
    engine::Device::SetInternetReachability(engine::InternetReachability::NotReachable);
  }
  void TearDown() override {
    engine::Device::ClearOverrides();
    MenuTest::TearDown();
  }
  // A missing key marks a first run. Cases that do not call this play a returning player.
  void FirstTimeOnThisDevice() { engine::PlayerPrefs::DeleteKey("select_age"); }
  // Must follow any change to the stored settings, since the screen starts with the scene load.
  // The result belongs to that scene, so do not use it after another load. The check inside is an
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  SelectAgePlix& Open() {
    engine::SceneManager::LoadScene(0);
    Frames(1);
    EXPECT_TRUE(StartUpScreenShown());
    ads->Initialized();
    Frames(1);
    return *Hub().selectAge;
  }
  // Runs frames of 1/20 s (the bar's tick is 1/10 s) until `seconds` of game time have passed.
  static void Run(float seconds) {
    // The end is measured on the game clock; the small tolerance below keeps rounding from adding
    // a frame, so Run(0.2f) is four frames.
    const float end = engine::Time::time + seconds;
    while (engine::Time::time < end - 1e-4f) engine::Engine::RunFrame(0.05f);
  }
  static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  int MrecShows() const {
    int n = 0;
    for (const auto& c : ads->viewShows) n += c.format == AdFormat::MRec;
    return n;
  }
  engine::FakeAdMediation* ads = nullptr;
};

TEST_F(StartUpScreen, AFirstRunLoadsForThirtySecondsThenAsksTheYear) {
  FirstTimeOnThisDevice();
  SelectAgePlix& s = Open();
  EXPECT_EQ(Back().curstate, S::loading);
  EXPECT_EQ(s.step(), LoadingStep::Loading);
  const int year = engine::Clock::LocalNow().year;
  EXPECT_EQ(s.yearStart, year - 15);
  EXPECT_EQ(s.txtPre->text, std::to_string(year - 15));
  EXPECT_EQ(s.txtNext->text, std::to_string(year - 2));
  Run(10.0f);
  // Ten of thirty seconds are 33.3 percent; comparing two characters leaves room for a tick of
  // difference.
  EXPECT_EQ(s.percentlabel->text.substr(0, 2), "33");
  // This makes 29.8 s in all, just short of the limit, and the next half second passes it.
  Run(19.8f);
  EXPECT_EQ(s.step(), LoadingStep::Loading);
  Run(0.5f);
  EXPECT_EQ(s.step(), LoadingStep::Selection);
  EXPECT_EQ(s.percentlabel->text, "100%");
  EXPECT_FALSE(Shown(s.loading.get()));
  EXPECT_TRUE(Shown(s.selectAge.get()));
  EXPECT_FALSE(Shown(s.buttonComplete.get()));
  EXPECT_GE(MrecShows(), 1);
  // Without a network the player must choose: the confirm button comes 5 s after a change.
  Run(12.0f);
  // Twelve seconds is longer than the ten idle seconds that would complete the question with a
  // network.
  EXPECT_FALSE(Shown(s.buttonComplete.get()));
  s.ButtonPre(nullptr);
  // In 2024, for example, the press goes from 2009 to 2008, with 2007 and 2009 beside it.
  EXPECT_EQ(s.txtSelect->text, std::to_string(year - 16));
  EXPECT_EQ(s.txtPre->text, std::to_string(year - 17));
  EXPECT_EQ(s.txtNext->text, std::to_string(year - 15));
  Run(4.9f);
  EXPECT_FALSE(Shown(s.buttonComplete.get()));
  Run(0.2f);
  ASSERT_TRUE(Shown(s.buttonComplete.get()));
  Tap(s.buttonComplete.get());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("select_age", 0), 1);
  EXPECT_FALSE(StartUpScreenShown());
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), std::vector<S>{S::selectage});
  EXPECT_TRUE(Hub().mainui->IsShown());
  ASSERT_FALSE(ads->viewHides.empty());
  EXPECT_EQ(ads->viewHides.back().format, AdFormat::MRec);
  // Later visits of the menu in this run show the loading overlay.
  Enter(0);
  Frames(1);
  EXPECT_FALSE(StartUpScreenShown());
}

TEST_F(StartUpScreen, TheYearStaysBetweenEightyAndTwoYearsBack) {
  FirstTimeOnThisDevice();
  SelectAgePlix& s = Open();
  Run(30.5f);
  ASSERT_EQ(s.step(), LoadingStep::Selection);
  const int year = engine::Clock::LocalNow().year;
  // Setting the year directly reaches a limit without dozens of presses.
  s.yearStart = year - 2;
  s.ButtonNext(nullptr);
  EXPECT_EQ(s.yearStart, year - 2);
  s.yearStart = year - 80;
  s.ButtonPre(nullptr);
  EXPECT_EQ(s.yearStart, year - 80);
  // Longer than the 5 s after which an accepted change brings the button.
  Run(6.0f);
  EXPECT_FALSE(Shown(s.buttonComplete.get()));  // a press at a limit starts no wait
  s.ButtonNext(nullptr);
  EXPECT_EQ(s.yearStart, year - 79);
}

TEST_F(StartUpScreen, WithANetworkTenIdleSecondsComplete) {
  engine::Device::SetInternetReachability(engine::InternetReachability::ViaLocalArea);
  FirstTimeOnThisDevice();
  SelectAgePlix& s = Open();
  Run(30.5f);
  ASSERT_EQ(s.step(), LoadingStep::Selection);
  // Six seconds idle and six with the finger down exceed ten together, so the screen would close
  // during the hold if the touch did not restart the wait.
  Run(6.0f);
  // A finger held for a while restarts the wait.
  engine::Input::PushTouch(1, engine::TouchPhase::Began, {5.0f, 5.0f});
  Run(6.0f);
  engine::Input::PushTouch(1, engine::TouchPhase::Ended, {5.0f, 5.0f});
  // The ten seconds count from the release: counted from the start of the touch, 15.5 s would have
  // passed by now.
  Run(9.5f);
  EXPECT_TRUE(StartUpScreenShown());
  Run(1.0f);
  EXPECT_FALSE(StartUpScreenShown());
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("select_age", 0), 1);
}

TEST_F(StartUpScreen, AReturningPlayerWaitsFifteenSecondsAndGoesOn) {
  SelectAgePlix& s = Open();
  // A returning player's limit is 15 s; this stops just before it.
  Run(14.8f);
  EXPECT_TRUE(StartUpScreenShown());
  Run(0.5f);
  EXPECT_FALSE(StartUpScreenShown());
  EXPECT_EQ(s.step(), LoadingStep::Loading);  // no selection
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), std::vector<S>{S::selectage});
}

TEST_F(StartUpScreen, AnAppOpenAdCutsTheWaitAndTheYearComesWhenItCloses) {
  FirstTimeOnThisDevice();
  SelectAgePlix& s = Open();
  // A ready interstitial must not shorten the wait; the app-open ad below does.
  ads->Loaded(AdFormat::Interstitial);
  Run(5.0f);
  EXPECT_NE(s.percentlabel->text, "100%");
  ads->Loaded(AdFormat::AppOpen);
  Frames(1);
  EXPECT_EQ(s.percentlabel->text, "100%");
  EXPECT_FLOAT_EQ(s.slidersp->fillAmount, 1.0f);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), 1);
  EXPECT_TRUE(Korv::Singleton<AdsManager>::Instance()->isShowAds);
  ads->Displayed(AdFormat::AppOpen);
  // The loading part goes about two seconds after the ad appears, so 1.9 s is too early and 2.1 s
  // is enough.
  Run(1.9f);
  EXPECT_TRUE(Shown(s.loading.get()));
  Run(0.2f);
  EXPECT_FALSE(Shown(s.loading.get()));  // hidden behind the ad
  Run(20.0f);
  // However long the ad stays up, the question waits for its closing.
  EXPECT_EQ(s.step(), LoadingStep::Loading);
  ads->Hidden(AdFormat::AppOpen);
  Frames(1);
  EXPECT_EQ(s.step(), LoadingStep::Selection);
  EXPECT_EQ(Back().curstate, S::loading);
}

TEST_F(StartUpScreen, ThePercentKeepsFourCharacters) {
  // The number is cut to four characters before the percent sign: 10 of 30 gives 33.3 and 0.1 of
  // 30 gives 0.33. Shorter results such as 10 or 100 are not padded.
  const struct {
    float progress, max;
    const char* text;
  } cases[] = {{10.0f, 30.0f, "33.3%"},
               {0.1f, 30.0f, "0.33%"},
               {30.0f, 30.0f, "100%"},
               {1.5f, 15.0f, "10%"},
               {7.5f, 15.0f, "50%"}};
  for (const auto& c : cases) EXPECT_EQ(SelectAgePlix::PercentText(c.progress, c.max), c.text);
}

}  // namespace
