#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// The battle's loading overlay: goes on from the transition scene's percent, one per frame, to
// 100; then lets the battle run (`GlobalInf::loading_over`), starts the battle music and the
// engine sound and shows the HUD. The overlay is its own object: shown while active.
class GameLoad : public engine::Behaviour {
 public:
  // Written by the transition scene before the battle scene runs.
  static inline int curprogress = 0;
  static inline int tipsindex = 0;

  engine::Ref<engine::Label> percentlabel;
  engine::Ref<engine::Label> tipslabel;
  engine::Ref<engine::Sprite> slidersp;
  engine::Ref<engine::Transform> lighttra;
  engine::Ref<engine::Sprite> lightsp;
  float startx = -300.0f;

  void Update() override;

  void enable();
  void disable();

 private:
  engine::Routine lightmove();
};
