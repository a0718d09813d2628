#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/GlobalInf.h"

// The in-flight and free lists of a projectile pool, oldest first.
template <class T>
struct ProjectileLists {
  std::vector<engine::Ref<T>> enablelist;
  std::vector<engine::Ref<T>> disablelist;

  // A free projectile; else, on the two upper tiers, a new copy of the template under
  // `parent`; else the oldest one in flight when `reuseOldest`. Null when none.
  T* Take(const engine::Ref<T>& original, engine::Transform* parent, bool reuseOldest) {
    T* p = nullptr;
    while (!p && !disablelist.empty()) {
      p = disablelist.front().get();
      disablelist.erase(disablelist.begin());
    }
    if (!p && static_cast<int>(GlobalInf::currentQuality) > 100 && original) {
      if (engine::GameObject* copy = engine::Instantiate(original->gameObject(), parent)) {
        copy->SetActive(false);
        p = copy->GetComponent<T>();
      }
    }
    if (!p && reuseOldest) {
      while (!p && !enablelist.empty()) {
        p = enablelist.front().get();
        enablelist.erase(enablelist.begin());
      }
    }
    if (p) enablelist.emplace_back(p);
    return p;
  }

  void Recycle(T* p) {
    std::erase_if(enablelist, [p](const engine::Ref<T>& r) { return r.get() == p; });
    p->gameObject()->SetActive(false);
    disablelist.emplace_back(p);
  }
};
