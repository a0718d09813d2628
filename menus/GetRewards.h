#pragma once

#include <vector>

#include "foundation/LevelRecords.h"
#include "menus/MenuPanel.h"

namespace engine {
class Animation;
class EventListener;
class Label;
}  // namespace engine

// The star-box reward pop-up: the coins, diamonds and boxes of an island's box, added to the
// player's store when claimed.
class GetRewards : public MenuPanel {
 public:
  engine::Ref<engine::EventListener> claimbtn;
  engine::Ref<engine::Animation> scaleanima;
  engine::Ref<engine::GameObject> objui;
  bool isshow = false;
  // Coins, diamonds, boxes.
  std::vector<engine::Ref<engine::GameObject>> itemobjs;
  std::vector<engine::Ref<engine::Label>> rewardlabels;
  LevelBox curlevelbox;
  bool is_one = true;

  void Start() override;
  // Opens for island rewardid's first box (isone) or second box.
  void enable(int rewardid, bool isone);
  void disable();
  void OnClickclaimBtn(engine::GameObject* clicked);
  void save_info();

  static engine::GameObject* Build();

 private:
  void playanima();
  void FrameScale(float scale);
};
