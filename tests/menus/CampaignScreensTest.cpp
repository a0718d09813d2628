#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/GetRewards.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/biglevel.h"
#include "menus/level_item_ui.h"
#include "tests/menus/MenuPictures.h"

namespace {

using menutest::MenuPictures;

// The campaign map, an island page, the star-box pop-up and the level start pop-up, with a player
// half way through the first island.
TEST_F(MenuPictures, CampaignScreens) {
  EachSize([&](const auto& shoot) {
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::select_age, 1);  // a returning player: no birth-year question
    PrefsKeys::Set(PrefsKeys::biglevel, 0, PrefsKeys::islandunlock + 1233);
    PrefsKeys::Set(PrefsKeys::levelstar, 1, 11);
    PrefsKeys::Set(PrefsKeys::curlevel, 4);
    PrefsKeys::Set(PrefsKeys::nextlevel, 4);
    Enter(0);
    Frames(3);
    Hub().mainui->OnClickbattleBtn(nullptr);
    shoot("campaign_map");
    Hub().battleui->island_click(0);
    shoot("campaign_island");
    Hub().levelui->biglevels[0]->onclickboxone(nullptr);
    shoot("campaign_starbox");
    Hub().getreward->OnClickclaimBtn(nullptr);
    Frames(30);
    Hub().levelui->levelitems[1]->OnClicklevelBtn(nullptr);
    shoot("campaign_start");
  });
}

}  // namespace
