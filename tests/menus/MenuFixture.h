#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "CommonBase/SelectAgePlix.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/LevelUI.h"
#include "menus/MenuBackController.h"
#include "menus/MenuLoad.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"
#include "menus/level_item_ui.h"
#include "scenes/GameScenes.h"
#include "tests/menus/WidgetTaps.h"

namespace menutest {

constexpr float kFrame = 1.0f / 60.0f;

// The game's scenes with the shipped assets, an empty settings store, the clock held still and
// the values that cross scene loads at their start-of-process values.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    // A returning player: the start-up screen asks no birth year.
    PrefsKeys::Set(PrefsKeys::select_age, 1);
    // No menu tutorial unless a test asks for it.
    PrefsKeys::Set(PrefsKeys::menufirst, 0);
    engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
    ResetStatics();
    engine::Engine::Init(3);
    RegisterGameScenes();
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    ResetStatics();
    DataAssets::SetFolder({});
    engine::Clock::UseSystemClock();
    engine::PlayerPrefs::DeleteAll();
  }
  static void ResetStatics() {
    MenuUIController::beginshow = BeginShow::main;
    MidLoading::loadlevel = 0;
    MenuLoad::curprogress = 100;
    MenuLoad::tipsindex = 0;
    GlobalInf::menuuifirst = false;
    GlobalInf::loading_over = false;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
  }
  // Loads the scene and runs frames until it is the active one; the run's first menu shows the
  // start-up screen, which the player passes by closing the app-open ad that cuts its wait.
  static void Enter(int scene) {
    engine::SceneManager::LoadScene(scene);
    Frames(1);
    if (scene == 0 && StartUpScreenShown()) PassStartUpScreen();
  }
  static bool StartUpScreenShown() {
    return MenuUIController::instance && MenuUIController::instance->selectAge &&
           MenuUIController::instance->selectAge->gameObject()->activeSelf();
  }
  // Waits for the app-open ad, taps its close button, and waits for the menu's first panel.
  static void PassStartUpScreen() {
    for (int i = 0; i < 300 && !engine::GameObject::Find("ad placeholder"); ++i) Frames(1);
    Tap(engine::GameObject::Find("ad placeholder/box/close"));
    for (int i = 0; i < 10 && StartUpScreenShown(); ++i) Frames(1);
  }
  // A tap on the middle of a widget's object, as a finger lands and lifts.
  static void Tap(engine::GameObject* go) { widgettaps::Tap(go, 0, kFrame); }
  // Runs frames until the active scene is `scene` (at most limit frames).
  static bool FramesUntilScene(int scene, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (engine::SceneManager::GetActiveScene().buildIndex == scene) return true;
      Frames(1);
    }
    return false;
  }
  static void PressBack() {
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    Frames(1);
  }
  // Enters the menu and runs it to the main menu.
  static void ToMainMenu() {
    Enter(0);
    for (int i = 0; i < 120 && MenuBackController::instance->curstate != MenuUIState::mainui; ++i) Frames(1);
  }
  // From the open campaign map: the level's island, then its button (the start pop-up).
  static void OpenLevelStart(int level) {
    Hub().battleui->island_click(level / 6);
    Hub().levelui->levelitems[static_cast<size_t>(level)]->OnClicklevelBtn(nullptr);
  }
  static MenuBackController& Back() { return *MenuBackController::instance; }
  static MenuUIController& Hub() { return *MenuUIController::instance; }
  static std::vector<MenuUIState> Stack() { return MenuBackController::instance->prestate; }
};

}  // namespace menutest
