#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class ProgressBar;
class Transform;
class TweenScale;
}  // namespace engine

// The header of an island page: the island's star bar and its two star boxes, claimable at 9
// and at 18 stars, each once.
class biglevel : public engine::Behaviour {
 public:
  static constexpr int boxonestars = 9;
  static constexpr int boxtwostars = 18;

  int levelindex = 0;
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::EventListener> boxbtn1;
  engine::Ref<engine::EventListener> boxbtn2;
  engine::Ref<engine::ProgressBar> starslider;
  engine::Ref<engine::Label> starlabel;
  engine::Ref<engine::TweenScale> box1anima;
  engine::Ref<engine::TweenScale> box2anima;
  engine::Ref<engine::GameObject> box1gou;
  engine::Ref<engine::GameObject> box2gou;
  engine::Ref<engine::GameObject> pointflag1;
  engine::Ref<engine::GameObject> pointflag2;
  int allstar = 0;

  void Start() override;
  void enable();
  void disable();
  void init_ui_info();
  void show_box();
  void onclickboxone(engine::GameObject* btn);
  void onclickboxtwo(engine::GameObject* btn);

  // The page of island index under parent, named "biglevel" + (index + 1): its name, star bar
  // and boxes (the level buttons go beneath it).
  static biglevel* Build(engine::Transform* parent, int index);

 private:
  engine::GameObject* Root();
  // The box of index 2 x levelindex + second: taken once enough stars are in, else a hint.
  void ClaimBox(bool second, engine::GameObject* btn);
};
