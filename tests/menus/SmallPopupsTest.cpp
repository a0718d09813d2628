#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/CreditsUI.h"
#include "menus/ExitUI.h"
#include "menus/JunxianUI.h"
#include "menus/hitinfoUI.h"
#include "menus/optionUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using engine::AudioCallKind;
using engine::GameObject;
using menutest::MenuTest;

class SmallPopups : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    GlobalInf::ismusic = GlobalInf::issfx = true;
    GlobalInf::isinverty = false;
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
    ToMainMenu();
    ads = &engine::Services::Use<engine::FakeAdMediation>();
    ASSERT_EQ(Back().curstate, S::mainui);
    below = Stack();
  }
  void TearDown() override {
    GlobalInf::ismusic = GlobalInf::issfx = true;
    GlobalInf::isinverty = false;
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
    MenuTest::TearDown();
  }
  static optionUI& Options() { return *Hub().optionui; }
  static float FrameScale() { return Options().scaleanima->transform()->localScale().x; }
  static GameObject* Button(const engine::Ref<engine::EventListener>& b) { return b->gameObject(); }
  static float KnobX(const engine::Ref<engine::Transform>& knob) { return knob->localPosition().x; }
  // Opens the settings and runs its clip to the end.
  void OpenOptions() {
    Hub().enable_optionui();
    Frames(30);
    ASSERT_FLOAT_EQ(FrameScale(), 1.0f);
  }
  int Plays(engine::Ref<engine::AudioSource> AudioController::*source) const {
    return widgettaps::Calls(recorder, AudioCallKind::Play, (AudioController::instance->*source).get());
  }
  int Stops(engine::Ref<engine::AudioSource> AudioController::*source) const {
    return widgettaps::Calls(recorder, AudioCallKind::Stop, (AudioController::instance->*source).get());
  }

  // Shows and hides of the ad views of a format.
  int ViewShows(engine::AdFormat f) const {
    int n = 0;
    for (const auto& c : ads->viewShows) n += c.format == f ? 1 : 0;
    return n;
  }
  int ViewHides(engine::AdFormat f) const {
    int n = 0;
    for (const auto& c : ads->viewHides) n += c.format == f ? 1 : 0;
    return n;
  }

  std::vector<S> below;
  engine::AudioRecorder recorder;
  engine::FakeAdMediation* ads = nullptr;
};

// The delayed opening: the frame waits at a tenth of its size for two frames, then grows.
TEST_F(SmallPopups, SettingsOpenByTheDelayedClipOnTheBackStack) {
  Hub().enable_optionui();
  EXPECT_EQ(Back().curstate, S::optionui);
  EXPECT_EQ(Stack().back(), S::mainui);
  EXPECT_TRUE(Options().IsShown());
  EXPECT_TRUE(Options().isshow);
  EXPECT_FLOAT_EQ(FrameScale(), 0.1f);
  Frames(1);
  EXPECT_FLOAT_EQ(FrameScale(), 0.1f);
  Frames(3);
  EXPECT_GT(FrameScale(), 0.1f);
  EXPECT_LT(FrameScale(), 1.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(FrameScale(), 1.0f);
  // The switches and marks show the settings in force.
  EXPECT_FLOAT_EQ(KnobX(Options().musicselect), optionUI::knobon);
  EXPECT_FLOAT_EQ(KnobX(Options().yselect), optionUI::knoboff);
  EXPECT_TRUE(Options().btnselect->activeSelf());
  EXPECT_FALSE(Options().graselect->activeSelf());
}

// Each switch tapped on screen: the setting, its stored key and its knob change at once.
TEST_F(SmallPopups, EachSwitchIsStoredAndTakesEffectAtOnce) {
  AudioController::instance->play(AudioType::Menu_BG, 0.0f);
  OpenOptions();
  optionUI& ui = Options();

  const int stops = Stops(&AudioController::menubg);
  Tap(Button(ui.musicbtn));
  EXPECT_FALSE(GlobalInf::ismusic);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ismusic), 0);
  EXPECT_FLOAT_EQ(KnobX(ui.musicselect), optionUI::knoboff);
  EXPECT_EQ(Stops(&AudioController::menubg), stops + 1);
  const int plays = Plays(&AudioController::menubg);
  Tap(Button(ui.musicbtn));
  EXPECT_TRUE(GlobalInf::ismusic);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ismusic), 1);
  EXPECT_EQ(Plays(&AudioController::menubg), plays + 1);  // the menu's music again at once

  Tap(Button(ui.sfxbtn));
  EXPECT_FALSE(GlobalInf::issfx);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::issfx), 0);
  EXPECT_FLOAT_EQ(KnobX(ui.sfxselect), optionUI::knoboff);
  Tap(Button(ui.sfxbtn));
  EXPECT_TRUE(GlobalInf::issfx);

  const int clicks = Plays(&AudioController::uibtn1);
  Tap(Button(ui.invertybtn));
  EXPECT_TRUE(GlobalInf::isinverty);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::isinverty), 1);
  EXPECT_FLOAT_EQ(KnobX(ui.yselect), optionUI::knobon);
  EXPECT_EQ(Plays(&AudioController::uibtn1), clicks + 1);

  Tap(Button(ui.gravityctlbtn));
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::GRAVITY);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::controltype), 1);
  EXPECT_TRUE(ui.graselect->activeSelf());
  EXPECT_FALSE(ui.btnselect->activeSelf());
  // The control already chosen: no sound, nothing stored.
  engine::PlayerPrefs::DeleteKey("controltype");
  const int buttons = Plays(&AudioController::uibtn);
  Tap(Button(ui.gravityctlbtn));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("controltype"));
  EXPECT_EQ(Plays(&AudioController::uibtn), buttons);
  Tap(Button(ui.buttonctlbtn));
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::BUTTON);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::controltype), 0);
  EXPECT_EQ(Plays(&AudioController::uibtn), buttons + 1);
}

// The close button plays the clip backwards and then pops; taps during the closing do nothing.
TEST_F(SmallPopups, CloseRunsTheClipBackwardsAndPopsOnce) {
  OpenOptions();
  const int buttons = Plays(&AudioController::uibtn);
  Tap(Button(Options().closebtn));
  EXPECT_FALSE(Options().isshow);
  EXPECT_EQ(Back().curstate, S::optionui);  // still closing
  EXPECT_LT(FrameScale(), 1.0f);
  Options().OnClickcloseBtn(Button(Options().closebtn));  // a second tap
  Tap(Button(Options().musicbtn));                        // the switches still stand under the finger
  EXPECT_EQ(Plays(&AudioController::uibtn), buttons + 1);
  Frames(20);
  EXPECT_FALSE(Options().IsShown());
  EXPECT_FLOAT_EQ(FrameScale(), 0.1f);
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);
  GlobalInf::ismusic = true;
}

// The back key closes at once, without the clip; a back key that overtakes a closing clip does
// not pop a second time when the clip ends.
TEST_F(SmallPopups, TheBackKeyClosesAtOnceAndOvertakesTheClip) {
  OpenOptions();
  PressBack();
  EXPECT_FALSE(Options().IsShown());
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);

  OpenOptions();
  Options().OnClickcloseBtn(nullptr);
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
  Frames(30);
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);
  EXPECT_FALSE(Hub().exitui->IsShown());
}

// A close tapped before the opening clip began: the frame does not grow again while it closes.
TEST_F(SmallPopups, ACloseDuringTheOpeningWaitShrinksForGood) {
  Hub().enable_optionui();
  Options().OnClickcloseBtn(nullptr);
  float last = 2.0f;
  for (int i = 0; i < 14 && Options().IsShown(); ++i) {
    Frames(1);
    EXPECT_LE(FrameScale(), last) << i;
    last = FrameScale();
  }
  Frames(10);
  EXPECT_FALSE(Options().IsShown());
  EXPECT_EQ(Back().curstate, S::mainui);
}

// Credits stand in for the settings; closing them (button or back key) brings the settings back.
TEST_F(SmallPopups, CreditsReturnToTheSettings) {
  for (bool backkey : {false, true}) {
    SCOPED_TRACE(backkey);
    OpenOptions();
    Tap(GameObject::Find("UI Root/optionUI/frame/creditsbtn"));
    EXPECT_EQ(Back().curstate, S::creditsui);
    EXPECT_FALSE(Options().IsShown());
    EXPECT_TRUE(Hub().creditsui->IsShown());
    if (backkey) {
      PressBack();
    } else {
      Tap(Hub().creditsui->closebtn->gameObject());
    }
    EXPECT_FALSE(Hub().creditsui->IsShown());
    EXPECT_EQ(Back().curstate, S::optionui);
    EXPECT_EQ(Stack().back(), S::mainui);
    EXPECT_TRUE(Options().IsShown());
    PressBack();
    EXPECT_EQ(Back().curstate, S::mainui);
    EXPECT_EQ(Stack(), below);
  }
}

TEST(hitinfoUI, TextsByHintId) {
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {0, "\"Major\" rank required."},
      {1, "Please complete the front levels."},
      {2, "The number of stars obtained is insufficient."},
      {3, "Please complete the front levels."},
      {4, "Please wait, you don't have times."},
      {5, "Pass the required level in battle mode to unlock."},
      {6, "\"Major\" can be equipped on the Fighter."},
      {7, "Please buy one box."},
      {8, "Stars are not enough!"},
      {9, "You have received the rewards"},
      {10, "You found me!"},
      {11, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(hitinfoUI::Text(c.id, "Major"), c.text) << c.id;
}

// The toast: one at a time, a second of standing, 0.6 s of fading, then gone with its state.
TEST_F(SmallPopups, TheHintToastStandsASecondAndFades) {
  hitinfoUI& toast = *Hub().hitinfoui;
  Hub().enable_hitinfoui(0, "Major");
  EXPECT_EQ(toast.hitinfolabel->text, "\"Major\" rank required.");
  EXPECT_EQ(Back().curstate, S::hitinfoui);
  Hub().enable_hitinfoui(7, "");  // dropped while the first shows
  EXPECT_EQ(toast.hitinfolabel->text, "\"Major\" rank required.");
  PressBack();  // nothing in the toast's state
  EXPECT_EQ(Back().curstate, S::hitinfoui);
  Frames(55);  // 57 frames: just under a second
  EXPECT_TRUE(toast.IsShown());
  EXPECT_TRUE(toast.planeanima->playingForward());
  Frames(5);
  EXPECT_FALSE(toast.planeanima->playingForward());
  Frames(30);  // 1.5 s
  EXPECT_TRUE(toast.IsShown());
  Frames(8);  // 1.63 s
  EXPECT_FALSE(toast.IsShown());
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);
  // An id without a text keeps the last one.
  Hub().enable_hitinfoui(11, "");
  EXPECT_EQ(toast.hitinfolabel->text, "\"Major\" rank required.");
}

// A panel opened while the toast stands: the toast's state leaves the stack, the panel's stays.
TEST_F(SmallPopups, APanelOpenedOverTheToastKeepsItsBackStep) {
  Hub().enable_hitinfoui(1, "");
  Hub().enable_optionui();
  Frames(100);
  EXPECT_FALSE(Hub().hitinfoui->IsShown());
  EXPECT_EQ(Back().curstate, S::optionui);
  EXPECT_EQ(Stack().back(), S::mainui);
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);
}

// The rank pop-up: the first rank marked with the list at its top; the top rank with a full bar
// and no experience text; a middle rank scrolls the list to it.
TEST_F(SmallPopups, TheRankPopupMarksTheRankAndScrollsToIt) {
  const struct {
    int exp;
    size_t marked;
    const char* badge;
    const char* text;
    float fill;
    float scroll;
  } cases[] = {
      {0, 0, "1.", "0/160", 0.0f, 0.0f},
      {160 + 307 + 100, 2, "3.", "100/1010", 100.0f / 1010.0f, 0.0625f},
      {1000000, 18, "19.", "", 1.0f, 1.0625f},
  };
  JunxianUI& ui = *Hub().junxianui;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exp);
    MenuPlayerprefs::instance->allexp = c.exp;
    Hub().enable_junxianui();
    EXPECT_EQ(Back().curstate, S::showjunxian);
    Frames(30);
    EXPECT_EQ(ui.currankflag->spriteName.rfind(c.badge, 0), 0u) << ui.currankflag->spriteName;
    EXPECT_EQ(ui.exp_label->text, c.text);
    EXPECT_NEAR(ui.expslider->fillAmount, c.fill, 1e-5f);
    EXPECT_NEAR(ui.infoslider->value(), std::min(c.scroll, 1.0f), 1e-5f);
    for (size_t i = 0; i < ui.selectflag.size(); ++i)
      EXPECT_EQ(ui.selectflag[i]->activeSelf(), i == c.marked) << i;
    EXPECT_FLOAT_EQ(ui.scaleanima->transform()->localScale().x, 1.0f);
    Tap(ui.closebtn->gameObject());
    Frames(20);
    EXPECT_FALSE(ui.IsShown());
    EXPECT_EQ(Back().curstate, S::mainui);
    EXPECT_EQ(Stack(), below);
  }
}

// The quit pop-up's medium rectangle shows exactly while it is open; stay closes it with a click.
TEST_F(SmallPopups, TheQuitPopupShowsItsAdWhileOpen) {
  using engine::AdFormat;
  PressBack();
  ASSERT_EQ(Back().curstate, S::exitui);
  EXPECT_EQ(ViewShows(AdFormat::MRec), 1);
  EXPECT_EQ(ViewHides(AdFormat::MRec), 0);
  const int buttons = Plays(&AudioController::uibtn);
  Tap(Hub().exitui->nobtn->gameObject());
  EXPECT_FALSE(Hub().exitui->IsShown());
  EXPECT_EQ(ViewHides(AdFormat::MRec), 1);
  EXPECT_EQ(Plays(&AudioController::uibtn), buttons + 1);
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack(), below);
  // A second close of a closed pop-up pops nothing.
  Hub().disable_exitui();
  EXPECT_EQ(Stack(), below);
  EXPECT_EQ(ViewHides(AdFormat::MRec), 1);
}

// The settings ask for an interstitial and the banner when first started in the scene, and hide
// the banner on every close tap; the rank pop-up shows the banner while open.
TEST_F(SmallPopups, BannersAndTheSettingsInterstitial) {
  using engine::AdFormat;
  for (int i = 0; i < 2; ++i) {
    OpenOptions();
    Tap(Button(Options().closebtn));
    Frames(20);
  }
  EXPECT_EQ(ViewShows(AdFormat::Banner), 1);
  EXPECT_EQ(ViewHides(AdFormat::Banner), 2);
  Hub().enable_junxianui();
  Frames(30);
  EXPECT_EQ(ViewShows(AdFormat::Banner), 2);
  PressBack();
  EXPECT_EQ(ViewHides(AdFormat::Banner), 3);
}

}  // namespace
