#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/DataDir.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"
#include "tests/combat/FlightFixture.h"

// The scripted circuit in the battle of campaign level 0, drawn offscreen, with a screenshot taken
// as `--screenshot-at` takes it: in the climb, out over the sea. FLIGHT_PICTURE names where
// to keep it; skipped where no offscreen OpenGL is to be had.
TEST(FlightPicture, FighterClimbingOverTheSea) {
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL here";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tidewing_flight_picture";
  std::filesystem::create_directories(dir);
  const char* keep = std::getenv("FLIGHT_PICTURE");
  const std::filesystem::path png = keep ? std::filesystem::path(keep) : dir / "flight.png";
  std::filesystem::remove(png);
  engine::DataDir::Set(dir);
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  flighttest::ResetFlightSettings();
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
  UISprites::Paint(engine::SpriteAtlas::Default());
  engine::Engine::Init(7);
  RegisterGameScenes();
  engine::LaunchOptions::screenshots = {{900, png.string()}};
  ASSERT_TRUE(engine::Input::LoadScript(std::filesystem::path(TIDEWING_SOURCE_DIR) /
                                        "tests/fixtures/flight/takeoff_climb_turn_land.txt"));
  engine::SceneManager::LoadScene(2);
  engine::HeadlessBackend::Run(890);  // undrawn up to the last frames
  engine::RenderSystem::SetTarget(&display);
  engine::HeadlessBackend::Run(12);
  engine::RenderSystem::SetTarget(nullptr);
  engine::LaunchOptions::screenshots.clear();
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}
