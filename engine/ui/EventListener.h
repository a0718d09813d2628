#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;

// Taps on the widget of its object. Handlers get the object that was tapped; code that
// calls a handler itself passes null. `onClick.Set` replaces the handlers, `onClick.Add`
// adds one. Press: true when a finger lands on the widget, false when that finger lifts
// (wherever it is then). Drag: the finger's movement in this frame, in pixels. Each
// finger is followed on its own, so several widgets can be held at once. Click: the
// finger lifts over the widget it pressed (and did not scroll a scroll view).
class EventListener : public Behaviour {
 public:
  UIEvent<GameObject*> onClick;
  UIEvent<GameObject*, bool> onPress;
  UIEvent<GameObject*, Vector2> onDrag;

  // The object's listener, added when it has none.
  static EventListener* Get(GameObject* go);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
