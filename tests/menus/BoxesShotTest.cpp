/*
 * Walks through the box and bonus screens in one long visit and saves a picture of each stop as a
 * PNG file. Frames run without a render target between pictures, so only the captured frame is
 * drawn to the offscreen display. Each step starts from the panels the previous one left open, so
 * the order of the calls matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/BoxUI.h"
#include "menus/DailyBonusItem.h"
#include "menus/DailyBonusUI.h"
#include "menus/OpenBoxUI.h"
#include "menus/RewardUI.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuFixture.h"

namespace {

namespace fs = std::filesystem;

// The box tab, its reveal and contents, the where-to-get and piece pop-ups, the daily bonus and
// the ad reward drawn offscreen on a wide and a narrow screen. The pictures go to
// $TIDEWING_SCREENSHOTS when set, else to a temporary folder.
class BoxesShot : public menutest::MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoxesShot, BoxesPiecesAndBonus) {
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  options.width = GetParam();
  // Gives 1280x720 for the wide screen and 1024x768 for the narrow one.
  options.height = GetParam() == 1024 ? 768 : 720;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  GlobalInf::InitScreen();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  // The process id keeps the temporary folders of parallel runs apart.
  const fs::path dir = wanted ? fs::path(wanted)
                              : fs::temp_directory_path() / ("tidewing-boxes-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  UISprites::Paint(engine::SpriteAtlas::Default());
  const std::string tag = "_" + std::to_string(GetParam()) + ".png";
  // Draws one frame to the display, then reads its pixels back. A failed write ends only this
  // lambda, so the later pictures are still taken.
  auto shot = [&](const std::string& name) {
    engine::RenderSystem::SetTarget(&display);
    Frames(1);
    engine::RenderSystem::SetTarget(nullptr);
    ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / (name + tag)));
  };
  PrefsKeys::Set(PrefsKeys::diamond, 120);
  PrefsKeys::Set(PrefsKeys::haveboxnum, 9);
  Enter(0);
  Frames(6);
  Hub().enable_rewardui(0);
  BoxUI* box = BoxUI::Build(Hub().rewardui->transform());
  Frames(1);
  box->enable();
  Frames(2);
  shot("box_tab");
  box->openallfun(nullptr);
  Frames(40);
  shot("box_opening");
  // Five seconds at 60 frames each, enough for the rewards to have flown in.
  Frames(60 * 5);
  shot("box_reveal");
  box->openboxui->disable();
  box->helpfun(nullptr);
  Frames(30);
  shot("box_contents");
  Hub().enable_pieceui(MenuDataController::instance->piecedata[4]);
  Frames(30);
  shot("piece_popup");
  // Three steps back, for the piece pop-up, the box contents and the reward panel.
  Back().BackFun();
  Back().BackFun();
  Back().BackFun();
  PrefsKeys::Set(PrefsKeys::curlevel, 40);
  Hub().enable_getpieceui(MenuDataController::instance->piecedata[3]);
  Frames(30);
  shot("where_to_get");
  Back().BackFun();
  Hub().enable_dailybonusui();
  DailyBonusUI& bonus = *Hub().dailybonusui;
  const std::vector<BonusData>& table = MenuDataController::instance->firstbonusdata;
  // Fills the items straight from the table, which therefore needs at least seven rows.
  for (int i = 0; i < 7; ++i)
    bonus.bonusitems[static_cast<size_t>(i)]->enable(i, table[static_cast<size_t>(i)], 3, 3);
  Frames(30);
  shot("daily_bonus");
  Back().BackFun();
  Hub().enable_adreward();
  Frames(30);
  shot("ad_reward");
  // Only the temporary folder is deleted; one named by the variable keeps its pictures.
  if (!wanted) fs::remove_all(dir);
}

// The parameter is the screen width. It is also part of each file name, as in box_tab_1280.png, so
// the two runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Screens, BoxesShot, ::testing::Values(1280, 1024));

}  // namespace
