#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/Widget.h"

namespace engine {

// Places its object at a side of the screen (or of `container`), moved by
// `relativeOffset` times the container's size. It places the object when it is enabled
// (inside a scene or template build: when the build ends) and then switches itself off,
// so enabling it again after changing the offset places the object again.
class Anchor : public Behaviour {
 public:
  Pivot side = Pivot::Center;
  Vector2 relativeOffset;
  Ref<Widget> container;  // null: the screen

  void OnEnable() override;
  // Places the object now.
  void Apply();
};

}  // namespace engine
