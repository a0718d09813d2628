/*
 * Runs one engine life per screen shape, from opening the display through the menu and a battle to
 * shutdown, and writes a PNG for each pop-up it shows. The checks cover the menu's arrival and the
 * writing of the files; how the pictures look is left to the viewer. Menu pop-ups are closed by
 * the back function before the next one opens, except the hint, which just gets more frames.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "CommonBase/AdsManager.h"
#include "battle/GameLoad.h"
#include "battle/UIController.h"
#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuBackController.h"
#include "menus/MenuLoad.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"
#include "menus/RewardUI.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"

namespace {

namespace fs = std::filesystem;

// The step is fixed, so 30 frames are half a second of game time however slowly they are drawn.
void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
}

// The small pop-ups drawn offscreen on a wide (16:9) and a narrow (4:3) screen, in the menu and
// the battle. The pictures go to $TIDEWING_SCREENSHOTS when set, else to a temporary folder.
TEST(PopupsShot, MenuAndBattlePopupsOnWideAndNarrowScreens) {
  // Created before the display opens, so that the skip message can tell why opening failed.
  engine::LogCapture log;
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir = wanted ? fs::path(wanted)
                              : fs::temp_directory_path() / ("tidewing-popups-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  UISprites::Paint(engine::SpriteAtlas::Default());
  // The assets folder is looked for beside the executable: bin/game gives bin/assets.
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  SetQualityTier("200");
  for (const auto& [w, h, tag] : {std::tuple{1280, 720, "wide"}, std::tuple{960, 720, "narrow"}}) {
    engine::SdlDisplay display;
    engine::DisplayOptions options;
    options.offscreen = true;
    options.width = w;
    options.height = h;
    if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
    GlobalInf::InitScreen();
    // Reads what was drawn last and runs no frame itself, so callers must run Frames after a
    // change and before the shot.
    auto shot = [&](const std::string& name) {
      ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / (name + "_" + tag + ".png")));
    };
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    // Some progress: claimable and open rows, a finished one, a claimed daily task.
    PrefsKeys::Set(PrefsKeys::item_achi, 6, 40);
    PrefsKeys::Set(PrefsKeys::item_achi, 8, 3);
    PrefsKeys::Set(PrefsKeys::item_achi, 0, 9);
    PrefsKeys::Set(PrefsKeys::star_achi, 1, 3);
    PrefsKeys::Set(PrefsKeys::daytask, 1, 3);
    // A stored -1 instead of a count marks a daily task as claimed.
    PrefsKeys::Set(PrefsKeys::daytask, 5, -1);
    // Task 6 counts seconds: 200 is short of the 600 that its ten minutes need.
    PrefsKeys::Set(PrefsKeys::daytask, 6, 200);
    MenuLoad::curprogress = 100;
    // Static state outlives a round: the battle part of the first one leaves 2 here.
    MidLoading::loadlevel = 0;
    engine::Engine::Init(3);
    engine::RenderSystem::SetTarget(&display);
    RegisterGameScenes();
    // A later menu entry of the run: no start-up screen.
    if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->isFirstOpen = false;
    engine::SceneManager::LoadScene(0);
    Frames(30);
    MenuUIController& hub = *MenuUIController::instance;
    ASSERT_EQ(MenuBackController::instance->curstate, MenuUIState::mainui);
    const std::function<void()> back = [] { MenuBackController::instance->BackFun(); };
    hub.enable_optionui();
    Frames(30);
    shot("settings_menu");
    back();
    hub.enable_creditsui();
    Frames(2);
    shot("credits");
    back();
    back();
    hub.enable_exitui();
    Frames(30);
    shot("quit");
    back();
    hub.enable_junxianui();
    Frames(30);
    shot("rank");
    back();
    hub.enable_rewardui(0);
    Frames(3);
    shot("reward_boxes");
    // Switches tabs inside the open panel, so one back call after the daily picture closes it.
    hub.rewardui->OnClickachiBtn(nullptr);
    Frames(3);
    shot("reward_achievements");
    hub.rewardui->OnClickdailyBtn(nullptr);
    Frames(3);
    shot("reward_daily");
    back();
    hub.enable_hitinfoui(2, "");
    Frames(40);
    shot("hint");
    Frames(120);

    // The battle's own settings pop-up over level 1-1.
    GameLoad::curprogress = 90;
    MidLoading::loadlevel = 2;
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
    engine::SceneManager::LoadScene(2);
    Frames(1);
    // Waits for the battle to load, but for 300 frames at most, so a load that never ends cannot
    // hang the test.
    for (int i = 0; i < 300 && !GlobalInf::loading_over; ++i) Frames(1);
    Frames(10);
    UIController::instance->settingBtn(nullptr);
    Frames(2);
    shot("settings_battle");
    // Detached before the round ends, since the display is destroyed there and the renderer must
    // not keep its address.
    engine::RenderSystem::SetTarget(nullptr);
    engine::Engine::Shutdown();
  }
  // These values are shared by the whole process and are put back for the tests that follow.
  engine::Time::timeScale = 1.0f;
  MidLoading::loadlevel = 0;
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  GameLoad::curprogress = 0;
  GlobalInf::gameover = false;
  GlobalInf::loading_over = false;
  GlobalInf::InitScreen();
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
