#pragma once

#include "engine/core/Component.h"

// The battle HUD: for now only the incoming-missile warning.
class UIController : public engine::Behaviour {
 public:
  static inline UIController* instance = nullptr;
  bool missilewarning = false;

  void planeisaim(bool istrue) { missilewarning = istrue; }

  void Awake() override {
    if (!instance) instance = this;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
