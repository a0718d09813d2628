/*
 * Plays the weapon shop the way a player reaches it and checks each step three ways: on the labels
 * and sprites, on the menu state and on the stored values. A test writes its stored values first,
 * then opens the shop, then acts on a page through Tap or by calling a handler directly. Open has
 * to come before Page and Show, because both reach the shop through the hub. Two storage rules run
 * through the checks: a lock of 0 means owned and 1 means locked, and levels are stored from zero,
 * so a stored 8 reads Lv.9.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/ChargeUI.h"
#include "menus/GarageUI.h"
#include "menus/MainUI.h"
#include "menus/UpgradeUI.h"
#include "menus/WeaponItem.h"
#include "tests/menus/MenuFixture.h"
#include "tests/menus/MenuTaps.h"

namespace {

using S = MenuUIState;
using menutest::Tap;

// The values index the shop's per-tab arrays (weaponitem, itemobj, btnsprite), so their order must
// match those arrays as well as the tabs table in Show and the items and slots tables of the
// fitting test.
enum Tab { kArmour = 0, kGun = 1, kMultiple = 2, kLong = 3, kLure = 4 };

// Each test starts with the tutorial switched off in the stored values. A test that wipes those
// values has to switch it off again before it opens the menu.
class WeaponShop : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    PrefsKeys::Set(PrefsKeys::menufirst, 0);  // no tutorial in the way
  }
  // The menu as a player reaches the shop: main menu, hangar on the fighter, weapon shop.
  UpgradeUI& Open(int plane) {
    // Can be called again within one test: it starts over from the main menu, so stored values
    // written just before it are the ones the shop is checked against.
    Enter(0);
    Frames(3);
    Hub().mainui->OnClickstoreBtn(nullptr);
    // The fighter is chosen by setting the hangar's selection directly, and this must happen
    // before the upgrade click, which opens the shop for the selected fighter.
    Hub().garageui->curselect = plane;
    Hub().garageui->OnClickupgradeBtn(nullptr);
    Frames(1);
    return *Hub().upgradeui;
  }
  static WeaponItem& Page(int tab) { return *Hub().upgradeui->weaponitem[tab]; }
  // Shows the tab and the item as taps do.
  static WeaponItem& Show(int tab, int item) {
    UpgradeUI& shop = *Hub().upgradeui;
    // Listed in the order of Tab, since the parameter indexes it.
    engine::EventListener* tabs[] = {shop.armourbtn.get(), shop.machinebtn.get(),
                                     shop.multiplemissilebtn.get(), shop.longmissilebtn.get(),
                                     shop.missilelurebtn.get()};
    // Calls the click handlers directly instead of sending a touch. The frame in between lets the
    // tab change take effect before an entry of its list is clicked.
    tabs[tab]->onClick(tabs[tab]->gameObject());
    Frames(1);
    WeaponItem& page = Page(tab);
    page.itembtn[item]->onClick(page.itembtn[item]->gameObject());
    return page;
  }
  static void Click(engine::EventListener* l) { l->onClick(l->gameObject()); }
  static float Alpha(const engine::Ref<engine::Widget>& w) { return w->alpha(); }
  // Sounds played on the sound manager's source of that name.
  static int Played(const engine::AudioRecorder& r, const std::string& source) {
    // An empty source name counts the Play calls of all sources, which is how a test asserts
    // complete silence.
    int n = 0;
    for (const engine::AudioCall& call : r.calls())
      if (call.kind == engine::AudioCallKind::Play && (source.empty() || call.object == source)) ++n;
    return n;
  }
};

TEST_F(WeaponShop, OpensOnArmourAndGreysTheTabsBeyondTheFighter) {
  // Fighter 0 carries three kinds: long-range missile and lure tabs are grey but open.
  UpgradeUI& shop = Open(0);
  EXPECT_EQ(Back().curstate, S::upgradeui);
  EXPECT_EQ(shop.curitemnum, kArmour);
  for (int k = 0; k < UpgradeUI::kTabs; ++k) {
    SCOPED_TRACE(k);
    // Tabs 0 to 2 are the three kinds fighter 0 carries, so grey starts at index 3.
    const bool grey = k >= 3;
    EXPECT_EQ(shop.btnsprite[k]->spriteName, grey ? "QH_biaoQianWeiXuanZhongHui" : "QH_biaoQianWeiXuanZhong");
    EXPECT_FLOAT_EQ(shop.weaponname[k]->color.r, grey ? 0.5f : 1.0f);
    EXPECT_EQ(shop.itemobj[k]->activeSelf(), k == kArmour);
    EXPECT_EQ(bool(shop.btnitemflag[k]->enabled), k == kArmour);
  }
  // A grey tab still switches the page: its items can be looked at even though this fighter cannot
  // carry them.
  Tap(shop.missilelurebtn->gameObject());
  EXPECT_EQ(shop.curitemnum, kLure);
  EXPECT_TRUE(shop.itemobj[kLure]->activeInHierarchy());
  EXPECT_FALSE(shop.itemobj[kArmour]->activeSelf());
  // Leaving and coming back starts on armour again.
  PressBack();
  EXPECT_EQ(Back().curstate, S::garageui);
  // Leaving resets the current tab to -1, so no tab counts as shown until the shop is opened
  // again.
  EXPECT_EQ(shop.curitemnum, -1);
  Hub().garageui->OnClickupgradeBtn(nullptr);
  EXPECT_EQ(shop.curitemnum, kArmour);
}

TEST_F(WeaponShop, UpgradingSpendsCoinsOrOpensTheCoinExchange) {
  // The first upgrade costs 99: 1000 coins leave 901, while 98 is one coin short and must lead to
  // the exchange with nothing spent.
  const struct {
    int coins;
    bool paid;
  } cases[] = {{1000, true}, {98, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    PrefsKeys::Set(PrefsKeys::coin, c.coins);
    // The level and the daily task counter are put back to 0 for every case, because the paid case
    // raises both to 1 and the unpaid one expects 0.
    PrefsKeys::Set(PrefsKeys::armourlockcurlv, 0, 0);
    PrefsKeys::Set(PrefsKeys::daytask, 3, 0);
    Open(0);
    WeaponItem& armour = Page(kArmour);
    EXPECT_EQ(armour.levellabel->text, "Lv.1");
    EXPECT_EQ(armour.upgradenum->text, "99");
    ASSERT_FLOAT_EQ(Alpha(armour.upgradewi), 1.0f);
    Tap(armour.upgradebtn->gameObject());
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), c.paid ? 901 : c.coins);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::armourlockcurlv, 0), c.paid ? 1 : 0);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 3), c.paid ? 1 : 0);
    EXPECT_EQ(armour.levellabel->text, c.paid ? "Lv.2" : "Lv.1");
    EXPECT_EQ(Back().curstate, c.paid ? S::upgradeui : S::chargeui);
    if (!c.paid) {
      EXPECT_EQ(Hub().chargeui->curitem, 0);
      PressBack();  // closing the exchange returns to the shop
      EXPECT_EQ(Back().curstate, S::upgradeui);
    }
  }
}

TEST_F(WeaponShop, TheTenthLevelIsTheLast) {
  PrefsKeys::Set(PrefsKeys::coin, 10000);
  // Stored level 8 is the ninth. One upgrade at 210 takes 10000 coins to 9790 and stores 9, the
  // highest level.
  PrefsKeys::Set(PrefsKeys::armourlockcurlv, 0, 8);
  Open(0);
  WeaponItem& armour = Page(kArmour);
  EXPECT_EQ(armour.levellabel->text, "Lv.9");
  // The label holds the current value and, behind the arrows, the value of the next level, each in
  // its own colour tag. At the last level there is no next value, so only the first part remains.
  EXPECT_EQ(armour.Attinfolabel[0]->text, "[E8C900]480[-] [00FF00]>> 510[-]");
  EXPECT_EQ(armour.upgradenum->text, "210");
  // The level marks count from zero, so index 9 is the tenth and lights up only with the last
  // upgrade.
  EXPECT_FALSE(armour.levelflag[9]->enabled);
  Tap(armour.upgradebtn->gameObject());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 9790);
  EXPECT_EQ(armour.levellabel->text, "Lv.10");
  EXPECT_TRUE(armour.levelflag[9]->enabled);
  EXPECT_EQ(armour.Attinfolabel[0]->text, "[E8C900]510[-]");
  EXPECT_EQ(armour.Attinfolabel[1]->text, "[E8C900]100[-]");
  EXPECT_FLOAT_EQ(Alpha(armour.upgradewi), 0.0f);
  // The hidden button takes no tap, and a call of its handler spends nothing either.
  armour.OnClickUpgradeBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), 9790);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::armourlockcurlv, 0), 9);
}

TEST_F(WeaponShop, AStatThatStaysTheSameShowsNoStep) {
  Enter(0);
  Frames(3);
  // Makes the first two levels of this stat equal. Open's steps are written out in this test
  // because the table has to change after the menu has started and before the shop reads it.
  MenuDataController::instance->MachineGunData[0].maxnum[1] =
      MenuDataController::instance->MachineGunData[0].maxnum[0];
  Hub().mainui->OnClickstoreBtn(nullptr);
  Hub().garageui->OnClickupgradeBtn(nullptr);
  WeaponItem& gun = Show(kGun, 0);
  EXPECT_EQ(gun.Attinfolabel[0]->text, "[E8C900]40[-] [00FF00]>> 42[-]");
  EXPECT_EQ(gun.Attinfolabel[2]->text, "[E8C900]40[-]");
  // The step appears whenever the next value differs, not just when it is larger: here it falls
  // from 5 to 4.95.
  EXPECT_EQ(gun.Attinfolabel[3]->text, "[E8C900]5[-] [00FF00]>> 4.95[-]");
}

TEST_F(WeaponShop, BarsFillTowardTheItemsValues) {
  PrefsKeys::Set(PrefsKeys::armourlock, 2, 0);
  PrefsKeys::Set(PrefsKeys::armourlockcurlv, 2, 5);
  Open(2);  // a tier 2 fighter
  WeaponItem& armour = Show(kArmour, 2);
  // attdes holds the fill a bar is heading for, and fillAmount the fill it shows at the moment.
  EXPECT_NEAR(armour.attdes[0], 0.53f, 1e-6f);
  const float def = static_cast<float>(MenuDataController::instance->ArmourData[2].def[5]);
  // The defence bar starts from a base of 0.2 and gains about 1/850 for each point, so a def of
  // 170 would aim at 0.4.
  EXPECT_NEAR(armour.attdes[1], def * 0.0011764705f + 0.2f, 1e-6f);
  // The bars need time to fill. showslider turning false marks the end of the movement, and only
  // then is the shown fill compared with its target.
  Frames(130);
  EXPECT_FALSE(armour.showslider);
  EXPECT_NEAR(armour.Attslider[0]->fillAmount, 0.53f, 1e-3f);
  // The lure has no levels and no bars.
  WeaponItem& lure = Show(kLure, 0);
  EXPECT_EQ(lure.Attinfolabel[0]->text, "[E8C900]2[-]");
  EXPECT_FLOAT_EQ(Alpha(lure.upgradewi), 0.0f);
}

TEST_F(WeaponShop, UnlockingByPriceKind) {
  // Purses hold either exactly the price or less than it, such as 500 and 499 coins or 120 and 119
  // diamonds. A paid row therefore has to end with nothing left. A charge of -1 means that no
  // exchange tab is checked.
  const struct {
    const char* what;
    int plane, tab, item;
    int coins, diamonds, pieces;  // pieces: of piece 9 (the Phantom Pack's)
    bool paid;
    S state;     // after the tap
    int charge;  // exchange tab when short
    PrefKey lockkey;
  } cases[] = {
      {"armour for coins", 0, kArmour, 1, 500, 0, 0, true, S::upgradeui, -1, PrefsKeys::armourlock},
      {"armour short of coins", 0, kArmour, 1, 499, 0, 0, false, S::chargeui, 0, PrefsKeys::armourlock},
      {"armour for diamonds", 4, kArmour, 3, 0, 120, 0, true, S::upgradeui, -1, PrefsKeys::armourlock},
      {"armour short of diamonds", 4, kArmour, 3, 0, 119, 0, false, S::chargeui, 1, PrefsKeys::armourlock},
      {"machine gun for coins", 0, kGun, 1, 490, 0, 0, true, S::upgradeui, -1, PrefsKeys::gunlock},
      {"lure for pieces", 4, kLure, 1, 0, 0, 10, true, S::upgradeui, -1, PrefsKeys::misslock},
      {"lure short of pieces", 4, kLure, 1, 0, 0, 3, false, S::getpiece, -1, PrefsKeys::misslock},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Wipes what the previous row bought and fitted. It also wipes the tutorial setting from
    // SetUp, which is why that is written again on the next line.
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::menufirst, 0);
    PrefsKeys::Set(PrefsKeys::coin, c.coins);
    PrefsKeys::Set(PrefsKeys::diamond, c.diamonds);
    PrefsKeys::Set(PrefsKeys::piecenum, 9, c.pieces);
    Open(c.plane);
    WeaponItem& page = Show(c.tab, c.item);
    ASSERT_FLOAT_EQ(Alpha(page.lockwi), 1.0f);
    EXPECT_TRUE(page.scrolllock[c.item]->enabled);
    if (c.pieces) {
      EXPECT_EQ(page.lockflag->spriteName, "GY_SP_9");
      EXPECT_EQ(page.locknum->text, std::to_string(c.pieces) + "/10");
    }
    Tap(page.unlockbtn->gameObject());
    EXPECT_EQ(Back().curstate, c.state);
    // A purchase clears the item's lock to 0. A refused one leaves it at 1.
    EXPECT_EQ(PrefsKeys::Get(c.lockkey, c.item), c.paid ? 0 : 1);
    if (c.charge >= 0) {
      EXPECT_EQ(Hub().chargeui->curitem, c.charge);
    }
    // A refusal must leave all three purses untouched. The checks after this block describe a
    // bought item, so the row ends here.
    if (!c.paid) {
      EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), c.coins);
      EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), c.diamonds);
      EXPECT_EQ(PrefsKeys::Get(PrefsKeys::piecenum, 9), c.pieces);
      continue;
    }
    // Paid: spent, shown as owned and fitted at once.
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin) + PrefsKeys::Get(PrefsKeys::diamond) +
                  PrefsKeys::Get(PrefsKeys::piecenum, 9),
              0);
    EXPECT_FALSE(page.scrolllock[c.item]->enabled);
    EXPECT_FLOAT_EQ(Alpha(page.unlockwi), 1.0f);
    EXPECT_EQ(page.equipednum, c.item);
    EXPECT_TRUE(page.selectFlag[c.item]->enabled);
    EXPECT_EQ(page.equipedbtnflag->spriteName, "JS_anNiuHui");
    // Covers just the kinds that appear in the table. A new row for the multiple or long-range tab
    // would fall through to the lure's slot and needs its own branch.
    const PrefKey slot = c.tab == kArmour ? PrefsKeys::armourtype
                         : c.tab == kGun  ? PrefsKeys::guntype
                                          : PrefsKeys::misstype;
    // The slot is kept per fighter and stores the index of the fitted item, so buying also fits
    // the item to the fighter in the shop.
    EXPECT_EQ(PrefsKeys::Get(slot, c.plane), c.item);
    // The machine gun counts its item achievement (the first gun counts as one); the spent piece
    // leaves the box draw.
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::item_achi, 3), c.tab == kGun ? 2 : 0);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::pieceflag, 9), c.pieces ? 1 : 0);
  }
}

TEST_F(WeaponShop, ItemsBeyondTheFightersTierOfferNothing) {
  // Far more than the 120 diamonds this armour costs a fighter of sufficient tier, so the refusal
  // below comes from the tier and not from the price.
  PrefsKeys::Set(PrefsKeys::diamond, 1000);
  Open(0);
  WeaponItem& armour = Show(kArmour, 3);  // needs tier 3
  EXPECT_FLOAT_EQ(Alpha(armour.forbidewi), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(armour.lockwi), 0.0f);
  EXPECT_EQ(armour.forbidenum->text, "3");
  // An item beyond the tier shows the needed tier in place of a price, and its list entry carries
  // no lock mark.
  EXPECT_FALSE(armour.scrolllock[3]->enabled);
  EXPECT_EQ(armour.scrollsprite[4]->spriteName, "GY_huaDongTiaoAnNiuHui");
  EXPECT_EQ(armour.scrollsprite[3]->spriteName, "GY_huaDongTiaoAnNiuKuang");
  EXPECT_EQ(armour.Attinfolabel[0]->text, "[E8C900]720[-]");
  // Both handlers are called directly to show that they refuse by themselves, whatever the buttons
  // look like.
  armour.OnClickUnlockBtn(nullptr);
  armour.OnClickequipedBtn(nullptr);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 1000);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::armourtype, 0), 0);
}

TEST_F(WeaponShop, FittingEachKindIsWhatTheBattleFlies) {
  // Every kind's second item owned at level 3 (the lure: the first, which fighter 0 can carry).
  const int items[] = {1, 1, 1, 1, 0};
  for (const PrefKey lock :
       {PrefsKeys::armourlock, PrefsKeys::gunlock, PrefsKeys::longlock, PrefsKeys::multiplelock})
    PrefsKeys::Set(lock, 1, 0);
  PrefsKeys::Set(PrefsKeys::misslock, 0, 0);
  // Stored level 2 is the third level, hence the index 2 in the data tables further down. The lure
  // is left out because it has no levels.
  for (const PrefKey lv : {PrefsKeys::armourlockcurlv, PrefsKeys::gunlockcurlv, PrefsKeys::longlockcurlv,
                           PrefsKeys::multiplelockcurlv})
    PrefsKeys::Set(lv, 1, 2);
  Open(0);
  const bool sfx = GlobalInf::issfx;
  GlobalInf::issfx = true;  // the low tier of headless runs keeps effects off
  engine::AudioRecorder sounds;
  for (int tab = 0; tab < UpgradeUI::kTabs; ++tab) {
    SCOPED_TRACE(tab);
    const int item = items[tab];
    WeaponItem& page = Show(tab, item);
    // Cleared after Show, so that sounds from changing the tab and the entry are not counted as
    // the fitting sound.
    sounds.Clear();
    Tap(page.equipedbtn->gameObject());
    EXPECT_EQ(page.equipednum, item);
    EXPECT_EQ(Played(sounds, "ui_equip"), 1);
    // Fitting the fitted item again does nothing, silently.
    sounds.Clear();
    Tap(page.equipedbtn->gameObject());
    EXPECT_EQ(Played(sounds, "ui_equip"), 0);
    // Tapping the entry already shown does nothing.
    Tap(page.itembtn[item]->gameObject());
    EXPECT_EQ(Played(sounds, ""), 0);
  }
  // Follows the order of Tab, with multiple before long-range. The lock and level lists above use
  // another order, which does no harm there because they are not indexed by tab.
  const PrefKey slots[] = {PrefsKeys::armourtype, PrefsKeys::guntype, PrefsKeys::multipletype,
                           PrefsKeys::longtype, PrefsKeys::misstype};
  for (int tab = 0; tab < UpgradeUI::kTabs; ++tab) EXPECT_EQ(PrefsKeys::Get(slots[tab], 0), items[tab]);

  // Back to the main menu and into the campaign: the battle's loadout is the fitted one.
  PressBack();
  PressBack();
  ASSERT_EQ(Back().curstate, S::mainui);
  // Entering the campaign from here fills GlobalInf::CurPlayerAtt, which the checks below read.
  Hub().mainui->OnClickbattleBtn(nullptr);
  const MenuDataController& data = *MenuDataController::instance;
  const PlayerAtt& att = GlobalInf::CurPlayerAtt;
  // Hit points add the fighter's own to those of the armour, while defence comes from the armour
  // alone.
  EXPECT_EQ(att.curheal.maxhp, data.PlaneData[0].hp + data.ArmourData[1].hp[2]);
  EXPECT_EQ(att.curheal.def, data.ArmourData[1].def[2]);
  EXPECT_EQ(att.curweapon.machgun, data.MachineGunData[1].att[2]);
  EXPECT_EQ(att.curweapon.missile, data.longmissileData[1].att[2]);
  EXPECT_EQ(att.curweapon.missile_duo, data.MultipleData[1].att[2]);
  EXPECT_EQ(att.curweapon.youdaodan, data.YoudaodanData[0].num);
  // A copy, because att refers to the global that is cleared next. Through a reference the later
  // comparison would check the global against itself.
  const PlayerAtt inmenu = att;
  // A battle started without the menu reads the same stored loadout.
  GlobalInf::CurPlayerAtt = {};
  Enter(1);
  MainUI::PlaceStoredLoadout();
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.missile_duo, inmenu.curweapon.missile_duo);
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curheal.maxhp, inmenu.curheal.maxhp);
  // Both globals are put back so that later tests do not inherit this loadout or the sound
  // setting.
  GlobalInf::CurPlayerAtt = {};
  GlobalInf::issfx = sfx;
}

TEST_F(WeaponShop, ListArrowsScrollByThreeTenths) {
  Open(0);
  WeaponItem& gun = Show(kGun, 0);
  // The scroll value runs from 0 at the start of the list to 1 at its end, and the arrow on a side
  // is off when there is nothing further that way.
  EXPECT_FLOAT_EQ(gun.planescroll->value(), 0.0f);
  EXPECT_FALSE(gun.leftflag->enabled);
  gun.OnClickleftBtn(nullptr);
  EXPECT_FALSE(gun.scrollmoveflag);  // at the start already
  gun.OnClickrightBtn(gun.rightbtn->gameObject());
  EXPECT_TRUE(gun.scrollmoveflag);
  EXPECT_FLOAT_EQ(gun.endval, 0.3f);
  Frames(40);
  EXPECT_FALSE(gun.scrollmoveflag);
  EXPECT_FLOAT_EQ(gun.planescroll->value(), 0.3f);
  EXPECT_TRUE(gun.leftflag->enabled);
  // Near the end the move is shorter, and stops at 1.
  gun.planescroll->SetValue(0.85f);
  gun.OnClickrightBtn(nullptr);
  // A full step from 0.85 would reach 1.15, so the target is cut to 1. The remaining distance is
  // 0.15, half a normal step, and intaltime is checked for that shortened move.
  EXPECT_FLOAT_EQ(gun.endval, 1.0f);
  EXPECT_NEAR(gun.intaltime, 0.25f, 1e-5f);
  Frames(40);
  EXPECT_FLOAT_EQ(gun.planescroll->value(), 1.0f);
  EXPECT_FALSE(gun.rightflag->enabled);
}

}  // namespace
