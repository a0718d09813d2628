#include <gtest/gtest.h>

#include <string>

#include "CommonBase/Platform.h"
#include "battle/ShowBlueprintUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/ADrewards.h"
#include "menus/DailyBonusItem.h"
#include "menus/DailyBonusUI.h"
#include "menus/EffectUI.h"
#include "menus/MainUI.h"
#include "menus/UplineUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;

class DailyBonusTest : public menutest::MenuTest {
 protected:
  DailyBonusUI& OpenBonus() {
    ToMainMenu();
    Hub().enable_dailybonusui();
    Frames(30);
    return *Hub().dailybonusui;
  }
  static bool Shown(const engine::Ref<engine::Sprite>& s) { return s->gameObject()->activeSelf(); }
  static std::string Marks(const DailyBonusUI& ui) {
    std::string m;
    for (const auto& day : ui.bonusitems) m += Shown(day->selectsp) ? 'T' : Shown(day->yessp) ? 'Y' : '-';
    return m;
  }
};

TEST_F(DailyBonusTest, WithNoDaysReportedNothingIsClaimableAndThePiecesDayExplainsItself) {
  DailyBonusUI& ui = OpenBonus();
  EXPECT_EQ(Back().curstate, S::bonusui);
  EXPECT_EQ(ui.daycount, -1);
  EXPECT_EQ(ui.alreadgetcount, -1);
  EXPECT_EQ(Marks(ui), "-------");
  // The first cycle's table: 500 coins, 5 diamonds, 3 pieces, ..., the missile on day 7.
  EXPECT_EQ(ui.bonusitems[0]->titlename->text, "Day1");
  EXPECT_EQ(ui.bonusitems[0]->getrewardsp->spriteName, "CZ_jinBi_02");
  EXPECT_EQ(ui.bonusitems[0]->getnumlabel->text, "500");
  EXPECT_EQ(ui.bonusitems[1]->getrewardsp->spriteName, "GY_zuanShi_03");
  EXPECT_EQ(ui.bonusitems[1]->getrewardsp->width, 66.0f);
  EXPECT_EQ(ui.bonusitems[2]->getrewardsp->spriteName, "GY_SP_0");
  EXPECT_EQ(ui.bonusitems[2]->getnumlabel->text, "3");
  EXPECT_EQ(ui.bonusitems[6]->getrewardsp->spriteName, "ZB_duoMuBiaoDaoDan_02");
  EXPECT_EQ(ui.bonusitems[6]->getrewardsp->width, 102.0f);
  EXPECT_EQ(ui.bonusitems[6]->getnumlabel->text, "M_Through");
  // Claiming an unclaimable day pays nothing; the pieces day opens the piece pop-up.
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  Tap(ui.bonusitems[0]->gameObject());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins);
  EXPECT_EQ(Back().curstate, S::bonusui);
  Tap(ui.bonusitems[2]->gameObject());
  ASSERT_EQ(Back().curstate, S::showpieceui);
  EXPECT_EQ(Hub().showpieceui->pieceflag->spriteName, "GY_SP_0");
  PressBack();
  EXPECT_EQ(Back().curstate, S::bonusui);
  Tap(ui.closebtn->gameObject());
  Frames(30);
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_FALSE(ui.IsShown());
}

TEST_F(DailyBonusTest, ATodayMarkIsClaimedOnceAndPaysItsReward) {
  DailyBonusUI& ui = OpenBonus();
  const std::vector<BonusData>& table = MenuDataController::instance->firstbonusdata;
  // Day 3 claimable today: days 1 and 2 claimed before.
  for (int i = 0; i < 7; ++i)
    ui.bonusitems[static_cast<size_t>(i)]->enable(i, table[static_cast<size_t>(i)], 2, 2);
  EXPECT_EQ(Marks(ui), "YYT----");
  // Day 3 holds the pieces: three of piece 0.
  Tap(ui.bonusitems[2]->gameObject());
  EXPECT_EQ(Marks(ui), "YYY----");
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::piecenum, 0), 3);
  Tap(ui.bonusitems[2]->gameObject());  // claimed: the piece pop-up, no second payment
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::piecenum, 0), 3);
  PressBack();
  // A coin day: the coins fly to the top bar and are stored at once.
  DailyBonusItem& coinday = *ui.bonusitems[3];
  coinday.enable(3, table[3], 3, 3);
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  Hub().mainui->dailyhint->SetActive(true);
  coinday.OnClickClaimBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + table[3].num);
  EXPECT_TRUE(Hub().effectui->showeffect);
  EXPECT_FALSE(Hub().mainui->dailyhint->activeSelf());
  // The missile day unlocks the multiple-target missile 1.
  DailyBonusItem& missile = *ui.bonusitems[6];
  missile.enable(6, table[6], 6, 6);
  missile.OnClickClaimBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::multiplelock, 1), 0);
}

TEST_F(DailyBonusTest, LaterCyclesUseTheRegularTable) {
  PrefsKeys::Set(PrefsKeys::bonusfirst, 0);
  DailyBonusUI& ui = OpenBonus();
  const std::vector<BonusData>& later = MenuDataController::instance->bonusdata;
  EXPECT_EQ(ui.bonusitems[0]->getnumlabel->text, std::to_string(later[0].num));
  EXPECT_EQ(ui.bonusitems[3]->getrewardsp->spriteName, "GY_SP_0");  // pieces on day 4 here
  EXPECT_EQ(ui.bonusitems[6]->getnumlabel->text, std::to_string(later[6].num));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::bonusfirst), 0);
}

TEST_F(DailyBonusTest, TheAdRewardPaysADiamondWhileTheAllowanceLastsThenCoins) {
  ToMainMenu();
  ADrewards& ad = *Hub().AdReward;
  MenuPlayerprefs::DiamondAdTimes = 5;
  MenuPlayerprefs::IsDiamondADReward = true;
  const int diamonds = PrefsKeys::Get(PrefsKeys::diamond);
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  // The video counted after the pop-up opened was the day's last diamond ad: it still pays one.
  Hub().enable_adreward();
  MenuPlayerprefs::SaveAdTimes();
  EXPECT_FALSE(MenuPlayerprefs::IsDiamondADReward);
  EXPECT_EQ(Back().curstate, S::ADReward);
  EXPECT_EQ(ad.getnumlabel->text, "1");
  PressBack();  // the back key does not close it
  EXPECT_EQ(Back().curstate, S::ADReward);
  Frames(30);
  Tap(ad.claimbtn->gameObject());
  ad.OnClickclaimBtn(nullptr);  // a second tap pays nothing
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds + 1);
  EXPECT_EQ(Hub().uplineui->diamondlabel->text, std::to_string(diamonds + 1));
  Frames(30);
  EXPECT_EQ(Back().curstate, S::mainui);
  // The next video pays coins.
  Hub().enable_adreward();
  EXPECT_EQ(ad.flagsp->spriteName, "CZ_jinBi_02");
  EXPECT_EQ(ad.getnumlabel->text, "100");
  Frames(30);
  Tap(ad.claimbtn->gameObject());
  Frames(30);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + 100);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds + 1);
  EXPECT_EQ(Back().curstate, S::mainui);
  MenuPlayerprefs::DiamondAdTimes = 0;
  MenuPlayerprefs::IsDiamondADReward = true;
}

// A rewarded video the platform reports as watched opens the ad-reward pop-up and counts the video.
TEST_F(DailyBonusTest, AWatchedVideoOpensTheAdReward) {
  ToMainMenu();
  const int watched = PrefsKeys::Get(PrefsKeys::DiamondAdTimes);
  Platform::KavelAdsCallBack();
  EXPECT_EQ(Back().curstate, S::ADReward);
  EXPECT_TRUE(Hub().AdReward->IsShown());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::DiamondAdTimes), watched + 1);
  MenuPlayerprefs::DiamondAdTimes = 0;
  MenuPlayerprefs::IsDiamondADReward = true;
}

}  // namespace
