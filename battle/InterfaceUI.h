#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Widget.h"

// The first battle's two-page controls introduction: it stops the game time while shown; the
// close button turns to page 2, then closes.
class InterfaceUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Widget> contain1;
  engine::Ref<engine::Widget> contain2;

  void Start() override;

  void enable();
  void init_ui_info();
  void OnClickcloseBtn(engine::GameObject* btn);
  void disable();
};
