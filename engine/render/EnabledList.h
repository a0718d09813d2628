#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one type, in the order they were enabled: each joins in its
// OnEnable and leaves in its OnDisable.
template <typename T>
class EnabledList {
 public:
  static const std::vector<T*>& all() { return items(); }
  static void Add(T* item) { items().push_back(item); }
  static void Remove(T* item) { std::erase(items(), item); }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
