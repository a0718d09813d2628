/*
 * Declares a point task driven by timed intro callbacks and a distance check per frame.
 */
#pragma once

#include "battle/PointTask.h"
#include "engine/core/GameObject.h"

// Step type 0: take off and fly to the marker.
class TakeoffTask : public PointTask {
 public:
  static inline TakeoffTask* instance = nullptr;
  static constexpr IntroPlan intro{1, -1, -1, 4, 4.0f};

  // Set from cur_step in MyStart; marker, radar and distance check share it.
  engine::Vector3 Des_pos;
  engine::Ref<engine::GameObject> DesObj;

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timefour() override;
  void taskpointfun();
};
