#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"

// The screen that ends a battle: the battle's title, whether it was won, and the way back to
// the menu. It shows no rewards.
class BattleEndUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::Label> titlelabel;
  engine::Ref<engine::Label> outcomelabel;
  engine::Ref<engine::EventListener> menubtn;
  bool isshow = false;

  void Start() override;

  // Shows the screen and logs the outcome.
  void enable(const std::string& title, bool won);
  // Back to the menu; acts once.
  void OnClickmenuBtn(engine::GameObject* btn);

  // Builds the screen, hidden, under the UI root.
  static BattleEndUI* Build(engine::Transform* uiroot);
};
