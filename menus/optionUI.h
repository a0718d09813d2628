#pragma once

#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
}  // namespace engine

// The settings pop-up of both scenes (each scene has its own): music, sound effects, inverted
// pitch and stick or tilt control. Every change is stored at once and takes effect at once; the
// pop-up returns through the state stack of the scene it is in (the battle's when
// MidLoading::loadlevel is 2). The root is `uiobj`.
class optionUI : public MenuPopup {
 public:
  engine::Ref<engine::EventListener> musicbtn;
  engine::Ref<engine::EventListener> sfxbtn;
  engine::Ref<engine::EventListener> invertybtn;
  engine::Ref<engine::EventListener> buttonctlbtn;
  engine::Ref<engine::EventListener> gravityctlbtn;
  engine::Ref<engine::EventListener> closebtn;
  // Switch knobs: local x -24 on, +24 off.
  engine::Ref<engine::Transform> musicselect;
  engine::Ref<engine::Transform> sfxselect;
  engine::Ref<engine::Transform> yselect;
  // Marks of the chosen control.
  engine::Ref<engine::GameObject> btnselect;
  engine::Ref<engine::GameObject> graselect;

  static constexpr float knobon = -24.0f;
  static constexpr float knoboff = 24.0f;

  void Start() override;

  // Draws and shows the pop-up: in the menu by the delayed opening, in the battle at once.
  void enable();
  // Hides it and pops the state stack of the scene it is in.
  void disable() override;
  void initinfo();

  void OnClickmusicBtn(engine::GameObject* clicked);
  void OnClicksfxBtn(engine::GameObject* clicked);
  void OnClickyBtn(engine::GameObject* clicked);
  void OnClickbuttonctlBtn(engine::GameObject* clicked);
  void OnClickgravityctlBtn(engine::GameObject* clicked);
  void OnClickcloseBtn(engine::GameObject* clicked);

  // The pop-up under parent, hidden; the menu's has a credits button.
  static optionUI* Build(engine::Transform* parent, bool withcredits);

 protected:
  void PopState() override;

 private:
  static bool InBattle();
  static void Knob(engine::Transform* knob, bool on);
  void ChooseControl(int type);
};
