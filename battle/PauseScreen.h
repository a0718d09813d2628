#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"

// Common part of the battle's pause screens: the screen object, shown between enable and
// disable, and the continue button.
class PauseScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pauseobj;
  engine::Ref<engine::EventListener> continuebtn;
  engine::Ref<engine::EventListener> settingbtn;

  // Fills the contents and shows the screen.
  virtual void enable();
  virtual void disable();

 protected:
  virtual void init_ui_info() {}
  // The screen's closing operation of GameUIController.
  virtual void Resume() = 0;
  void OnClickcontinueBtn(engine::GameObject* btn);
  // The settings pop-up in the screen's place; the game time stays stopped.
  void OnClicksetBtn(engine::GameObject* btn);
  // The click sound, only for a real button.
  static void ClickSound(engine::GameObject* btn);
  engine::GameObject* Screen();
};

// The challenge screens: a quit button that ends the battle and opens the mode's result at once.
class ChallengePause : public PauseScreen {
 public:
  // The challenge screens ask for the banner at every opening.
  void enable() override;
  engine::Ref<engine::EventListener> quitbtn;

  void Start() override;
  void OnClickquitBtn(engine::GameObject* btn);

 protected:
  // The mode's result opener of GameUIController.
  virtual void OpenResult() = 0;
};
