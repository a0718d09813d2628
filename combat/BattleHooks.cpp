#include "combat/BattleHooks.h"

void BattleHooks::Clear() {
  aipool_initinfo = nullptr;
  aipool_check_fightinfo = nullptr;
}
