/*
 * Drives the main menu through simulated frames and direct button calls, then reads back its
 * widgets, the stored values and the plane flown by the showcase. The fixture stores which
 * fighters are owned before it enters scene 0, and tests that need other values store them and
 * enter the scene again. The carousel tests follow one selection through the list, the dots, the
 * arrows, the showcase and the stored start plane. The remaining tests check dot spacing, star
 * sprites and the rank badge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "foundation/ExpRanks.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "menus/MainUI.h"
#include "menus/ShowController.h"
#include "menus/ShowTime.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;
using menutest::MenuTest;

// The name of the show plane flying now.
std::string Flying() {
  // The showcase has no instance while it is off, as over the campaign map, so both pointers are
  // checked and an empty name stands for nothing flying.
  ShowController* show = ShowController::instance;
  return show && show->curshowtime ? show->curshowtime->gameObject()->name : std::string();
}

// Fighters 0, 2 and 5 owned, fighter 2 the start plane.
class MainMenu : public MenuTest {
 protected:
  // The base set-up has to run first because it wipes the settings store. A planelock of 0 means
  // owned; fighter 0 is owned without a write. The values must be stored before Enter(0) builds
  // the menu.
  void SetUp() override {
    MenuTest::SetUp();
    PrefsKeys::Set(PrefsKeys::planelock, 2, 0);
    PrefsKeys::Set(PrefsKeys::planelock, 5, 0);
    PrefsKeys::Set(PrefsKeys::startplane, 2);
    Enter(0);
    Frames(3);
  }
  MainUI& Main() { return *Hub().mainui; }
};

TEST_F(MainMenu, TheCarouselRunsOverTheOwnedFightersAndTheShowcaseFliesTheOneShown) {
  ASSERT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Main().Planelist, (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(Main().CurPlane, 2);
  // CurIndex is the position in Planelist while CurPlane is the fighter's number: fighter 2 stands
  // at index 1 of {0, 2, 5}.
  EXPECT_EQ(Main().CurIndex, 1);
  EXPECT_EQ(Main().planenamelabel->text, "Tern");
  EXPECT_EQ(Main().planelevellabel->text, "2");
  EXPECT_EQ(Flying(), "show_SU34(Clone)");
  // Three dots at -24, 0, 24; the marker on the middle one; the rest hidden.
  for (int k = 0; k < 3; ++k)
    EXPECT_FLOAT_EQ(Main().points[k]->transform()->localPosition().x, -24.0f + 24.0f * k);
  EXPECT_FALSE(Main().points[3]->gameObject()->activeSelf());
  EXPECT_EQ(Main().selectpoint->parent(), Main().points[1]->transform());
  EXPECT_TRUE(Main().lastsp->gameObject()->activeSelf());

  Main().OnClicknextBtn(nullptr);
  EXPECT_EQ(Main().CurPlane, 5);
  Main().OnClicknextBtn(nullptr);  // within the second: ignored
  EXPECT_EQ(Main().CurPlane, 5);
  // 61 frames of 1/60 s are just over a second, so the next press is accepted again.
  Frames(61);
  Main().OnClicknextBtn(nullptr);  // wraps round
  EXPECT_EQ(Main().CurPlane, 0);
  EXPECT_EQ(Main().selectpoint->parent(), Main().points[0]->transform());
  EXPECT_EQ(Flying(), "show_F4(Clone)");
  Frames(61);
  // Stepping back from index 0 wraps to the last owned fighter, 5.
  Main().OnClicklastBtn(nullptr);
  EXPECT_EQ(Main().CurPlane, 5);

  // Pop-ups over the main menu store nothing yet; leaving it does.
  Main().OnClickjunxianBtn(nullptr);
  // The carousel already shows fighter 5, but the store still holds the 2 written by the set-up.
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::startplane), 2);
  PressBack();
  ASSERT_EQ(Back().curstate, S::mainui);
  Main().OnClickbattleBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::battleui);
  EXPECT_EQ(PrefsKeys::Get(PrefsKeys::startplane), 5);
  EXPECT_EQ(GlobalInf::CurPlayerAtt.planeindex, 5);
  EXPECT_GT(GlobalInf::CurPlayerAtt.curheal.maxhp, 0);
  EXPECT_EQ(ShowController::instance, nullptr);  // the showcase is off over the campaign map
  // Back on the main menu the carousel opens on the stored fighter, the showcase flying it.
  PressBack();
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Main().CurPlane, 5);
  EXPECT_EQ(Flying(), "show_F15(Clone)");
}

TEST_F(MainMenu, OneOwnedFighterHidesTheArrows) {
  // Locks the two extra fighters again and moves the start plane to 0, since fighter 2 is no
  // longer owned. The second Enter(0) is needed because the set-up already opened a menu with
  // three fighters.
  PrefsKeys::Set(PrefsKeys::planelock, 2, 1);
  PrefsKeys::Set(PrefsKeys::planelock, 5, 1);
  PrefsKeys::Set(PrefsKeys::startplane, 0);
  Enter(0);
  Frames(3);
  EXPECT_EQ(Main().Planelist, (std::vector<int>{0}));
  EXPECT_FALSE(Main().lastsp->gameObject()->activeSelf());
  EXPECT_FALSE(Main().nextsp->gameObject()->activeSelf());
  // The handler is called directly, so the hidden arrow does not stop it; the carousel has to stay
  // on its only fighter.
  Main().OnClicknextBtn(nullptr);
  EXPECT_EQ(Main().CurPlane, 0);
  EXPECT_FLOAT_EQ(Main().points[0]->transform()->localPosition().x, 0.0f);
}

TEST(MainMenuRules, DotRowsAreCentred) {
  EXPECT_EQ((std::vector<float>{MainUI::DotX(0, 3), MainUI::DotX(1, 3), MainUI::DotX(2, 3)}),
            (std::vector<float>{-24.0f, 0.0f, 24.0f}));
  // Dots stand 24 units apart around 0, so an even count leaves the middle empty: for four, the
  // first is at 24 * (0 - 1.5) = -36.
  EXPECT_EQ(
      (std::vector<float>{MainUI::DotX(0, 4), MainUI::DotX(1, 4), MainUI::DotX(2, 4), MainUI::DotX(3, 4)}),
      (std::vector<float>{-36.0f, -12.0f, 12.0f, 36.0f}));
}

TEST_F(MainMenu, StarsShowFullAndHalfStars) {
  const struct {
    float rating;
    std::vector<std::string> shown;  // sprite per star, "" when hidden
  } cases[] = {
      {4.0f, {"JS_xing2", "JS_xing2", "JS_xing2", "JS_xing2", ""}},
      {3.5f, {"JS_xing2", "JS_xing2", "JS_xing2", "JS_banXing", ""}},
      {0.5f, {"JS_banXing", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rating);
    // The same five sprites serve each case, so going from 3.5 to 0.5 also proves that stars shown
    // earlier are hidden again.
    MainUI::ShowStars(Main().forstars, c.rating);
    for (size_t i = 0; i < 5; ++i) {
      engine::Sprite* star = Main().forstars[i].get();
      EXPECT_EQ(star->gameObject()->activeSelf() ? star->spriteName : std::string(), c.shown[i]);
    }
  }
}

TEST_F(MainMenu, TheRankBadgeBySize) {
  const struct {
    int level;
    float w, h;
  } cases[] = {{14, 40, 44}, {15, 56, 48}, {19, 56, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    int exp = 0;
    // Sums the experience of the ranks below the wanted one: rank 14 adds entries 0 to 12, which
    // is the least total that reaches it.
    for (int k = 0; k < c.level - 1; ++k) exp += ExpRanks::playerExp[static_cast<size_t>(k)];
    PrefsKeys::Set(PrefsKeys::exp, exp);
    Enter(0);
    Frames(3);
    EXPECT_EQ(Main().curexpdata.level, c.level);
    EXPECT_EQ(Main().currankflag->spriteName, std::to_string(c.level) + "." + Main().curexpdata.name);
    // The badge size changes between ranks 14 and 15, so the cases take both sides of that step
    // and a higher rank.
    EXPECT_FLOAT_EQ(Main().currankflag->width, c.w);
    EXPECT_FLOAT_EQ(Main().currankflag->height, c.h);
    EXPECT_EQ(Main().currankname->text, Main().curexpdata.name);
  }
}

}  // namespace
