#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/GetRewards.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/StartUI.h"
#include "menus/biglevel.h"
#include "menus/hitinfoUI.h"
#include "menus/level_item_ui.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::MenuTest;

constexpr int kMark = PrefsKeys::islandunlock;

// The menu with the stored progress in place, the campaign map open.
class CampaignMap : public MenuTest {
 protected:
  void OpenMap() {
    Enter(0);
    Frames(2);
    Hub().mainui->OnClickbattleBtn(nullptr);
    Frames(4);  // the map starts and places its scroll
  }
  // The hint toast shows text and goes by itself, back to the state it showed over.
  static void ExpectHint(const std::string& text, S under) {
    EXPECT_EQ(Back().curstate, S::hitinfoui);
    EXPECT_EQ(Hub().hitinfoui->hitinfolabel->text, text);
    Frames(100);
    EXPECT_EQ(Back().curstate, under);
  }
  static BattleUI& Map() { return *Hub().battleui; }
  static LevelUI& Pages() { return *Hub().levelui; }
  // The shipped island lock (the menu scene's data store, loaded when none is).
  static const levellock& Lock(int island) {
    if (!MenuDataController::instance) Enter(0);
    return MenuDataController::instance->levellockinfo[static_cast<size_t>(island)];
  }
};

TEST_F(CampaignMap, AFreshPlayerSeesTheFirstIslandOpenAndTheRestLocked) {
  OpenMap();
  EXPECT_EQ(Back().curstate, S::battleui);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 0), kMark);  // the first read gave island 1 its mark
  EXPECT_EQ(Map().allstarlabel->text, "0");
  EXPECT_EQ(Map().starlabels[0]->text, "0/18");
  EXPECT_FLOAT_EQ(Map().starwis[0]->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Map().requirewi[0]->alpha(), 0.0f);
  EXPECT_EQ(Map().islandflags[0]->color, engine::Color::white());
  for (int i = 1; i < BattleUI::islandcount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Map().requirelabel[static_cast<size_t>(i)]->text, "Require " + std::to_string(Lock(i).maxstar));
    EXPECT_FLOAT_EQ(Map().requirewi[static_cast<size_t>(i)]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Map().starwis[static_cast<size_t>(i)]->alpha(), 0.0f);
    EXPECT_EQ(Map().islandflags[static_cast<size_t>(i)]->color, Map().lockcolor);
  }
  EXPECT_FLOAT_EQ(Map().scrollbar->value(), 0.0f);
  EXPECT_FLOAT_EQ(Map().lastwi->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(Map().nextwi->alpha(), 1.0f);
  EXPECT_EQ(BattleUI::callevel_star(kMark + 321), 6);
}

TEST_F(CampaignMap, EnoughStarsOpenTheFurthestIslandAtTheNextRead) {
  // Island 1 has all 18 stars; the furthest level lies on island 2.
  PrefsKeys::Set(PrefsKeys::biglevel, 0, kMark + 333333);
  PrefsKeys::Set(PrefsKeys::curlevel, 6);
  PrefsKeys::Set(PrefsKeys::nextlevel, 6);
  ASSERT_GE(18, Lock(1).maxstar);
  OpenMap();
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 1), kMark);
  EXPECT_EQ(Map().allstarlabel->text, "18");
  EXPECT_EQ(Map().starlabels[0]->text, "18/18");
  EXPECT_EQ(Map().starlabels[1]->text, "0/18");
  // Reached but not open: island 3 is drawn untinted only once the furthest level is on it.
  EXPECT_EQ(Map().islandflags[2]->color, Map().lockcolor);
  Map().AutoEnterLevel();
  EXPECT_EQ(Back().curstate, S::levelui);
  EXPECT_EQ(Pages().curbiglevelnum, 1);
}

TEST_F(CampaignMap, ALockedIslandIsBoughtForItsCoinsBehindTheConfirmation) {
  PrefsKeys::Set(PrefsKeys::curlevel, 6);
  PrefsKeys::Set(PrefsKeys::nextlevel, 6);
  PrefsKeys::Set(PrefsKeys::coin, 2 * Lock(1).moneybuy + 5);
  OpenMap();
  const std::vector<S> below = Stack();
  EXPECT_EQ(Map().islandflags[1]->color, engine::Color::white());  // the furthest level's island

  // Not reached yet: a hint, nothing else.
  Map().island_click(2);
  ExpectHint("Please complete the front levels.", S::battleui);
  EXPECT_FLOAT_EQ(Map().confirmwi->alpha(), 0.0f);
  // Locked entries are refused by the automatic entry.
  Map().AutoEnterFexLevel(6);
  EXPECT_EQ(Back().curstate, S::battleui);

  Map().island_click(1);
  EXPECT_EQ(Back().curstate, S::confirm_unlocklevel);
  EXPECT_EQ(Map().conformindex, 1);
  EXPECT_FLOAT_EQ(Map().confirmwi->alpha(), 1.0f);
  EXPECT_EQ(Map().reqlabel->text, "Require " + std::to_string(Lock(1).maxstar));
  EXPECT_EQ(Map().spendnumlabel->text, "spend " + std::to_string(Lock(1).moneybuy));
  Map().OnClickbuyBtn(nullptr);
  Map().OnClickbuyBtn(nullptr);  // sold once
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), Lock(1).moneybuy + 5);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 1), kMark);  // one mark
  EXPECT_EQ(Back().curstate, S::battleui);
  EXPECT_EQ(Stack(), below);
  EXPECT_FLOAT_EQ(Map().confirmwi->alpha(), 0.0f);
  EXPECT_EQ(Map().starlabels[1]->text, "0/18");
  EXPECT_FLOAT_EQ(Map().starwis[1]->alpha(), 1.0f);

  // In the same visit: the previous island's page offers the bought one, which is entered.
  Map().island_click(0);
  EXPECT_FLOAT_EQ(Pages().nextwi->alpha(), 1.0f);
  PressBack();
  EXPECT_EQ(Back().curstate, S::battleui);
  Map().AutoEnterFexLevel(7);
  EXPECT_EQ(Back().curstate, S::levelui);
  EXPECT_EQ(Pages().curbiglevelnum, 1);
  EXPECT_FLOAT_EQ(Pages().lastwi->alpha(), 1.0f);
}

TEST_F(CampaignMap, ShortOfCoinsTheConfirmationGivesWayToTheExchange) {
  PrefsKeys::Set(PrefsKeys::curlevel, 6);
  PrefsKeys::Set(PrefsKeys::coin, Lock(1).moneybuy - 1);
  OpenMap();
  const std::vector<S> below = Stack();
  Map().island_click(1);
  Map().OnClickbuyBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::chargeui);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), Lock(1).moneybuy - 1);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::biglevel, 1), 0);
  EXPECT_FLOAT_EQ(Map().confirmwi->alpha(), 0.0f);
  PressBack();  // the exchange closes onto the map, not onto the confirmation
  EXPECT_EQ(Back().curstate, S::battleui);

  // The close button closes after the backwards clip; the back key at once.
  Map().island_click(1);
  Map().OnClickcloseBtn(nullptr);
  Map().OnClickcloseBtn(nullptr);  // a second tap does nothing
  EXPECT_EQ(Back().curstate, S::confirm_unlocklevel);
  Frames(30);
  EXPECT_EQ(Back().curstate, S::battleui);
  EXPECT_FLOAT_EQ(Map().confirmwi->alpha(), 0.0f);
  Map().island_click(1);
  PressBack();
  EXPECT_EQ(Back().curstate, S::battleui);
  EXPECT_FLOAT_EQ(Map().confirmwi->alpha(), 0.0f);
  EXPECT_EQ(Stack(), below);
}

TEST_F(CampaignMap, TheArrowsScrollByASteporToTheEndAndAPressStopsThem) {
  OpenMap();
  const struct {
    float start;
    bool left;
    float end;
    int frames;  // 1/60 s each
  } cases[] = {
      {0.1f, true, 0.0f, 15},   // 0.25 s to 0
      {0.9f, false, 1.0f, 15},  // 0.25 s to 1
      {0.5f, true, 0.3f, 30},   // a whole step in 0.5 s
      {0.5f, false, 0.7f, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    Map().scrollbar->SetValue(c.start);
    Frames(1);
    c.left ? Map().OnClicklastBtn(nullptr) : Map().OnClicknextBtn(nullptr);
    EXPECT_TRUE(Map().scrollmoveflag);
    EXPECT_FLOAT_EQ(Map().endval, c.end);
    EXPECT_NEAR(Map().intaltime, c.frames / 60.0f, 1e-5f);
    Frames(c.frames + 2);
    EXPECT_FALSE(Map().scrollmoveflag);
    EXPECT_NEAR(Map().scrollbar->value(), c.end, 1e-5f);
  }
  EXPECT_FLOAT_EQ(Map().nextwi->alpha(), 1.0f);
  Map().scrollbar->SetValue(1.0f);
  EXPECT_FLOAT_EQ(Map().nextwi->alpha(), 0.0f);
  Map().OnClicknextBtn(nullptr);  // at the end: nothing
  EXPECT_FALSE(Map().scrollmoveflag);

  // A press on the view stops the scroll where it stands.
  Map().OnClicklastBtn(nullptr);
  Frames(6);
  Map().scrollview->PressChanged(true);
  Frames(1);
  const float held = Map().scrollbar->value();
  EXPECT_FALSE(Map().scrollmoveflag);
  EXPECT_GT(held, 0.8f);
  EXPECT_LT(held, 1.0f);
  Map().scrollview->PressChanged(false);
}

TEST_F(CampaignMap, LevelButtonsShowTheirLockAndStars) {
  // Levels 1-1 (3 stars), 1-2 (1 star) and 1-3 played; the furthest level is 1-4.
  PrefsKeys::Set(PrefsKeys::biglevel, 0, kMark + 13);
  PrefsKeys::Set(PrefsKeys::curlevel, 3);
  OpenMap();
  Map().island_click(0);
  ASSERT_EQ(Back().curstate, S::levelui);
  const int stars[6] = {3, 1, 0, 0, 0, 0};
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    const level_item_ui& item = *Pages().levelitems[static_cast<size_t>(n)];
    EXPECT_EQ(item.islock, n > 3);
    EXPECT_EQ(item.lockflag->activeSelf(), n > 3);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(item.starobj[static_cast<size_t>(k)]->activeSelf(), n <= 3);
      if (n <= 3) {
        EXPECT_EQ(item.startrueflag[static_cast<size_t>(k)]->activeSelf(), k < stars[n]);
      }
    }
  }
  EXPECT_EQ(Pages().levelitems[0]->battleflag->spriteName, "ZY_biaoZhiFeiJi");
  EXPECT_EQ(Pages().levelitems[1]->battleflag->spriteName, "ZY_biaoZhiJianZhu");
  EXPECT_EQ(Pages().levelitems[5]->battleflag->spriteName, "ZY_biaoZhiZhanJianHui");
  EXPECT_FLOAT_EQ(Pages().lastwi->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(Pages().nextwi->alpha(), 0.0f);  // island 2 is locked

  Pages().levelitems[4]->OnClicklevelBtn(nullptr);  // locked: a hint
  ExpectHint("Please complete the front levels.", S::levelui);
  Pages().levelitems[3]->OnClicklevelBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::startui);
  EXPECT_EQ(Hub().startui->titlename->text, "level1-4");
  PressBack();
  EXPECT_EQ(Back().curstate, S::levelui);
  PressBack();  // the page closes and the map opens again
  EXPECT_EQ(Back().curstate, S::battleui);
  EXPECT_TRUE(Map().IsShown());
  EXPECT_FALSE(Pages().IsShown());
}

TEST_F(CampaignMap, IslandPagesSlideToTheirNeighbours) {
  for (int i = 0; i < 8; ++i) PrefsKeys::Set(PrefsKeys::biglevel, i, kMark);
  PrefsKeys::Set(PrefsKeys::curlevel, 47);
  OpenMap();
  Map().island_click(6);
  EXPECT_FLOAT_EQ(Pages().nextwi->alpha(), 1.0f);
  Pages().onclicknextbtn(nullptr);
  EXPECT_EQ(Pages().curbiglevelnum, 7);
  EXPECT_TRUE(Pages().biglevels[6]->gameObject()->activeSelf());
  EXPECT_TRUE(Pages().biglevels[7]->gameObject()->activeSelf());
  Pages().onclicknextbtn(nullptr);  // the last island, and a slide runs
  Pages().onclicklastbtn(nullptr);
  EXPECT_EQ(Pages().curbiglevelnum, 7);
  EXPECT_FLOAT_EQ(Pages().nextwi->alpha(), 0.0f);
  Frames(67);  // 1.1 s
  EXPECT_FALSE(Pages().scrollmoveflag);
  EXPECT_FALSE(Pages().biglevels[6]->gameObject()->activeSelf());
  EXPECT_EQ(Pages().biglevels[7]->transform()->localPosition(), engine::Vector3::zero());
  Pages().onclicklastbtn(nullptr);
  EXPECT_EQ(Pages().curbiglevelnum, 6);
}

TEST_F(CampaignMap, StarBoxesOpenAtNineAndEighteenStarsAndGiveTheirRewardsOnce) {
  Enter(0);
  const LevelBox box = MenuDataController::instance->levelboxdata[0];
  // Island 1 with exactly 9 stars.
  PrefsKeys::Set(PrefsKeys::biglevel, 0, kMark + 333);
  OpenMap();
  Map().island_click(0);
  biglevel& page = *Pages().biglevels[0];
  EXPECT_EQ(page.allstar, 9);
  EXPECT_TRUE(page.pointflag1->activeSelf());
  EXPECT_FALSE(page.pointflag2->activeSelf());
  EXPECT_NEAR(page.starslider->value(), 9.0f / 18.0f - 0.15f, 1e-6f);

  const int coins = PrefsKeys::Get(PrefsKeys::coin), diamonds = PrefsKeys::Get(PrefsKeys::diamond);
  page.onclickboxtwo(nullptr);  // not enough stars
  ExpectHint("Stars are not enough!", S::levelui);
  page.onclickboxone(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::levelbox, 0), 1);  // taken before the claim
  EXPECT_EQ(Back().curstate, S::getreward);
  GetRewards& popup = *Hub().getreward;
  EXPECT_EQ(popup.rewardlabels[0]->text, std::to_string(box.boxone[1].num));
  EXPECT_EQ(popup.rewardlabels[1]->text, std::to_string(box.boxone[0].num));
  EXPECT_FALSE(popup.itemobjs[2]->activeSelf());
  EXPECT_FALSE(page.pointflag1->activeSelf());
  EXPECT_TRUE(page.box1gou->activeSelf());
  Frames(3);
  popup.OnClickclaimBtn(nullptr);
  popup.OnClickclaimBtn(nullptr);  // once
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + box.boxone[1].num);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds + box.boxone[0].num);
  Frames(30);
  EXPECT_EQ(Back().curstate, S::levelui);
  EXPECT_FALSE(popup.IsShown());
  page.onclickboxone(nullptr);  // taken: a hint, no pop-up
  ExpectHint("You have received the rewards", S::levelui);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + box.boxone[1].num);

  // The next visit with all 18 stars: the second box, with its boxes.
  PrefsKeys::Set(PrefsKeys::biglevel, 0, kMark + 333333);
  OpenMap();
  Map().island_click(0);
  biglevel& full = *Pages().biglevels[0];
  EXPECT_NEAR(full.starslider->value(), 0.85f, 1e-6f);
  EXPECT_TRUE(full.pointflag2->activeSelf());
  EXPECT_FALSE(full.pointflag1->activeSelf());
  full.onclickboxtwo(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::levelbox, 1), 1);
  EXPECT_TRUE(Hub().getreward->itemobjs[2]->activeSelf());
  EXPECT_EQ(Hub().getreward->rewardlabels[2]->text, std::to_string(box.boxtwo[2].num));
  // The back key leaves the pop-up open; the claim is the way out, and the box stays taken.
  PressBack();
  EXPECT_EQ(Back().curstate, S::getreward);
  Frames(3);
  Hub().getreward->OnClickclaimBtn(nullptr);
  Frames(30);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::haveboxnum), box.boxtwo[2].num);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + box.boxone[1].num + box.boxtwo[1].num);
  EXPECT_EQ(Back().curstate, S::levelui);
}

TEST_F(CampaignMap, TheStartPopUpSpendsTheEnergyOrOpensTheEnergyTab) {
  PrefsKeys::Set(PrefsKeys::levelstar, 0, 101);  // conditions 1 and 3 of level 1-1 achieved
  OpenMap();
  OpenLevelStart(0);
  StartUI& start = *Hub().startui;
  EXPECT_EQ(start.titlename->text, "level1-1");
  EXPECT_TRUE(start.smallstar[0]->activeSelf());
  EXPECT_FALSE(start.smallstar[1]->activeSelf());
  EXPECT_TRUE(start.smallstar[2]->activeSelf());
  EXPECT_TRUE(start.bigstar[1]->activeSelf());
  EXPECT_FALSE(start.bigstar[2]->activeSelf());
  EXPECT_EQ(start.starinfo[0]->text, "1. complete the level");
  const level_info info = MenuDataController::instance->levelinfo[0];
  EXPECT_EQ(start.energylabel->text, "-" + std::to_string(info.energy));
  EXPECT_EQ(start.explabel->text, std::to_string(info.success_exp));
  EXPECT_EQ(start.moneylabel->text, std::to_string(info.success_gold));
  EXPECT_TRUE(start.getobj[0]->activeSelf());
  EXPECT_FALSE(start.getobj[1]->activeSelf());  // level 1-1 drops one piece
  EXPECT_EQ(start.islevelfirst, 1);

  // Short of energy: the energy tab above the pop-up, nothing spent or chosen.
  PrefsKeys::Set(PrefsKeys::energy, info.energy - 1);
  PrefsKeys::Set(PrefsKeys::energystarttime, PrefsKeys::TickText());
  OpenMap();
  GlobalInf::CurrentLevel = 5;
  OpenLevelStart(0);
  Hub().startui->OnClickstartBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::chargeui);
  EXPECT_EQ(Stack().back(), S::startui);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), info.energy - 1);
  EXPECT_EQ(GlobalInf::CurrentLevel, 5);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::levelfirst_start, 0), 1);
  EXPECT_EQ(MidLoading::loadlevel, 0);

  // Enough: spent once, the level chosen, its first start recorded, the battle loads.
  PrefsKeys::Set(PrefsKeys::energy, 30);
  OpenMap();
  OpenLevelStart(0);
  Hub().startui->OnClickstartBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), 30 - info.energy);
  EXPECT_EQ(GlobalInf::CurrentLevel, 0);
  EXPECT_EQ(GlobalInf::gamemode, TASKMODE::level);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::levelfirst_start, 0), 0);
  EXPECT_EQ(MidLoading::loadlevel, 2);
}

TEST_F(CampaignMap, TheLastLevelsTitleAndDrops) {
  for (int i = 0; i < 8; ++i) PrefsKeys::Set(PrefsKeys::biglevel, i, kMark);
  PrefsKeys::Set(PrefsKeys::curlevel, 47);
  OpenMap();
  OpenLevelStart(47);
  EXPECT_EQ(Hub().startui->titlename->text, "level8-6");
  EXPECT_TRUE(Hub().startui->getobj[0]->activeSelf());
  EXPECT_TRUE(Hub().startui->getobj[1]->activeSelf());
  EXPECT_FLOAT_EQ(Pages().nextwi->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(Pages().lastwi->alpha(), 1.0f);
}

}  // namespace
