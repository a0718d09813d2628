#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The calls that the flight model, the fighter and its camera make into battle parts built
// elsewhere: the battle screens (`GameUIController`) and the battle store (`GamePlayerprefs`).
// Each owner sets its entries when it wakes; an unset entry does nothing.
struct BattleHooks {
  // GameUIController::enable_reliveui
  static inline std::function<void()> enable_reliveui;
  // GamePlayerprefs::saveLandachi
  static inline std::function<void()> saveLandachi;

  // Calls an entry when it is set.
  template <class F, class... Args>
  static void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
  }
  // Unsets every entry (scene end, tests).
  static void Clear();
};
