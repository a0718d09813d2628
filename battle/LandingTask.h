/*
 * Holds the landing step's target place and the object that marks it; a started step takes the
 * shared instance pointer only if it is free.
 */
#pragma once

#include "battle/PointTask.h"
#include "engine/core/GameObject.h"

// Step type 2: land and stop on a runway.
class LandingTask : public PointTask {
 public:
  static inline LandingTask* instance = nullptr;
  static constexpr IntroPlan intro{1, -1, -1, 4, 4.0f};

  engine::Vector3 jichangpos;
  engine::Ref<engine::GameObject> jichangobj;

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timefour() override;
  void taskpointfun();
};
