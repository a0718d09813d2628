#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/EventListener.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/GarageUI.h"
#include "menus/GuideUI.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/UpgradeUI.h"
#include "menus/WeaponItem.h"
#include "menus/level_item_ui.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuFixture.h"

namespace {

namespace fs = std::filesystem;

// Menu screens drawn offscreen at a 16:9 and a 4:3 screen. The pictures go to
// $TIDEWING_SCREENSHOTS when set, else to a temporary folder that is removed again.
class ShopAndTutorialPictures : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
    keep = wanted != nullptr;
    dir =
        keep ? fs::path(wanted) : fs::temp_directory_path() / ("tidewing-menu-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    if (!engine::SpriteAtlas::Default().Has("JS_anNiu")) UISprites::Paint(engine::SpriteAtlas::Default());
  }
  void TearDown() override {
    engine::RenderSystem::SetTarget(nullptr);
    MenuTest::TearDown();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    GlobalInf::InitScreen();
    if (!keep) fs::remove_all(dir);
  }
  // Runs the scenes at each screen size: setup reaches the screen, shots names the pictures.
  void EachSize(const std::function<void(const std::function<void(const std::string&)>&)>& run) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
      engine::LogCapture log;
      engine::SdlDisplay display;
      engine::DisplayOptions options;
      options.offscreen = true;
      options.width = w;
      options.height = h;
      if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
      engine::Screen::width = w;
      engine::Screen::height = h;
      GlobalInf::InitScreen();
      const std::string size = std::to_string(w) + "x" + std::to_string(h);
      // Only the frame of a picture is drawn (drawing in software is slow).
      run([&](const std::string& name) {
        Frames(30);
        engine::RenderSystem::SetTarget(&display);
        Frames(1);
        engine::RenderSystem::SetTarget(nullptr);
        const fs::path file = dir / (name + "_" + size + ".png");
        ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), file));
        EXPECT_GT(fs::file_size(file), 1000u);
      });
    }
  }

  fs::path dir;
  bool keep = false;
};

// Each tab of the weapon shop of a tier 3 fighter, on an item in another state each: an
// owned one to upgrade, one for coins, one for diamonds, one beyond the fighter, one for pieces.
TEST_F(ShopAndTutorialPictures, WeaponShopTabs) {
  EachSize([&](const auto& shoot) {
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::menufirst, 0);
    PrefsKeys::Set(PrefsKeys::piecenum, 9, 4);
    Enter(0);
    Frames(3);
    Hub().mainui->OnClickstoreBtn(nullptr);
    Hub().garageui->curselect = 4;
    Hub().garageui->OnClickupgradeBtn(nullptr);
    UpgradeUI& shop = *Hub().upgradeui;
    engine::EventListener* tabs[] = {shop.armourbtn.get(), shop.machinebtn.get(),
                                     shop.multiplemissilebtn.get(), shop.longmissilebtn.get(),
                                     shop.missilelurebtn.get()};
    const int items[] = {0, 1, 1, 7, 1};
    const char* names[] = {"shop_armour", "shop_gun", "shop_multiple", "shop_long", "shop_lure"};
    for (int k = 0; k < UpgradeUI::kTabs; ++k) {
      tabs[k]->onClick(nullptr);
      Frames(1);
      WeaponItem& page = *shop.weaponitem[k];
      page.shownum = items[k];
      page.itemfun();
      page.resetScroll();
      shoot(names[k]);
    }
  });
}

// Every step of both tutorial paths, as a player's taps reach them.
TEST_F(ShopAndTutorialPictures, TutorialPaths) {
  EachSize([&](const auto& shoot) {
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::menufirst, 2);
    ToMainMenu();
    Frames(2);
    Hub().mainui->storebtn->onClick(Hub().mainui->storebtn->gameObject());
    shoot("guide_equipment_0");
    Hub().garageui->upgradebtn->onClick(Hub().garageui->upgradebtn->gameObject());
    shoot("guide_equipment_1");
    Hub().guideui->bgbtn->onClick(Hub().guideui->bgbtn->gameObject());

    PrefsKeys::Set(PrefsKeys::menufirst, 1);
    ToMainMenu();
    shoot("guide_campaign_0");
    Hub().mainui->battlebtn->onClick(Hub().mainui->battlebtn->gameObject());
    shoot("guide_campaign_1");
    Hub().battleui->islandbtns[0]->onClick(Hub().battleui->islandbtns[0]->gameObject());
    shoot("guide_campaign_2");
    engine::EventListener* level = Hub().levelui->levelitems[0]->levelbtn.get();
    level->onClick(level->gameObject());
    shoot("guide_campaign_3");
  });
}

}  // namespace
