/*
 * Taps through the settings pop-up during a running battle and checks what each switch changes in
 * the global settings, the stored preferences, the HUD and the recorded audio calls. One test
 * opens it from the HUD, the other from two pause screens; the interface state and the time scale
 * then show whether closing led back to where it was opened. The settings are process-wide, so the
 * fixture puts them back both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/PauseUITDM.h"
#include "battle/PauseUI_level.h"
#include "battle/UIController.h"
#include "battle/gamebackctl.h"
#include "combat/Joystick.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UIRoot.h"
#include "foundation/AudioController.h"
#include "menus/MidLoading.h"
#include "menus/optionUI.h"
#include "tests/battle/ChallengeFixture.h"
#include "tests/menus/WidgetTaps.h"

namespace {

using namespace challengetest;
using engine::GameObject;

// The battle scene's own settings pop-up, reached through the HUD and the pause screens.
class BattleSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalInf::ismusic = GlobalInf::issfx = true;
    GlobalInf::isinverty = false;
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
    MidLoading::loadlevel = 2;  // as the transition scene leaves it
  }
  void TearDown() override {
    // The pause screen test has already ended its last battle by now, so EndBattle must cope with
    // being called again.
    EndBattle();
    MidLoading::loadlevel = 0;
    GlobalInf::ismusic = GlobalInf::issfx = true;
    GlobalInf::isinverty = false;
    GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
  }
  static void Tap(GameObject* widget) { widgettaps::Tap(widget, 6, kFrame); }
  static optionUI& Options() { return *GameUIController::instance->optionui; }
  static GameUIState State() { return gamebackctl::instance->curstate; }
  // The member pointer selects one audio source of the controller, so calls on other sources do
  // not count.
  int Calls(engine::AudioCallKind kind, engine::Ref<engine::AudioSource> AudioController::*source) const {
    return widgettaps::Calls(recorder, kind, (AudioController::instance->*source).get());
  }
  // Lives as long as the fixture, so its counts include the calls made while the battle started.
  engine::AudioRecorder recorder;
};

// From the HUD: the game time stops, the switches take effect in the flight controls and the HUD,
// the music goes off and stays off when switched on again, and closing runs the battle again.
TEST_F(BattleSettings, FromTheHUDTheSettingsReachTheFlightAndResumeTheBattle) {
  StartBattle(-1, 0);
  UntilPlaying();
  ASSERT_EQ(State(), GameUIState::normal);
  Tap(GameObject::Find("HUD Root/controls/setbtn"));
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_EQ(State(), GameUIState::option);
  ASSERT_TRUE(Options().IsShown());
  EXPECT_FLOAT_EQ(Options().scaleanima->transform()->localScale().x, 1.0f);  // no clip here

  Tap(Options().invertybtn->gameObject());
  EXPECT_TRUE(GlobalInf::isinverty);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::isinverty), 1);

  // Earlier calls are already in the record, so the checks below compare against these counts
  // instead of fixed numbers.
  const int stops = Calls(engine::AudioCallKind::Stop, &AudioController::gamebg);
  const int plays = Calls(engine::AudioCallKind::Play, &AudioController::gamebg);
  Tap(Options().musicbtn->gameObject());
  EXPECT_FALSE(GlobalInf::ismusic);
  EXPECT_EQ(Calls(engine::AudioCallKind::Stop, &AudioController::gamebg), stops + 1);
  Tap(Options().musicbtn->gameObject());
  EXPECT_TRUE(GlobalInf::ismusic);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::ismusic), 1);
  EXPECT_EQ(Calls(engine::AudioCallKind::Play, &AudioController::gamebg), plays);  // stored, not started

  Tap(Options().gravityctlbtn->gameObject());
  EXPECT_EQ(GlobalInf::PlaneCtrlType, PLANECTRLTYPE::GRAVITY);
  // Tilt control hides the stick completely; button control brings it back at an alpha of 0.3.
  EXPECT_EQ(UIController::instance->joystickwi->alpha(), 0.0f);
  Tap(Options().buttonctlbtn->gameObject());
  EXPECT_EQ(UIController::instance->joystickwi->alpha(), 0.3f);

  Tap(Options().closebtn->gameObject());
  EXPECT_FALSE(Options().IsShown());
  EXPECT_EQ(State(), GameUIState::normal);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);

  // The stick pushed up now lowers the nose.
  const engine::Vector2 at(300.0f, 200.0f);
  engine::Input::PushTouch(0, engine::TouchPhase::Began, at);
  // The touch gets a frame of its own before it moves, so the stick has a starting point. The move
  // from (300, 200) to (300, 245) is then a push of 45 straight up.
  Frames(1);
  engine::Input::PushTouch(0, engine::TouchPhase::Moved, at + engine::Vector2(0.0f, 45.0f));
  Frames(2);
  EXPECT_GT(Joystick::joystickend.y, 0.0f);
  // Lifting the finger keeps the touch from reaching into a later test.
  engine::Input::PushTouch(0, engine::TouchPhase::Ended, at);
  Frames(1);
}

// From a pause screen: the screen steps aside and comes back refreshed, with the game time still
// stopped, by the close button and by the back key.
TEST_F(BattleSettings, FromAPauseScreenTheScreenComesBackAndTheTimeStaysStopped) {
  const struct {
    // Passed to StartBattle, where it decides which pause screen appears: -1 leads to the level
    // one, 7 to the TDM one.
    int id;
    GameUIState pause;
    const char* screen;
    // Closes the pause screen of the same row and must bring the state back to normal.
    void (GameUIController::*resume)();
  } cases[] = {
      {-1, GameUIState::pauselevel, "BattleScreens/PauseUI_level", &GameUIController::disable_pauseui_level},
      {7, GameUIState::pausetdm, "BattleScreens/PauseUITDM", &GameUIController::disable_pause_tdm},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    StartBattle(c.id, 0);
    UntilPlaying();
    // Both ways of closing share one battle, which works because each round ends with the battle
    // resumed and ready to be paused again.
    for (bool backkey : {false, true}) {
      UIController::instance->pausegame(nullptr);
      ASSERT_EQ(State(), c.pause);
      // Looked up while the screen is showing and kept, so the checks after the tap ask the same
      // object whether it was hidden and shown again.
      GameObject* screen = GameObject::Find(c.screen);
      ASSERT_NE(screen, nullptr);
      Tap(GameObject::Find((std::string(c.screen) + "/settingbtn").c_str()));
      EXPECT_FALSE(screen->activeSelf());
      EXPECT_EQ(State(), GameUIState::option);
      ASSERT_TRUE(Options().IsShown());
      if (backkey) {
        // Press and release fall in separate frames, so one frame sees the key go down before it
        // comes up.
        engine::Input::PushKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::PushKey(engine::KeyCode::Escape, false);
        Frames(1);
      } else {
        Tap(Options().closebtn->gameObject());
      }
      EXPECT_FALSE(Options().IsShown());
      EXPECT_TRUE(screen->activeSelf());
      EXPECT_EQ(State(), c.pause);
      // Closing the pop-up from the HUD restarts the time, but here the pause is still in force
      // and the time must stay at 0.
      EXPECT_EQ(engine::Time::timeScale, 0.0f);
      (GameUIController::instance->*c.resume)();
      EXPECT_EQ(State(), GameUIState::normal);
    }
    EndBattle();
  }
}

}  // namespace
