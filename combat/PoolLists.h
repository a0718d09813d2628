#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

class missilemove;

// The list steps shared by the projectile and effect pools.
namespace pool {

// Removes and returns the first live item of the list; null when there is none.
template <class T>
T* TakeFirst(std::vector<engine::Ref<T>>& list) {
  while (!list.empty()) {
    T* item = list.front().get();
    list.erase(list.begin());
    if (item) return item;
  }
  return nullptr;
}

// A new inactive copy of the template under parent; null without a template.
template <class T>
T* Grow(const engine::GameObject* original, engine::Transform* parent) {
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original, parent);
  copy->SetActive(false);
  return copy->GetComponent<T>();
}

// Removes item from the list; false when it was not in it.
template <class T>
bool Remove(std::vector<engine::Ref<T>>& list, const T* item) {
  auto it =
      std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// Moves an ended item from the in-flight list to the free list and hides it.
template <class T>
void Recycle(std::vector<engine::Ref<T>>& enable, std::vector<engine::Ref<T>>& disable, T* item) {
  if (!item) return;
  Remove(enable, item);
  item->gameObject()->SetActive(false);
  disable.emplace_back(item);
}

// Medium and High; Worst and Low are weak.
bool StrongTier();

// The missile handing-out of both missile pools: a free one, else a new copy on a strong tier,
// else the oldest in flight (let go of its lock and targets); appended to the in-flight list.
missilemove* TakeMissile(std::vector<engine::Ref<missilemove>>& disable,
                         std::vector<engine::Ref<missilemove>>& enable, const engine::GameObject* original,
                         engine::Transform* parent);

// A closed gate counts the frame time and opens once it exceeds the interval.
inline void AdvanceGate(bool& closed, float& timer, float interval) {
  if (!closed) return;
  timer += engine::Time::deltaTime;
  if (timer > interval) {
    closed = false;
    timer = 0.0f;
  }
}

}  // namespace pool
