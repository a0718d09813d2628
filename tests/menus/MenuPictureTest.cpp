#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "menus/GarageUI.h"
#include "menus/MainUI.h"
#include "menus/MenuBackController.h"
#include "menus/MenuLoad.h"
#include "menus/MenuUIController.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuFixture.h"

namespace {

namespace fs = std::filesystem;

// The mean brightness of the picture's middle, where the showcase or the hangar model stands.
float MiddleSpread(const engine::Image& image) {
  int lo = 255, hi = 0;
  for (int y = image.height() * 2 / 5; y < image.height() * 3 / 5; ++y)
    for (int x = image.width() * 2 / 5; x < image.width() * 3 / 5; ++x) {
      const auto& p = image.at(x, y);
      const int v = (p.r + p.g + p.b) / 3;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  return static_cast<float>(hi - lo);
}

class MenuPictures : public menutest::MenuTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The main menu with its flying fighter, the hangar on a fighter for sale, its buy dialog and its
// drag view, at 16:9 and 4:3 on the Worst and the High tier. The pictures go to
// $TIDEWING_SCREENSHOTS when set (to be looked at), else to a temporary folder.
TEST_P(MenuPictures, MainMenuHangarAndBuyDialog) {
  const int width = std::get<0>(GetParam());
  const int tier = std::get<1>(GetParam());
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = width * (width == 1280 ? 9 : 3) / (width == 1280 ? 16 : 4);
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir =
      wanted ? fs::path(wanted) : fs::temp_directory_path() / ("tidewing-menu-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  UISprites::Paint(engine::SpriteAtlas::Default());
  PrefsKeys::Set(PrefsKeys::exp, 160 + 307);  // rank 3: the Petrel is for sale
  PrefsKeys::Set(PrefsKeys::coin, 5000);
  SetQualityTier(std::to_string(tier));
  GlobalInf::InitScreen();
  Enter(0);
  Frames(90);
  const std::string tag = std::to_string(width) + "_" + std::to_string(tier);
  // Only the frame of a picture is drawn (drawing in software is slow).
  auto shot = [&](const char* name) {
    engine::RenderSystem::SetTarget(&display);
    Frames(1);
    engine::RenderSystem::SetTarget(nullptr);
    const engine::Image image = display.ReadPixels();
    EXPECT_TRUE(engine::PngFile::Write(image, dir / (std::string(name) + "_" + tag + ".png")));
    return image;
  };
  MenuUIController* hub = MenuUIController::instance;
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(MenuBackController::instance->curstate, MenuUIState::mainui);
  EXPECT_GT(MiddleSpread(shot("mainmenu")), 40.0f) << "a fighter in the middle of the menu";
  hub->mainui->OnClickstoreBtn(nullptr);
  hub->garageui->clickplaneitem(1);
  Frames(40);
  EXPECT_GT(MiddleSpread(shot("hangar")), 40.0f) << "the fighter's model in the hangar";
  hub->garageui->OnClickBuyBtn(nullptr);
  Frames(30);
  shot("buydialog");
  EXPECT_EQ(MenuBackController::instance->curstate, MenuUIState::confirm_buyplane);
  // The drag view: the panel's parts move away, the camera moves in.
  hub->garageui->confirmClose();
  hub->garageui->OnDragshowarea(nullptr, engine::Vector2(30.0f, 0.0f));
  Frames(45);
  EXPECT_GT(MiddleSpread(shot("dragview")), 40.0f) << "the fighter alone in the drag view";

  SetQualityTier("200");
  engine::Screen::width = 1280;  // as the other tests of the process expect it
  engine::Screen::height = 720;
  GlobalInf::InitScreen();
  if (!wanted) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPictures,
                         ::testing::Combine(::testing::Values(1280, 1024), ::testing::Values(0, 300)),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
