#pragma once

#include <cstdint>
#include <vector>

// The join rule of the authoring-time joins: a reference of -1 is skipped; otherwise the first
// record whose identifier equals it gives its position, which replaces the reference. False when
// no record matched (the reference is left as it is).
template <class T, class IdOf>
bool JoinIndex(int32_t& ref, const std::vector<T>& list, IdOf idOf) {
  if (ref == -1) return true;
  for (size_t i = 0; i < list.size(); ++i) {
    if (idOf(list[i]) == ref) {
      ref = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

// The item at index i, or null when i is -1 or past the end.
template <class T>
const T* ItemAt(const std::vector<T>& list, int i) {
  if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(i)];
}
