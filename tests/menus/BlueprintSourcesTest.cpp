#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/MenuDataController.h"
#include "foundation/PrefsKeys.h"
#include "menus/BlueprintSourcesUI.h"
#include "menus/GotoItem.h"
#include "tests/menus/MenuFixture.h"

namespace {

using S = MenuUIState;

class BlueprintSourcesTest : public menutest::MenuTest {
 protected:
  // The where-to-get pop-up of piece `id` over the main menu, its opening clip played.
  GetPieceUI& Open(int id) {
    if (!MenuUIController::instance) {
      Enter(0);
      Frames(6);
    }
    Hub().enable_getpieceui(MenuDataController::instance->piecedata[static_cast<size_t>(id)]);
    Frames(30);
    return *Hub().getpieceui;
  }
  static std::vector<std::string> Rows(const GetPieceUI& ui) {
    std::vector<std::string> rows;
    for (const auto& row : ui.havelist) {
      std::string r = row->infolabel->text;
      if (row->lockflag->gameObject()->activeSelf()) r += " [locked]";
      if (row->levelflag->gameObject()->activeSelf()) r += " " + row->levelflag->spriteName;
      rows.push_back(r);
    }
    return rows;
  }
};

TEST_F(BlueprintSourcesTest, TheRowsListLevelsBoxesAndModesWithTheirLocks) {
  PrefsKeys::Set(PrefsKeys::curlevel, 40);
  GetPieceUI& ui = Open(3);
  EXPECT_EQ(Back().curstate, S::getpiece);
  EXPECT_EQ(ui.pieceflag->spriteName, "GY_SP_3");
  // Level 7-6 is the island's last, marked by its kind; the furthest level is 40.
  EXPECT_EQ(MenuDataController::instance->levelinfo[41].levelflag, 1);
  const std::vector<std::string> expected = {
      "level 7-1",           "level 7-2",       "level 7-3",
      "level 7-4",           "level 7-5",       "level 7-6 [locked] ZY_biaoZhiFeiJi",
      "open box CJ_xiangZi", "Defend The Base",
  };
  EXPECT_EQ(Rows(ui), expected);
  for (size_t i = 0; i < ui.havelist.size(); ++i) {
    EXPECT_EQ(ui.havelist[i]->gameObject()->name, "item" + std::to_string(i));
    EXPECT_EQ(ui.havelist[i]->transform()->localPosition().y, -40.0f * static_cast<float>(i));
  }
  // A locked row ignores taps.
  ui.havelist[5]->OnClickgotoBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::getpiece);
  // The mode's row leads to its card.
  ui.havelist[7]->OnClickgotoBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::challengeui);
  EXPECT_FALSE(ui.IsShown());
}

TEST_F(BlueprintSourcesTest, RowsAreShortcutsAndAreReusedByTheNextPiece) {
  GetPieceUI& ui = Open(0);
  // Levels 1-1 .. 2-6 (only the first open), the boxes and team death match (open at level 6).
  std::vector<std::string> rows = Rows(ui);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0].substr(0, 9), "level 1-1");
  EXPECT_EQ(rows[1].find("[locked]"), 10u);
  EXPECT_EQ(rows[12], "open box CJ_xiangZi");
  EXPECT_EQ(rows[13], "Team Death Match [locked]");
  std::vector<engine::GameObject*> made;
  for (const auto& row : ui.havelist) made.push_back(row->gameObject());
  // The first row, tapped where it shows: the campaign map, the level's island and its start.
  Tap(ui.havelist[0]->gameObject());
  EXPECT_EQ(Back().curstate, S::startui);
  EXPECT_EQ(Stack().back(), S::levelui);
  EXPECT_EQ(Stack()[Stack().size() - 2], S::battleui);
  PressBack();
  PressBack();
  PressBack();
  ASSERT_EQ(Back().curstate, S::mainui);

  // A piece no level and no mode drops still lists the boxes; the rows beyond are removed.
  for (SurData& wave : MenuDataController::instance->surdata)
    if (wave.challdata.dropitem.dropid == 8) wave.challdata.dropitem.dropid = -1;
  GetPieceUI& again = Open(8);
  EXPECT_EQ(Rows(again), std::vector<std::string>{"open box CJ_xiangZi"});
  EXPECT_EQ(again.havelist[0]->gameObject(), made[0]);
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("item1"), nullptr);
  again.havelist[0]->OnClickgotoBtn(nullptr);
  EXPECT_EQ(Back().curstate, S::rewardui);
}

TEST_F(BlueprintSourcesTest, CloseAndBackPopOnce) {
  GetPieceUI& ui = Open(5);
  const std::vector<S> below = Stack();
  Tap(ui.closebtn->gameObject());
  EXPECT_FALSE(ui.isshow);
  PressBack();  // overtakes the closing clip
  Frames(30);
  EXPECT_EQ(Back().curstate, S::mainui);
  EXPECT_EQ(Stack().size(), below.size() - 1);
}

}  // namespace
