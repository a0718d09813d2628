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
#include "menus/GarageUI.h"
#include "menus/MainUI.h"
#include "menus/UpgradeUI.h"
#include "menus/WeaponItem.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuPictures.h"

namespace {

namespace fs = std::filesystem;
using menutest::MenuPictures;

// Each tab of the weapon shop of a tier 3 fighter, on an item in another state each: an
// owned one to upgrade, one for coins, one for diamonds, one beyond the fighter, one for pieces.
TEST_F(MenuPictures, WeaponShopTabs) {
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

}  // namespace
