#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/ExpRanks.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/GarageUI.h"
#include "menus/JikuCamera.h"
#include "menus/hitinfoUI.h"
#include "menus/MainUI.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::kFrame;
using menutest::MenuTest;

int ExpForRank(int level) {
  int exp = 0;
  for (int k = 0; k < level - 1; ++k) exp += ExpRanks::playerExp[static_cast<size_t>(k)];
  return exp;
}

// The menu open on the hangar, past the loading of the hangar object.
class Hangar : public MenuTest {
 protected:
  void Open() {
    Enter(0);
    Frames(60);
    Hub().mainui->OnClickstoreBtn(nullptr);
    ASSERT_EQ(Back().curstate, S::garageui);
  }
  GarageUI& G() { return *Hub().garageui; }
  bool DialogShown() { return G().confirmwi->alpha() > 0.0f; }
};

// Fighter 1 costs 3500 coins (rank 3), fighter 4 250 diamonds (rank 7), fighter 2 ten pieces
// of piece 0 (rank 5).
TEST_F(Hangar, BuyingWithEachCurrency) {
  const struct {
    int fighter, rank;
    int coins, diamonds, pieces;
    bool bought;
    S after;  // the state once the dialog answered
  } cases[] = {
      {1, 3, 3500, 0, 0, true, S::garageui}, {1, 3, 3499, 0, 0, false, S::chargeui},
      {4, 7, 0, 250, 0, true, S::garageui},  {4, 7, 0, 249, 0, false, S::chargeui},
      {2, 5, 0, 0, 10, true, S::garageui},   {2, 5, 0, 0, 9, false, S::getpiece},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fighter) + (c.bought ? " enough" : " short"));
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::menufirst, 0);
    PrefsKeys::Set(PrefsKeys::exp, ExpForRank(c.rank));
    PrefsKeys::Set(PrefsKeys::coin, c.coins);
    PrefsKeys::Set(PrefsKeys::diamond, c.diamonds);
    PrefsKeys::Set(PrefsKeys::piecenum, 0, c.pieces);
    Open();
    G().clickplaneitem(c.fighter);
    EXPECT_EQ(G().buybtnflag->spriteName, "JS_anNiu");
    EXPECT_GT(G().buywi->alpha(), 0.0f);
    EXPECT_EQ(G().upgradewi->alpha(), 0.0f);
    G().OnClickBuyBtn(nullptr);
    ASSERT_EQ(Back().curstate, S::confirm_buyplane);
    EXPECT_TRUE(DialogShown());
    G().OnClickBuyOKbtn(nullptr);
    EXPECT_EQ(Back().curstate, c.after);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::planelock, c.fighter), c.bought ? 0 : 1);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::startplane), c.bought ? c.fighter : 0);
    const int left = c.bought ? 0 : (c.coins ? c.coins : c.diamonds ? c.diamonds : c.pieces);
    EXPECT_EQ(PrefsKeys::Get(PrefsKeys::coin) + PrefsKeys::Get(PrefsKeys::diamond) +
                  PrefsKeys::Get(PrefsKeys::piecenum, 0),
              left);
    G().OnClickBuyOKbtn(nullptr);  // a second answer spends nothing
    EXPECT_EQ(Back().curstate, c.after);
    if (c.bought) {
      EXPECT_EQ(G().buywi->alpha(), 0.0f);
      EXPECT_GT(G().upgradewi->alpha(), 0.0f);
      EXPECT_FALSE(G().planelock[static_cast<size_t>(c.fighter)]->gameObject()->activeSelf());
      // Back on the main menu the carousel shows the new fighter.
      PressBack();
      EXPECT_EQ(Back().curstate, S::mainui);
      EXPECT_EQ(Hub().mainui->CurPlane, c.fighter);
    } else {
      // Closing the screen that replaced the dialog returns to the hangar.
      Back().BackFun();
      EXPECT_EQ(Back().curstate, S::garageui);
    }
  }
}

TEST_F(Hangar, TheRankRequirementGatesTheDialog) {
  PrefsKeys::Set(PrefsKeys::coin, 100000);
  PrefsKeys::Set(PrefsKeys::exp, ExpForRank(2));
  Open();
  G().clickplaneitem(1);  // needs rank 3
  EXPECT_EQ(G().buybtnflag->spriteName, "JS_anNiuHui");
  EXPECT_TRUE(G().lockflag->activeSelf());
  EXPECT_EQ(G().needrankflag->spriteName, "3." + ExpRanks::rankname[2]);
  G().OnClickBuyBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::hitinfoui);
  EXPECT_EQ(Hub().hitinfoui->hitinfolabel->text, "\"" + ExpRanks::rankname[2] + "\" rank required.");
  EXPECT_FALSE(DialogShown());
  Frames(150);
  EXPECT_EQ(Back().curstate, S::garageui);
  // The first fighter asks for no rank: its badge is the first rank's.
  G().clickplaneitem(0);
  EXPECT_EQ(G().needrankflag->spriteName, "1." + ExpRanks::rankname[0]);
  EXPECT_GT(G().upgradewi->alpha(), 0.0f);
  EXPECT_EQ(G().valuelabel[1]->text, "576");
}

TEST_F(Hangar, TheDialogClosesOnceByButtonAndBackKey) {
  PrefsKeys::Set(PrefsKeys::exp, ExpForRank(3));
  Open();
  G().clickplaneitem(1);
  G().OnClickBuyBtn(nullptr);
  G().OnClickclosebtn(nullptr);
  PressBack();  // during the closing clip
  EXPECT_EQ(Back().curstate, S::garageui);
  Frames(30);  // the clip's end pops nothing more
  EXPECT_EQ(Back().curstate, S::garageui);
  EXPECT_EQ(Stack(), (std::vector<S>{S::selectage, S::mainui}));
  G().OnClickBuyBtn(nullptr);
  G().OnClickclosebtn(nullptr);
  Frames(30);
  EXPECT_EQ(Back().curstate, S::garageui);
  EXPECT_FALSE(DialogShown());
}

TEST_F(Hangar, SelectionListAndScrolling) {
  Open();
  EXPECT_EQ(G().curselect, 0);
  EXPECT_FLOAT_EQ(G().planescroll->value(), 0.0f);
  EXPECT_EQ(G().selecttra->parent(), G().planebtn[0]->transform());
  ASSERT_NE(G().planeobj, nullptr);
  engine::GameObject* model = G().planeobj.get();
  G().OnClickPlaneBtn(G().planebtn[0]->gameObject());  // already selected: nothing
  EXPECT_EQ(G().planeobj.get(), model);
  G().OnClickPlaneBtn(G().planebtn[9]->gameObject());
  EXPECT_EQ(G().curselect, 9);
  EXPECT_EQ(G().planeobj->name, "garage_F35(Clone)");
  EXPECT_EQ(G().planenamelabel->text, "Tidewing");
  // The list arrows: a back press at 0.1 runs to 0 in 0.25 s.
  G().planescroll->SetValue(0.1f);
  G().OnClicklastBtn(nullptr);
  EXPECT_TRUE(G().scrollmoveflag);
  EXPECT_FLOAT_EQ(G().intaltime, 0.25f);
  Frames(20);
  EXPECT_FALSE(G().scrollmoveflag);
  EXPECT_FLOAT_EQ(G().planescroll->value(), 0.0f);
  EXPECT_EQ(G().lastwi->alpha(), 0.0f);
  G().OnClicklastBtn(nullptr);  // at the start: nothing
  EXPECT_FALSE(G().scrollmoveflag);
  // Leaving by the back step forgets the selection; the next visit opens on the main menu's fighter.
  PressBack();
  EXPECT_EQ(G().curselect, -1);
  EXPECT_FALSE(G().IsShown());
  Frames(1);
  EXPECT_EQ(G().planeobj, nullptr);
  Hub().mainui->OnClickstoreBtn(nullptr);
  EXPECT_EQ(G().curselect, 0);
  Hub().garageui->disable(1);
  Hub().garageui->enable(9);
  EXPECT_FLOAT_EQ(G().planescroll->value(), 1.0f);
}

TEST_F(Hangar, DraggingTheModelOpensTheOrbitView) {
  Open();
  ASSERT_NE(Hub().jikucam, nullptr);
  JikuCamera& cam = *Hub().jikucam;
  G().OnDragshowarea(nullptr, engine::Vector2(2.0f, 1.0f));  // too short
  EXPECT_EQ(Back().curstate, S::garageui);
  G().OnDragshowarea(nullptr, engine::Vector2(30.0f, 0.0f));
  EXPECT_EQ(Back().curstate, S::showplaneui);
  G().OnDragshowarea(nullptr, engine::Vector2(30.0f, 0.0f));  // already in the view
  EXPECT_EQ(Stack(), (std::vector<S>{S::selectage, S::mainui, S::garageui}));
  EXPECT_TRUE(cam.lockCamera);
  Frames(40);  // the clip moves the camera in, then the orbit is free
  EXPECT_FALSE(cam.lockCamera);
  Frames(20);
  EXPECT_GT(G().backshowbtn->GetComponent<engine::Sprite>()->alpha(), 0.9f);
  PressBack();
  EXPECT_EQ(Back().curstate, S::garageui);
  EXPECT_TRUE(cam.lockCamera);
  EXPECT_LT(cam.lerpPercent, 0.1f);  // the pitch eases back
}

}  // namespace
