#pragma once

#include <functional>
#include <string>

#include "combat/ai/AIController.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The calls that the flight model, the fighter and its camera make into battle parts built
// elsewhere: the enemy pool (`AIPool`). Each owner sets its entries when it wakes; an unset
// entry does nothing.
struct BattleHooks {
  // AIPool::initinfo and AIPool::check_fightinfo
  static inline std::function<void(float fightdistance, engine::Transform* body)> aipool_initinfo;
  static inline std::function<void(AI_TYPE dietype, int ai_index, int fri_index)> aipool_check_fightinfo;

  // Calls an entry when it is set.
  template <class F, class... Args>
  static void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
  }
  // Unsets every entry (scene end, tests).
  static void Clear();
};
