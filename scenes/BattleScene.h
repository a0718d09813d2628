#pragma once

#include <functional>
#include <vector>

// The build steps of the battle scene (build index 2): data store, sea, projectile and effect
// pools, flight pivot and scene assembly.
std::vector<std::function<void()>> BattleSceneSteps();
