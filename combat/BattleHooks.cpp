/*
 * Empties both hooks, so Call skips them until they are set again.
 */
#include "combat/BattleHooks.h"

void BattleHooks::Clear() {
  enable_reliveui = nullptr;
  saveLandachi = nullptr;
}
