#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Tween.h"

// One bullet-hole overlay: shows for `limitedtime` seconds, then frees its slot.
class UIhole : public engine::Behaviour {
 public:
  engine::Ref<engine::TweenAlpha> selfalpha;
  bool isshow = false;
  float curshowtime = 0.0f;
  float limitedtime = 2.0f;

  void Update() override;
  void showhole();
};
