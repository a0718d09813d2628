#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "CommonBase/AdsManager.h"
#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIRoot.h"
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

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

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

class MenuPictures : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The main menu with its flying fighter, the hangar on a fighter for sale and its buy dialog,
// at 16:9 and 4:3 on the Worst and the High tier. The pictures go to $TIDEWING_SCREENSHOTS when
// set (to be looked at), else to a temporary folder.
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
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::select_age, 1);   // a returning player: no birth-year question,
  PrefsKeys::Set(PrefsKeys::menufirst, 0);    // past the menu tutorial
  PrefsKeys::Set(PrefsKeys::exp, 160 + 307);  // rank 3: the Petrel is for sale
  PrefsKeys::Set(PrefsKeys::coin, 5000);
  PrefsKeys::Set(PrefsKeys::menufirst, 0);  // a returning player, past the menu tutorial
  SetQualityTier(std::to_string(tier));
  MenuUIController::beginshow = BeginShow::main;
  MenuLoad::curprogress = 100;
  engine::Engine::Init(7);
  GlobalInf::InitScreen();
  RegisterGameScenes();
  // A later menu entry of the run: no start-up screen.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->isFirstOpen = false;
  engine::SceneManager::LoadScene(0);
  Frames(90);
  // The run's first menu opens behind the start-up screen's app-open ad: closed as a player does.
  if (engine::GameObject* close = engine::GameObject::Find("ad placeholder/box/close")) {
    const engine::Vector3 p = close->transform()->position();
    const engine::Vector2 at = engine::UIRoot::UIToScreen({p.x, p.y});
    engine::Input::PushTouch(0, engine::TouchPhase::Began, at);
    Frames(1);
    engine::Input::PushTouch(0, engine::TouchPhase::Ended, at);
    Frames(60);
  }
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

  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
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
