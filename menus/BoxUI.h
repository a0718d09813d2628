#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/RewardRecords.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
class TweenPosition;
class Widget;
}  // namespace engine

class OpenBoxUI;
class Piece_item;

// The box tab of the reward panel: buys 1, 5 or 10 boxes for diamonds and opens every owned
// box at once with a weighted draw of diamonds, coins, energy and pieces.
class BoxUI : public engine::Behaviour {
 public:
  // The reveal (its widgets below are the reveal's).
  engine::Ref<OpenBoxUI> openboxui;
  engine::Ref<engine::EventListener> buyonebtn;
  engine::Ref<engine::EventListener> buyfivebtn;
  engine::Ref<engine::EventListener> buytenbtn;
  engine::Ref<engine::EventListener> openallbtn;
  engine::Ref<engine::EventListener> helpbtn;
  // Boxes owned; the box fly-to effect lands on it.
  engine::Ref<engine::Label> shownumlabel;
  std::array<int, 3> spendnum{10, 45, 85};
  std::array<int, 3> getboxnum{1, 5, 10};
  int curboxnum = 0;
  int allopennum = 0;
  // Rows 0..2 diamonds, coins, energy; 3 + j piece j (id -1: out of the draw).
  std::vector<BoxData> Box_data;
  std::array<int32_t, 10> pieceflag{};
  std::array<engine::Ref<engine::Widget>, 3> fixitem;
  std::array<engine::Ref<engine::Label>, 3> fixlabel;
  std::array<engine::Ref<engine::Widget>, 10> pieceitemwi;
  std::array<engine::Ref<Piece_item>, 10> pieceitem;
  std::array<engine::Ref<engine::TweenPosition>, 13> itemanimas;
  engine::Ref<engine::Sprite> boxbg;
  int allodds = 0;
  int fixedodds = 0;
  std::array<int, 3> getfixnum{};
  // The drawn piece rows, one entry per piece.
  std::vector<BoxData> piecelist;
  int oddsran = 0;

  void Start() override;

  // The reward panel opened on, or switched to, the box tab.
  void enable();
  // Redraws the owned count (the box fly-to effect lands).
  void refershbox();
  void buyonefun(engine::GameObject* btn);
  void buyfivefun(engine::GameObject* btn);
  void buytenfun(engine::GameObject* btn);
  void openallfun(engine::GameObject* btn);
  void helpfun(engine::GameObject* btn);

  void initcalinfo();
  void saveGetreward();
  void ShowReward();

  // The tab's content under parent, with the reveal built beside it.
  static BoxUI* Build(engine::Transform* parent);

 private:
  void buybox(int k, engine::GameObject* btn);
  // One box: the fixed reward and perhaps a piece.
  void drawbox();
  // The piece row that roll d (0 .. allodds - fixedodds - 1) falls on; null when none.
  const BoxData* drawpiece(int d) const;
};
