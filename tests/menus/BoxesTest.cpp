/*
 * Tests the box tab from buying boxes through drawing rewards to the reveal and the contents
 * pop-up. Each test opens the tab through the main menu, then calls its handlers or taps its
 * buttons, and compares the tab's own counters with the stored values. Draws run under a fixed
 * random seed, so the statistical checks give the same result on each run. Some tests overwrite
 * the tab's weights, counts or drawn rewards to reach a case directly, without waiting for chance
 * to bring it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/ShowBlueprintUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/BoxUI.h"
#include "menus/MainUI.h"
#include "menus/OpenBoxUI.h"
#include "menus/RewardUI.h"
#include "menus/Blueprint_item.h"
#include "menus/boxinfoUI.h"
#include "menus/hitinfoUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;

// Tests call OpenTab first, since it fills in box and brings up the panels they use.
class BoxesTest : public menutest::MenuTest {
 protected:
  // The reward panel open on its box tab.
  BoxUI& OpenTab() {
    ToMainMenu();
    EXPECT_EQ(Back().curstate, S::mainui);
    Hub().enable_rewardui(0);
    box = Hub().rewardui->boxui.get();
    Frames(1);
    return *box;
  }
  static std::array<int, 10> Pieces() {
    std::array<int, 10> n{};
    for (int j = 0; j < 10; ++j) n[static_cast<size_t>(j)] = PrefsKeys::Get(PrefsKeys::piecenum, j);
    return n;
  }
  static int Sum(const std::array<int, 10>& n) {
    int s = 0;
    for (int v : n) s += v;
    return s;
  }

  // Owned by the reward panel; null until OpenTab has run.
  BoxUI* box = nullptr;
};

TEST_F(BoxesTest, BuyingBoxesSpendsDiamondsOrOpensTheExchange) {
  BoxUI& tab = OpenTab();
  EXPECT_EQ(tab.shownumlabel->text, "0");
  tab.buyonefun(nullptr);  // 20 diamonds: 10 spent
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 10);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::haveboxnum), 1);
  EXPECT_EQ(tab.shownumlabel->text, "0");  // until the box flies in
  Frames(120);
  EXPECT_EQ(tab.shownumlabel->text, "1");
  tab.buyfivefun(nullptr);  // 45 wanted, 10 owned
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 10);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::haveboxnum), 1);
  EXPECT_EQ(Back().curstate, S::chargeui);
  // Raises the 10 diamonds to 95. Ten boxes cost 85, which leaves 10 again, and the count goes
  // from 1 to 11.
  MenuPlayerprefs::instance->AddDiamod(85, false);
  const Quality tier = GlobalInf::currentQuality;
  GlobalInf::SetQuality(Quality::Worst);  // no effect flies: the count changes at once
  tab.buytenfun(nullptr);
  // The quality is global, so it is put back for whatever runs next.
  GlobalInf::SetQuality(tier);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), 10);
  EXPECT_EQ(tab.curboxnum, 11);
  EXPECT_EQ(tab.shownumlabel->text, "11");
}

TEST_F(BoxesTest, TheDrawFollowsTheWeightsAndEveryDrawIsStored) {
  BoxUI& tab = OpenTab();
  ASSERT_EQ(tab.Box_data.size(), 13u);
  // The first three rows are the fixed rewards, with weights adding up to 90; the ten piece rows
  // add 42, which makes 132.
  EXPECT_EQ(tab.fixedodds, 90);
  EXPECT_EQ(tab.allodds, 132);
  engine::Random::InitState(7);
  constexpr int kBoxes = 4000;
  MenuPlayerprefs::instance->savebox(kBoxes);
  // Lets the tab take up the stored number of boxes before it opens them.
  tab.enable();
  const int coins = PrefsKeys::Get(PrefsKeys::coin);
  const int diamonds = PrefsKeys::Get(PrefsKeys::diamond);
  const int energy = PrefsKeys::Get(PrefsKeys::energy);
  tab.openallfun(nullptr);
  // Every draw is stored.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds + tab.getfixnum[0]);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin), coins + tab.getfixnum[1]);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::energy), energy + tab.getfixnum[2]);
  const std::array<int, 10> pieces = Pieces();
  EXPECT_EQ(Sum(pieces), static_cast<int>(tab.piecelist.size()));
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::haveboxnum), 0);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::allopenboxnum), kBoxes);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::daytask, 4), 1);  // one press, one count
  EXPECT_EQ(tab.shownumlabel->text, "0");
  // A piece in 42 of 132 boxes, plus the certain one of every tenth.
  const double share = static_cast<double>(tab.piecelist.size()) / kBoxes;
  // Nine boxes in ten draw by weight and the tenth is certain: 0.318 * 0.9 + 0.1 is about 0.386,
  // or some 1545 pieces from 4000 boxes. The tolerance of 0.03 is 120 pieces.
  EXPECT_NEAR(share, 42.0 / 132.0 * 0.9 + 0.1, 0.03);
  // Each piece by its weight among the pieces (8, 5, 3, 3, 4, 3, 3, 4, 3, 6 of 42).
  for (size_t j = 0; j < 10; ++j) {
    // Piece j sits in row 3 + j, after the fixed rewards. Piece 0, with weight 8, is expected in 8
    // / 42, about 0.19 of the pieces.
    const double expected = tab.Box_data[3 + j].gailv / 42.0;
    EXPECT_NEAR(static_cast<double>(pieces[j]) / Sum(pieces), expected, 0.03) << "piece " << j;
  }
  // Coins (weight 45 of 90) bring most: 300..1500 on about half the boxes and more.
  EXPECT_GT(tab.getfixnum[1], kBoxes / 2 * 300);
  EXPECT_EQ(Back().curstate, S::openboxui);
}

TEST_F(BoxesTest, TheNinthBoxEverOpenedHoldsAPieceAndSpentPiecesLeaveTheDraw) {
  BoxUI& tab = OpenTab();
  // Ten boxes without a certain piece would still hold one by luck about 98 times in 100, so a
  // single seed would prove little.
  for (uint32_t seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    PrefsKeys::Set(PrefsKeys::allopenboxnum, 8);
    // The tab keeps its own running count beside the stored one, and enable() is not called in
    // this loop, so both are set. The ten boxes are then numbers 9 to 18, with one certain piece
    // among them.
    tab.allopennum = 8;
    tab.curboxnum = 10;
    tab.openallfun(nullptr);
    EXPECT_GE(tab.piecelist.size(), 1u) << seed;
    EXPECT_EQ(tab.allopennum, 18);
    tab.openboxui->SetFalseObj();
  }
  // Every piece spent on an unlock: fixed rewards only, for every box.
  for (int j = 0; j < 10; ++j) MenuPlayerprefs::instance->savepieceflag(j);
  MenuPlayerprefs::instance->savebox(4);
  tab.enable();
  // With the piece weights gone the total drops from 132 to 90, which leaves no range for a piece
  // to be drawn from.
  EXPECT_EQ(tab.allodds, tab.fixedodds);
  // Row 5 belongs to piece 2. The data store's own row is marked, not just the tab's list.
  EXPECT_EQ(MenuDataController::instance->Box_data[5].id, -1);
  // The rounds above already stored pieces, so the check is for no change, not for zero.
  const int before = Sum(Pieces());
  tab.openallfun(nullptr);
  EXPECT_TRUE(tab.piecelist.empty());
  EXPECT_EQ(Sum(Pieces()), before);
  EXPECT_EQ(tab.shownumlabel->text, "0");
  EXPECT_GT(tab.getfixnum[0] + tab.getfixnum[1] + tab.getfixnum[2], 0);
}

TEST_F(BoxesTest, AHighRollBringsTheNextFixedReward) {
  BoxUI& tab = OpenTab();
  // Only coins, or only energy, can be drawn; about half the boxes bring the next kind too.
  const struct {
    // In the order of getfixnum: diamonds, coins, energy.
    std::array<int, 3> weights;
    // Indexes into getfixnum. The reward brought along is the next kind, wrapping from energy back
    // to diamonds. The third kind must stay at 0, which shows that a brought reward does not bring
    // another in turn.
    size_t drawn, brought, absent;
  } cases[] = {{{0, 1, 0}, 1, 2, 0}, {{0, 0, 1}, 2, 0, 1}, {{1, 0, 0}, 0, 1, 2}};
  for (const auto& c : cases) {
    for (size_t k = 0; k < 3; ++k) tab.Box_data[k].gailv = c.weights[k];
    tab.fixedodds = 1;
    tab.allodds = 1;  // no piece rows
    // At about one chance in two per box, 200 boxes practically rule out that the extra reward
    // never comes.
    tab.curboxnum = 200;
    engine::Random::InitState(3);
    tab.openallfun(nullptr);
    EXPECT_GT(tab.getfixnum[c.drawn], 0);
    EXPECT_GT(tab.getfixnum[c.brought], 0);
    EXPECT_EQ(tab.getfixnum[c.absent], 0);
    // Not even the ninth box gives a certain piece while the two odds are equal.
    EXPECT_TRUE(tab.piecelist.empty());
    tab.openboxui->SetFalseObj();
  }
}

TEST_F(BoxesTest, TheRevealLaysOutItsRowsAndFliesThemInOneByOne) {
  BoxUI& tab = OpenTab();
  OpenBoxUI& reveal = *tab.openboxui;
  // Three fixed rewards and five pieces: seven in the first row, the eighth below.
  tab.getfixnum = {3, 400, 5};
  tab.piecelist.clear();
  for (size_t j = 0; j < 5; ++j) tab.piecelist.push_back(tab.Box_data[3 + j]);
  // Piece 0 a second time: the six entries must merge into five items, with the first showing a 2.
  tab.piecelist.push_back(tab.Box_data[3]);
  tab.ShowReward();
  // Items 0 to 2 are the fixed rewards and item 3 + j is piece j.
  ASSERT_EQ(reveal.showitemlist, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (size_t i = 0; i < 7; ++i) {
    const engine::Vector3 at = reveal.itemwi[i]->transform()->localPosition();
    // Columns are 70 apart, from -200 to 6 * 70 - 200 = 220. The eighth item wraps to column 0, 68
    // lower.
    EXPECT_EQ(at.x, static_cast<float>(i) * 70.0f - 200.0f);
    EXPECT_EQ(at.y, 34.0f);
  }
  EXPECT_EQ(reveal.itemwi[7]->transform()->localPosition(), engine::Vector3(-200.0f, -34.0f, 0.0f));
  EXPECT_EQ(tab.boxbg->height, 144.0f);
  EXPECT_EQ(tab.fixlabel[1]->text, "400");
  EXPECT_EQ(tab.pieceitem[0]->piecenumlabel->text, "2");
  EXPECT_EQ(tab.pieceitem[1]->pieceflag->spriteName, "GY_SP_1");

  reveal.enable();
  EXPECT_EQ(Back().curstate, S::openboxui);
  Frames(6);
  PressBack();  // the back key does nothing here
  EXPECT_EQ(Back().curstate, S::openboxui);
  Frames(80);  // the box opens in 1.25 s
  // Still set after the box has gone, because the items are now flying in.
  EXPECT_TRUE(reveal.animaflag);
  EXPECT_FALSE(reveal.boxobj->activeSelf());
  EXPECT_EQ(reveal.GetRewardwi->alpha(), 1.0f);
  Frames(60 * 3);
  EXPECT_FALSE(reveal.animaflag);
  for (size_t m = 0; m < 8; ++m) EXPECT_EQ(reveal.itemwi[m]->alpha(), 1.0f) << m;
  // Item 8 would be piece 5, which was not drawn, so it stays invisible.
  EXPECT_EQ(reveal.itemwi[8]->alpha(), 0.0f);
  EXPECT_EQ(reveal.itemwi[7]->transform()->localPosition(), engine::Vector3(-200.0f, -34.0f, 0.0f));
  EXPECT_EQ(reveal.backflag->alpha(), 1.0f);
  Tap(reveal.backbgbtn->gameObject());
  EXPECT_FALSE(reveal.uiobj->activeSelf());
  EXPECT_EQ(Back().curstate, S::rewardui);
}

TEST_F(BoxesTest, ATapDuringTheOpeningClosesTheRevealWithTheRewardsStored) {
  BoxUI& tab = OpenTab();
  engine::Random::InitState(1);
  MenuPlayerprefs::instance->savebox(3);
  tab.enable();
  tab.openallfun(nullptr);
  // Read after the draw, when the rewards are already stored; the early tap must neither lose them
  // nor add them again.
  const int diamonds = PrefsKeys::Get(PrefsKeys::diamond);
  // A third of a second, well inside the 1.25 s opening.
  Frames(20);
  ASSERT_TRUE(tab.openboxui->boxobj->activeSelf());
  Tap(tab.openboxui->backbgbtn->gameObject());
  EXPECT_EQ(Back().curstate, S::rewardui);
  EXPECT_FALSE(tab.openboxui->uiobj->activeSelf());
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::haveboxnum), 0);
  // No box left: nothing opens, a hint says why.
  tab.openallfun(nullptr);
  EXPECT_EQ(Back().curstate, S::hitinfoui);
  EXPECT_EQ(Hub().hitinfoui->hitinfolabel->text, "Please buy one box.");
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::diamond), diamonds);
}

TEST_F(BoxesTest, TheContentsShowEveryPieceAndEachOpensThePiecePopUp) {
  BoxUI& tab = OpenTab();
  Tap(tab.helpbtn->gameObject());
  ASSERT_EQ(Back().curstate, S::boxinfo);
  boxinfoUI& info = *Hub().boxinfoui;
  Frames(30);
  const MenuDataController& store = *MenuDataController::instance;
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(info.pieceitem[k]->pieceflag->spriteName, "GY_SP_" + std::to_string(k));
    // The frame sprite alternates: even pieces use the name ending in Z, odd ones the name ending
    // in S.
    EXPECT_EQ(info.pieceitem[k]->piecekuang->spriteName, k % 2 ? "JS_jiangLi_S" : "JS_jiangLi_Z");
  }
  Tap(info.pieceitem[3]->gameObject());
  ASSERT_EQ(Back().curstate, S::showpieceui);
  ShowPieceUI& piece = *Hub().showpieceui;
  EXPECT_EQ(piece.pieceflag->spriteName, "GY_SP_3");
  EXPECT_EQ(piece.infolabel->text, "One piece is used to unlock \"" + store.piecedata[3].description + "\"");
  Frames(30);
  Tap(piece.closebtn->gameObject());
  // Gives the closing clip time to finish before the state underneath is checked.
  Frames(30);
  EXPECT_EQ(Back().curstate, S::boxinfo);
  PressBack();
  EXPECT_EQ(Back().curstate, S::rewardui);
  EXPECT_FALSE(info.IsShown());
}

}  // namespace
