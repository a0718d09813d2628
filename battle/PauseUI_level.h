#pragma once

#include <array>

#include "battle/PauseScreen.h"
#include "engine/ui/Label.h"

// Campaign level pause: the level's title and its three star conditions; the main-menu button
// leaves the battle without a result.
class PauseUI_level : public PauseScreen {
 public:
  engine::Ref<engine::EventListener> mainbtn;
  std::array<engine::Ref<engine::Label>, 3> taskstarlabel;
  bool starflag = false;
  engine::Ref<engine::Label> titlename;

  void Start() override;
  void ClickContinueBtn(engine::GameObject* btn) { OnClickcontinueBtn(btn); }
  void ClickMainBtn(engine::GameObject* btn);
  void setBtn(engine::GameObject* btn) { OnClicksetBtn(btn); }
  // "Level " island "-" level, both from 1.
  static std::string Title(int curlevelnum);

 protected:
  void init_ui_info() override;
  void Resume() override;
  void starinfo();
};
