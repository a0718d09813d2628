/*
 * Walks through the top bar, exchange, carousel, card and help screens in one run per screen size,
 * saving a PNG at each stop. Saved values are written before the scene is entered, then the test
 * opens panels and clicks handlers directly, waiting chosen numbers of frames to catch animations
 * midway or at rest. The display stays the render target throughout. Global quality and screen
 * settings are changed for the run and put back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/ChallengeUI.h"
#include "menus/Challenge_item.h"
#include "menus/EffectUI.h"
#include "menus/UplineUI.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuFixture.h"

namespace {

namespace fs = std::filesystem;
using menutest::MenuTest;

// The top bar, the exchange tabs, the carousel, a flipped card, the help and a fly-to in
// flight, drawn offscreen on a 16:9 and a 4:3 screen. The pictures go to $TIDEWING_SCREENSHOTS
// when set, else to a temporary folder that is removed.
class TopBarShot : public MenuTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TopBarShot, Screens) {
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  options.width = GetParam().first;
  options.height = GetParam().second;
  // The skip comes before any global setting is changed, so nothing needs restoring on this path.
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  GlobalInf::InitScreen();
  const Quality tier = GlobalInf::currentQuality;
  const bool detected = GlobalInf::hasInit;
  GlobalInf::hasInit = true;
  GlobalInf::currentQuality = Quality::High;
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
  const fs::path dir =
      wanted ? fs::path(wanted) : fs::temp_directory_path() / ("tidewing-topbar-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  UISprites::Paint(engine::SpriteAtlas::Default());
  engine::RenderSystem::SetTarget(&display);
  // Every picture costs one more frame, so a shot after Frames(12) shows the thirteenth. A failed
  // write ends only the lambda, and the restoring code at the end of the test still runs.
  auto shot = [&](const std::string& name) {
    Frames(1);
    ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / (name + "_" + size + ".png")));
  };

  PrefsKeys::Set(PrefsKeys::coin, 1234567);
  PrefsKeys::Set(PrefsKeys::energy, 27);
  // Ticks are 100 ns long, ten million to a second, so this start time lies 61 seconds back; the
  // challenge time below lies an hour back.
  PrefsKeys::Set(PrefsKeys::energystarttime, std::to_string(engine::Clock::LocalTicks() - 61 * 10'000'000LL));
  PrefsKeys::Set(PrefsKeys::curlevel, 20);
  PrefsKeys::Set(PrefsKeys::challengenum, 1, 1);
  PrefsKeys::Set(PrefsKeys::challengetime, 1, std::to_string(engine::Clock::LocalTicks() - 3600 * 10'000'000LL));
  Enter(0);
  Frames(5);
  shot("topbar");
  for (int tab = 0; tab < 3; ++tab) {
    Hub().enable_chargeui(tab);
    shot("exchange" + std::to_string(tab));
    // Each exchange tab is closed again, so the next one opens from the same state.
    PressBack();
  }
  // A purchase's fly-to, a few frames into its flight.
  MenuPlayerprefs::instance->AddMoney(500, true);
  Hub().enable_effectui({0.0f, -150.0f, 0.0f}, 0);
  Frames(12);
  EXPECT_TRUE(Hub().effectui->showeffect);
  shot("flyto");
  // The long wait gives the fly-to time to end before the next screen is drawn.
  Frames(120);

  Hub().disable_mainui();
  Hub().enable_challengeui(0);
  Frames(2);
  shot("carousel");
  Hub().challengeui->OnClicknextBtn(nullptr);
  // The first picture is taken while the carousel is still turning; the 40 frames after it let the
  // turn finish before a card is clicked.
  Frames(25);
  shot("carousel_turning");
  Frames(40);
  Challenge_item& card = *Hub().challengeui->challengeitem[1];
  card.ClickPicBtn(nullptr);
  Frames(10);
  shot("card_flipping");
  Frames(40);
  shot("card_back");
  card.ClickhelpBtn(nullptr);
  Frames(30);
  shot("help");

  // The display is a local of this test, so the target is cleared before it goes out of scope.
  engine::RenderSystem::SetTarget(nullptr);
  GlobalInf::currentQuality = tier;
  GlobalInf::hasInit = detected;
  engine::Screen::width = 1280;
  engine::Screen::height = 720;
  GlobalInf::InitScreen();
  if (!wanted) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TopBarShot, ::testing::Values(std::pair{1280, 720}, std::pair{960, 720}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sizes are joined with an x, as in 1280x720.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
