#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/RewardRecords.h"

// The pop-up that shows one blueprint and what it unlocks.
class ShowPieceUI : public engine::Behaviour {
 public:
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Label> namelabel;
  engine::Ref<engine::Label> infolabel;
  engine::Ref<engine::Sprite> pieceflag;
  engine::Ref<engine::Animation> scaleanima;
  engine::Ref<engine::GameObject> objui;
  bool isshow = false;
  engine::Ref<engine::Sprite> piecekuang;
  // Open and not yet closed: the close pops the state once.
  bool isopen = false;

  void Start() override;
  void enable(const PieceData& pd);
  void OnClickcloseBtn(engine::GameObject* btn);
  // Closes at once (also the back key); acts once per opening.
  void disable();

  // The name label of blueprint kind `type`; null outside 0..5.
  static const char* KindName(int type);
  static ShowPieceUI* Build(engine::Transform* uiroot);
};
