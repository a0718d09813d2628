/*
 * Holds the state of the low-flying step: the route, the progress along it and the object moved
 * from point to point to mark the way.
 */
#pragma once

#include <vector>

#include "battle/PointTask.h"
#include "engine/core/GameObject.h"

// Step type 5: follow the route's markers below 200 without being seen.
class HideTask : public PointTask {
 public:
  static inline HideTask* instance = nullptr;
  static constexpr IntroPlan intro{1, -1, -1, 4, 4.0f};
  static constexpr float maxheight = 200.0f;

  std::vector<engine::Vector3> taskpos;
  // Index in taskpos of the next point to reach; it equals the size once the route is done.
  int cur_index = 0;
  engine::Ref<engine::GameObject> DesObj;

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timefour() override;
  void taskpointfun();
};
