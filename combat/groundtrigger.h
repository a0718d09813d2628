#pragma once

#include "engine/core/Component.h"

// The fighter's airfield sensor: `triggered` holds while it touches an object tagged "jichang".
class groundtrigger : public engine::Behaviour {
 public:
  static inline bool triggered = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
