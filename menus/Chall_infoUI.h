#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/RewardRecords.h"
#include "menus/MenuPopup.h"

namespace engine {
class Label;
}  // namespace engine

class Piece_item;

// A challenge mode's help ("UI/menuui/chall_infoUI"): its name, its rules and up to three of
// the pieces it can drop; the banner ad shows while it is open.
class Chall_infoUI : public MenuPopup {
 public:
  engine::Ref<engine::GameObject> closebtn;
  engine::Ref<engine::Label> name_label;
  engine::Ref<engine::Label> info_label;
  std::array<engine::Ref<Piece_item>, 3> pieceitem;
  std::array<engine::Ref<engine::GameObject>, 3> pieceobj;
  engine::Ref<engine::GameObject> objui;
  std::vector<PieceData> getpiecelist;
  std::array<std::string, 4> infocontent;

  void Start() override;

  // Opens the help of mode challindex (6..9).
  void enable(int challindex);
  void OnClickcloseBtn(engine::GameObject* clicked);

  // The pop-up's template.
  static engine::GameObject* Build();
};
