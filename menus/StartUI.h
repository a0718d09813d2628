#pragma once

#include <vector>

#include "foundation/LevelRecords.h"
#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
class Label;
}  // namespace engine

// The level start pop-up ("UI/menuui/StartUI"): the level's star conditions, the stars won, its
// energy cost, rewards and piece drops; its start button spends the energy and starts the battle.
class Piece_item;

class StartUI : public MenuPanel {
 public:
  engine::Ref<engine::Label> titlename;
  std::vector<engine::Ref<engine::GameObject>> bigstar;
  std::vector<engine::Ref<engine::GameObject>> smallstar;
  std::vector<engine::Ref<engine::Label>> starinfo;
  engine::Ref<engine::EventListener> startbtn;
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Label> energylabel;
  engine::Ref<engine::Label> explabel;
  engine::Ref<engine::Label> moneylabel;
  std::vector<engine::Ref<engine::GameObject>> getobj;
  std::vector<engine::Ref<Piece_item>> getpieceitem;
  level_info curlevelinfo;
  int levelnum = 0;
  int islevelfirst = 0;

  void Start() override;
  void enable(int curlv);
  void disable();
  void init_ui_info(int num);
  // Spends the level's energy and starts the battle, or opens the energy exchange when short.
  void OnClickstartBtn(engine::GameObject* clicked);

  static engine::GameObject* Build();
};
