#pragma once

#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
}  // namespace engine

// The credits pop-up, opened from the settings pop-up; closing it reopens the settings. The
// root is `uiobj`.
class CreditsUI : public MenuPanel {
 public:
  engine::Ref<engine::EventListener> closebtn;
  bool isshow = false;

  void Start() override;
  void enable();
  // Only while shown: hides it, pops the back stack and reopens the settings pop-up.
  void disable();
  void OnClickcloseBtn(engine::GameObject* clicked);

  static CreditsUI* Build(engine::Transform* parent);
};
