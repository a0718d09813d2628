#pragma once

#include <array>

#include "engine/core/Object.h"
#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
class GameObject;
class Transform;
}  // namespace engine

class DailyBonusItem;

// The seven-day login bonus pop-up. The claimable day and the claimed days come from the
// platform facade; the first cycle pays its own table.
class DailyBonusUI : public MenuPopup {
 public:
  // Index = day - 1.
  std::array<engine::Ref<DailyBonusItem>, 7> bonusitems;
  // Today's claimable day index (-1 none).
  int daycount = -1;
  // The day index up to which days show as claimed.
  int alreadgetcount = -1;
  engine::Ref<engine::EventListener> closebtn;

  void Start() override;
  void enable();
  void init_ui_info();
  void OnClickcloseBtn(engine::GameObject* btn);
  // Closes at once (also the back key) and pops the back stack.
  void disable() override;

  // The pop-up, hidden, under parent.
  static DailyBonusUI* Build(engine::Transform* parent);
};
