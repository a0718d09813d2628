#pragma once

#include "engine/core/Object.h"
#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

// Pays a completed rewarded video: 1 diamond while the day's diamond-ad allowance lasts, else
// 100 coins. Its claim button is the only way out.
class ADrewards : public MenuPopup {
 public:
  engine::Ref<engine::EventListener> claimbtn;
  bool isDiamondFlag = false;
  engine::Ref<engine::Sprite> flagsp;
  engine::Ref<engine::Label> getnumlabel;

  void Start() override;
  void enable();
  void OnClickclaimBtn(engine::GameObject* btn);
  void save_info();
  void disable() override;

  // The pop-up, hidden, under parent.
  static ADrewards* Build(engine::Transform* parent);
};
