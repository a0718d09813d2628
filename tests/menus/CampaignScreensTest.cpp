#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/GetRewards.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/biglevel.h"
#include "menus/level_item_ui.h"
#include "tests/menus/ScreenPictures.h"

namespace {

using CampaignPictures = menutest::ScreenPictures;

// The campaign map, an island page, the star-box pop-up and the level start pop-up, with a player
// half way through the first island.
TEST_F(CampaignPictures, Screens) {
  EachSize([&](const auto& shoot) {
    engine::PlayerPrefs::DeleteAll();  // the box claimed at the last size is back
    PrefsKeys::Set(PrefsKeys::select_age, 1);
    PrefsKeys::Set(PrefsKeys::menufirst, 0);
    PrefsKeys::Set(PrefsKeys::biglevel, 0, PrefsKeys::islandunlock + 1233);
    PrefsKeys::Set(PrefsKeys::levelstar, 1, 11);
    PrefsKeys::Set(PrefsKeys::curlevel, 4);
    PrefsKeys::Set(PrefsKeys::nextlevel, 4);
    ToMainMenu();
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
