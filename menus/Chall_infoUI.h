#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/RewardRecords.h"
#include "menus/MenuPanel.h"

namespace engine {
class Animation;
class Label;
}  // namespace engine

class Piece_item;

// A challenge mode's help ("UI/menuui/chall_infoUI"): its name, its rules and up to three of
// the pieces it can drop.
class Chall_infoUI : public MenuPanel {
 public:
  engine::Ref<engine::GameObject> closebtn;
  engine::Ref<engine::Animation> scaleanima;
  engine::Ref<engine::Label> name_label;
  engine::Ref<engine::Label> info_label;
  std::array<engine::Ref<Piece_item>, 3> pieceitem;
  std::array<engine::Ref<engine::GameObject>, 3> pieceobj;
  engine::Ref<engine::GameObject> objui;
  std::vector<PieceData> getpiecelist;
  std::array<std::string, 4> infocontent;
  bool isshow = false;

  void Start() override;

  // Opens the help of mode challindex (6..9).
  void enable(int challindex);
  // Closes and pops the back stack.
  void disable();
  void OnClickcloseBtn(engine::GameObject* clicked);

  // The pop-up's template.
  static engine::GameObject* Build();
};
