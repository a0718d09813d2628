#pragma once

#include <array>

#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
class ScrollBar;
class Sprite;
}  // namespace engine

// The military-rank pop-up ("UI/menuui/JunxianUI"): the current rank's badge and name, the
// experience bar, and the 19 ranks with the current one marked. The root is `uiobj`.
class JunxianUI : public MenuPopup {
 public:
  engine::Ref<engine::EventListener> closebtn;
  // The experience bar (its fill).
  engine::Ref<engine::Sprite> expslider;
  engine::Ref<engine::Sprite> currankflag;
  engine::Ref<engine::Label> name_label;
  engine::Ref<engine::Label> exp_label;
  std::array<engine::Ref<engine::GameObject>, 19> selectflag;
  // The rank list's scroll bar.
  engine::Ref<engine::ScrollBar> infoslider;

  void Start() override;
  void enable();
  void initinfo();
  void OnClickcloseBtn(engine::GameObject* clicked);

  // The panel's template.
  static engine::GameObject* Build();
};
