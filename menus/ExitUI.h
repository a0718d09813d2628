#pragma once

#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
}  // namespace engine

// The quit pop-up with its medium-rectangle ad: its upper part asks, its lower part holds the
// buttons; yes quits the game.
// The root is `uiobj`.
class ExitUI : public MenuPanel {
 public:
  engine::Ref<engine::EventListener> yesbtn;
  // More games: bound to no button.
  engine::Ref<engine::EventListener> moregamebtn;
  engine::Ref<engine::EventListener> nobtn;
  engine::Ref<engine::Transform> uptra;
  engine::Ref<engine::Transform> downtra;

  void Start() override;
  void enable();
  // Closes and pops the back stack; a pop-up that is not open is left alone.
  void disable();
  // Places the two parts (apart when the small full-screen ad shows between them); no caller.
  void init_ui_info();
  void onclickYesBtn(engine::GameObject* clicked);
  void onclicknoBtn(engine::GameObject* clicked);
  // Bound to no button.
  void onclickmoregameBtn(engine::GameObject* clicked);
  // The small full-screen ad closed while the pop-up was open: nothing to do.
  void setclosepos() {}

  static ExitUI* Build(engine::Transform* parent);
};
