#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "combat/ProvisionalBattle.h"
#include "engine/core/DataDir.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/RenderSystem.h"
#include "foundation/GlobalInf.h"

// The scripted circuit drawn offscreen: a screenshot during the last turn, over the sea.
// FLIGHT_PICTURE names where to keep it; skipped where no offscreen GL is to be had.
TEST(FlightPicture, FighterTurningOverTheSea) {
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  options.width = 1280;
  options.height = 720;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL here";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tidewing_flight_picture";
  std::filesystem::create_directories(dir);
  const char* keep = std::getenv("FLIGHT_PICTURE");
  const std::filesystem::path png = keep ? std::filesystem::path(keep) : dir / "flight.png";
  std::filesystem::remove(png);
  engine::DataDir::Set(dir);
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  GlobalInf::CurPlayerAtt.planeindex = 8;
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
  GlobalInf::isinverty = false;
  GlobalInf::InitScreen();  // the display has set the screen to 1280 x 720
  engine::SceneManager::RegisterScene(2, "battle", &ProvisionalBattle::Build);
  engine::Engine::Init(7);
  engine::LaunchOptions::screenshotFrame = 4560;
  engine::LaunchOptions::screenshotFile = png.string();
  ASSERT_TRUE(engine::Input::LoadScript(std::filesystem::path(TIDEWING_SOURCE_DIR) /
                                        "tests/fixtures/flight/takeoff_climb_turn_land.txt"));
  engine::SceneManager::LoadScene(2);
  engine::HeadlessBackend::Run(4550);  // undrawn up to the last frames
  engine::RenderSystem::SetTarget(&display);
  engine::HeadlessBackend::Run(12);
  engine::RenderSystem::SetTarget(nullptr);
  engine::LaunchOptions::screenshotFrame = 0;
  engine::LaunchOptions::screenshotFile.clear();
  engine::Engine::Shutdown();
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}
