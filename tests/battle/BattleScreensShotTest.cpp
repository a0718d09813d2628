/*
 * Plays the real battle scene into an offscreen display and saves its pixels at chosen moments, in
 * one pass for a won battle and one for a lost one. Each pass resets the preferences, starts the
 * engine, loads the scene and then opens the screens by calling the controllers directly. Waits
 * are counted in frames of 1/60 s, so a change in how long a screen takes to appear can change
 * what a picture shows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/GameLoad.h"
#include "battle/GameUIController.h"
#include "battle/TasksController.h"
#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"

namespace {

namespace fs = std::filesystem;

// The battle screens of campaign level 1-1 drawn offscreen: the loading overlay, the controls
// introduction and both ends. The pictures go to $TIDEWING_SCREENSHOTS when set, else to a
// temporary folder.
TEST(BattleScreensShot, LoadingIntroductionAndBothEnds) {
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  // Skipping here leaves nothing to undo, since no global state has been changed yet.
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir = wanted
                           ? fs::path(wanted)
                           : fs::temp_directory_path() / ("tidewing-screens-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  UISprites::Paint(engine::SpriteAtlas::Default());
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  SetQualityTier("300");
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 0;
  auto frames = [](int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
  };
  // The assertion leaves only this lambda, so a failed write marks the test failed but the
  // clean-up at the end still runs.
  auto shot = [&](const char* name) {
    ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / name));
  };
  for (bool won : {true, false}) {
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    GameLoad::curprogress = 0;
    engine::Engine::Init(3);
    engine::RenderSystem::SetTarget(&display);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(2);
    // After one second the loading overlay is still up for its picture.
    frames(60);
    if (won) {
      shot("loading.png");
      frames(60);
      GameUIController::instance->enable_inter();
      frames(2);
      shot("controls.png");
      GameUIController::instance->disable_inter();
      TasksController::instance->gameover(true);
      // Four seconds, 240 frames, give the result screen time to open.
      frames(60 * 4);
      shot("end_won.png");
    } else {
      frames(60);
      TasksController::instance->gameover_relive();
      frames(30);
      shot("end_lost.png");
    }
    EXPECT_TRUE(GameUIController::instance->isresult);
    // The display is detached before the engine shuts down, and the next pass attaches it again.
    engine::RenderSystem::SetTarget(nullptr);
    engine::Engine::Shutdown();
  }
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  SetQualityTier("200");
  GameLoad::curprogress = 0;
  GlobalInf::gameover = false;
  GlobalInf::loading_over = false;
  // Pictures are kept only in a folder the caller asked for.
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
