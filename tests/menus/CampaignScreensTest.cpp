#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/GetRewards.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/biglevel.h"
#include "menus/level_item_ui.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuFixture.h"

namespace {

namespace fs = std::filesystem;
using menutest::MenuTest;

// The campaign map, an island page, the star-box pop-up and the level start pop-up drawn
// offscreen on a 16:9 and a 4:3 screen, with a player half way through the first island. The
// pictures go to $TIDEWING_SCREENSHOTS when set, else to a temporary folder.
TEST_F(MenuTest, CampaignScreensAtWideAndSquareSizes) {
  engine::LogCapture log;
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir = wanted
                           ? fs::path(wanted)
                           : fs::temp_directory_path() / ("tidewing-campaign-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  if (!engine::SpriteAtlas::Default().Has("island_1")) UISprites::Paint(engine::SpriteAtlas::Default());
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(w);
    engine::SdlDisplay display;
    engine::DisplayOptions options;
    options.offscreen = true;
    options.width = w;
    options.height = h;
    if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
    engine::Screen::width = w;
    engine::Screen::height = h;
    GlobalInf::InitScreen();
    PrefsKeys::Set(PrefsKeys::biglevel, 0, PrefsKeys::islandunlock + 1233);
    PrefsKeys::Set(PrefsKeys::levelstar, 1, 11);
    PrefsKeys::Set(PrefsKeys::curlevel, 4);
    PrefsKeys::Set(PrefsKeys::nextlevel, 4);
    engine::RenderSystem::SetTarget(&display);
    Enter(0);
    Frames(2);
    const auto shot = [&](const char* name) {
      Frames(20);
      const std::string file = std::to_string(w) + "x" + std::to_string(h) + "_" + name + ".png";
      EXPECT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / file));
    };
    Hub().mainui->OnClickbattleBtn(nullptr);
    shot("map");
    Hub().battleui->island_click(0);
    shot("island");
    Hub().levelui->biglevels[0]->onclickboxone(nullptr);
    shot("starbox");
    Hub().getreward->OnClickclaimBtn(nullptr);
    Frames(30);
    Hub().levelui->levelitems[1]->OnClicklevelBtn(nullptr);
    shot("start");
    engine::RenderSystem::SetTarget(nullptr);
    engine::PlayerPrefs::DeleteAll();
  }
  engine::Screen::width = 1280;
  engine::Screen::height = 720;
  GlobalInf::InitScreen();
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
