/*
 * Finds a key by its name with a linear scan. The table is built from the same TIDEWING_KEY_CODES
 * list as the enum, so an entry's index is its KeyCode value and can be cast straight back.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define TIDEWING_KEY_NAME(name) #name,
    TIDEWING_KEY_CODES(TIDEWING_KEY_NAME)
#undef TIDEWING_KEY_NAME
};

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

KeyCode KeyFromName(std::string_view name) {
  // Entry 0 is None, which the fallback returns anyway.
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (SameIgnoringCase(kNames[i], name)) {
      return static_cast<KeyCode>(i);
    }
  }
  return KeyCode::None;
}

}  // namespace engine
