/*
 * Loads a real battle scene into an offscreen window, runs half a second of frames and compares
 * the draw statistics of the two cameras. The renderers on the two fighter layers are counted from
 * the scene itself, which gives the limit for the near camera's draw calls. Without a usable
 * OpenGL context the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/PlayerFighters.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

// Each battle camera draws only its layers: the near camera the fighter and what sits around
// the camera, not the sea and islands the main camera has drawn already.
TEST(BattleCameras, TheNearCameraDrawsOnlyTheFighter) {
  // Captured before the display opens, so that the skip message can quote what Open logged.
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 4;  // starts in the air over the island
  engine::Engine::Init(1);
  engine::RenderSystem::SetTarget(&display);
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0f / 60.0f);

  int fighterParts = 0;
  for (const engine::MeshRenderer* r : engine::MeshRenderer::all()) {
    const int layer = r->gameObject()->layer;
    fighterParts += layer == PlayerFighters::kLayer || layer == PlayerFighters::kNearLayer ? 1 : 0;
  }
  const auto& views = display.renderer().viewStats();
  // The main camera's view comes first and the near camera's second; the checks below rely on that
  // order.
  ASSERT_EQ(views.size(), 2u);
  EXPECT_GT(views[0].drawCalls, fighterParts) << "the main camera draws the world too";
  EXPECT_GT(views[1].drawCalls, 0);
  EXPECT_LE(views[1].drawCalls, fighterParts);
  // Multiplying instead of dividing keeps this in whole numbers: the near view must stay under a
  // tenth of the main view's indices.
  EXPECT_LT(views[1].indices * 10, views[0].indices);

  // The display is local to this test, so the render system lets go of it before it is destroyed.
  engine::RenderSystem::SetTarget(nullptr);
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  GlobalInf::CurrentLevel = 0;
}

}  // namespace
