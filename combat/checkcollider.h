#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class plane_smothfollow;

// The fighter's crash sensor: any contact off the airfield, except with other fighters, is a
// lethal crash.
class checkcollider : public engine::Behaviour {
 public:
  engine::Ref<plane_smothfollow> player;

  void OnTriggerEnter(engine::Collider& other) override;
};
