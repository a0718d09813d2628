#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

// The battle scene (build index 2), built in steps. Tests and benchmarks build the battle
// through these same steps.
namespace BattleScene {

// One build step, by name.
struct Step {
  const char* name;
  void (*build)();
};

// In order: "DataStore", "ProjectilePools", "Effects", "Flight", "Assembly", "Begin".
const std::vector<Step>& Steps();
// The steps as the scene registry takes them.
std::vector<std::function<void()>> SceneSteps();

// An inactive copy of a template under parent: the original that a pool copies when it grows.
engine::GameObject* Original(const char* path, engine::Transform* parent);

// count inactive copies of the template under parent, added to a pool's free list.
template <class T>
void Premade(const char* path, int count, engine::Transform* parent, std::vector<engine::Ref<T>>& list) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = Original(path, parent);
    if (T* item = go ? go->GetComponent<T>() : nullptr) list.emplace_back(item);
  }
}

}  // namespace BattleScene
