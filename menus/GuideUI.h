#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class EventListener;
class GameObject;
class Label;
class Sprite;
class Transform;
class Widget;
}  // namespace engine

// The menu tutorial: a dark overlay that lifts one real button at a time above itself, points
// at it with a finger and a hint, and moves on when the player taps that button. The campaign
// path runs on the first menu visit, the equipment path after the first lost campaign level.
class GuideUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> fingerflag;
  engine::Ref<engine::Transform> panelparent;
  engine::Ref<engine::Transform> curshow;
  engine::Ref<engine::Transform> oldparent;
  int curstepindex = 0;
  bool isshow = false;
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::Widget> hintinfowi;
  engine::Ref<engine::Label> hintlabel;
  engine::Ref<engine::EventListener> bgbtn;

  void OnDestroy() override;

  // isfirst: the campaign path, else the equipment path.
  void enable(bool isfirst);
  void disable();
  // The next step of the campaign / the equipment path (the handler added to each lifted button).
  void nextstep(engine::GameObject* btn);
  void nextstep_1(engine::GameObject* btn);
  // Lifts showtra above the overlay and makes showevent advance the path.
  void showhighlight(engine::EventListener* showevent, engine::Transform* showtra);
  void showhighlight_1(engine::EventListener* showevent, engine::Transform* showtra);

  // The tutorial's root under parent (hidden): overlay, lifting panel, finger, hint, full-screen button.
  static GuideUI* Build(engine::Transform* parent);

 private:
  // A lifted picture that is not its button itself passes its taps on to the button while lifted.
  engine::Ref<engine::EventListener> forward;
  bool running() const;
  // Ends the step shown: the lifted object goes back where it was.
  void endstep();
  void lift(engine::EventListener* showevent, engine::Transform* showtra);
  // The finger under parent at a local position, turned about z.
  void point(engine::Transform* parent, float x, float y, float turn);
  void hint(float alpha, const char* text);
};
