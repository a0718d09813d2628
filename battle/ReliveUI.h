#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

// The revive offer after the player's death in a campaign level: 5 diamonds to fly on, or the
// battle ends as lost. The battle stands still while it shows.
class ReliveUI : public engine::Behaviour {
 public:
  static constexpr int price = 5;

  engine::Ref<engine::GameObject> optionobj;
  engine::Ref<engine::EventListener> yesbtn;
  engine::Ref<engine::EventListener> nobtn;
  bool isshow = false;
  engine::Ref<engine::Label> ownlabel;
  engine::Ref<engine::Widget> hintwi;

  void Start() override;
  void enable();
  void OnClickyesBtn(engine::GameObject* btn);
  void OnClicknoBtn(engine::GameObject* btn);
  void disable();

  // Builds the offer, hidden, under the UI root.
  static ReliveUI* Build(engine::Transform* uiroot);
};
