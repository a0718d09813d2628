/*
 * A timed step that keeps its own copy of the target point and the time left.
 */
#pragma once

#include "battle/PointTask.h"
#include "engine/core/GameObject.h"

// Step type 3: reach the marker before the time runs out.
class FlyToTask : public PointTask {
 public:
  static inline FlyToTask* instance = nullptr;
  // The second and third entries are -1, and timetwo and timethree are not overridden.
  static constexpr IntroPlan intro{1, -1, -1, 4, 4.0f};

  engine::Ref<engine::GameObject> DesObj;
  engine::Vector3 Des_pos;
  float timeoflimit = 0.0f;

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timefour() override;
  void taskpointfun();
};
