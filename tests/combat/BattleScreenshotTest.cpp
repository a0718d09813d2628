/*
 * Saves a picture of two level starts under a clear and a grey sky. The sky is known only after
 * the scene has started, so the test restarts the engine with one seed after another, runs half a
 * second and keeps the first picture of each kind. Preferences, tier and level are set once
 * outside that loop and carry over between the restarts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/QualityTier.h"
#include "combat/SceneController.h"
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

// The starts of campaign levels 2 (on the airfield) and 5 (in the air): island group and bases, drawn
// offscreen in both sky in both sky variants. The pictures go to $TIDEWING_SCREENSHOTS when set, else to a
// temporary folder.
TEST(BattleScreenshot, LevelStartInBothSkies) {
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir = wanted ? fs::path(wanted)
                              : fs::temp_directory_path() / ("tidewing-shots-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  UISprites::Paint(engine::SpriteAtlas::Default());
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  SetQualityTier("300");
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurPlayerAtt.planeindex = 8;

  // Level indices count from 0, while the file names count from 1: index 4 is saved as level5.
  for (int level : {1, 4}) {
    GlobalInf::CurrentLevel = level;
    bool taken[2] = {false, false};  // clear, grey
    // Stops as soon as both skies are saved and gives up after seed 39, so the search always ends.
    for (uint32_t seed = 1; seed < 40 && !(taken[0] && taken[1]); ++seed) {
      engine::Engine::Init(seed);
      engine::RenderSystem::SetTarget(&display);
      RegisterGameScenes();
      engine::SceneManager::LoadScene(2);
      for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
      const bool blue = SceneController::instance && SceneController::instance->isblue;
      // If seeds 1 and 2 both give a clear sky, the second run writes nothing and the search goes
      // on for a grey one.
      if (!taken[blue ? 0 : 1]) {
        const fs::path file =
            dir / ("level" + std::to_string(level + 1) + (blue ? "_start_clear.png" : "_start_grey.png"));
        ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), file));
        taken[blue ? 0 : 1] = true;
      }
      // The engine is taken down completely before the next seed, and the target is cleared first,
      // just as it was set after Init.
      engine::RenderSystem::SetTarget(nullptr);
      engine::Engine::Shutdown();
    }
    // Fails when the seeds tried brought up just one of the two skies, so a missing picture does
    // not go unnoticed.
    EXPECT_TRUE(taken[0] && taken[1]);
  }
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  SetQualityTier("200");
  // A folder named by the environment variable is kept; just the temporary one is deleted.
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
