#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

// The menu's loading overlay: counts on from the percent the transition scene reached, one per
// frame, then opens the menu's first panel.
class MenuLoad : public engine::Behaviour {
 public:
  static inline int curprogress = 100;
  static inline int tipsindex = 0;

  engine::Ref<engine::Label> percentlabel;
  engine::Ref<engine::Label> tipslabel;
  engine::Ref<engine::Sprite> slidersp;
  engine::Ref<engine::Transform> lighttra;
  engine::Ref<engine::Sprite> lightsp;
  float startx = -330.0f;
  float endx = 330.0f;
  bool lightmoveflag = false;

  void Update() override;

  void enable();
  void disable();

  // The overlay, hidden, under parent.
  static MenuLoad* Build(engine::Transform* parent);

 private:
  engine::Routine ShowLight();
};
