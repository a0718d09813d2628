#pragma once

#include <vector>

#include "foundation/LevelRecords.h"
#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
class Label;
}  // namespace engine

// The star-box reward pop-up: the coins, diamonds and boxes of an island's box, added to the
// player's store when claimed.
class GetRewards : public MenuPopup {
 public:
  engine::Ref<engine::EventListener> claimbtn;
  engine::Ref<engine::GameObject> objui;
  // Coins, diamonds, boxes.
  std::vector<engine::Ref<engine::GameObject>> itemobjs;
  std::vector<engine::Ref<engine::Label>> rewardlabels;
  LevelBox curlevelbox;
  bool is_one = true;

  void Start() override;
  // Opens for island rewardid's first box (isone) or second box.
  void enable(int rewardid, bool isone);
  // The banner hidden, then closed as every pop-up closes.
  void disable() override;
  void OnClickclaimBtn(engine::GameObject* clicked);
  void save_info();

  static engine::GameObject* Build();
};
