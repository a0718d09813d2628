#pragma once

#include "engine/core/Component.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

// The invisible flight pivot: for now only the set-up that scene assembly gives it.
class PlaneMoveController : public engine::Behaviour {
 public:
  static inline PlaneMoveController* instance = nullptr;
  ctl_att curctlatt;
  float curspeed = 0.0f;

  void initinfo(const ctl_att& att) { curctlatt = att; }
  // Puts the pivot (and the fighter) at the start pose.
  void init_posrot(const PosRot& pr);

  void Awake() override {
    if (!instance) instance = this;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
