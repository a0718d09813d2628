/*
 * Applies the same random inserts and erases to a UINodeTable and a std::map, and compares the two
 * at intervals. The fixed seed makes a failing run repeatable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "engine/ui/UIRegistry.h"

namespace engine::detail {
namespace {

// Keys are never dereferenced: made-up addresses, 16 apart like real objects.
const GameObject* Key(uintptr_t i) {
  // Adding 1 keeps index 0 from becoming a null pointer.
  return reinterpret_cast<const GameObject*>((i + 1) * 16);
}
Widget* Tag(uintptr_t i) {
  return reinterpret_cast<Widget*>((i + 1) * 8);
}

TEST(UINodeTableTest, AgreesWithAMapThroughInsertsAndErases) {
  UINodeTable table;
  std::map<uintptr_t, Widget*> expected;
  std::mt19937 rng(7);
  for (int step = 0; step < 20000; ++step) {
    // With only 700 keys over 20000 steps, keys are often inserted twice or erased while absent.
    const uintptr_t k = rng() % 700;
    if (rng() % 3 == 0) {
      table.Erase(Key(k));
      expected.erase(k);
    } else {
      table.Insert(Key(k)).widget = Tag(k);
      expected[k] = Tag(k);
    }
    if (step % 1000 == 0) {
      // Looks up absent keys as well, so a stale entry shows too.
      for (uintptr_t i = 0; i < 700; ++i) {
        const UINode* n = table.Find(Key(i));
        const auto it = expected.find(i);
        ASSERT_EQ(n != nullptr, it != expected.end()) << i << " at step " << step;
        if (n) {
          ASSERT_EQ(n->widget, it->second);
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine::detail
