#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/DataAssets.h"
#include "foundation/DataController.h"

namespace combattest {

// The folder of the assets the game ships (beside the built executable).
inline std::filesystem::path ShippedAssets() {
  return std::filesystem::path(TIDEWING_EXE).parent_path() / "assets";
}

// The shipped battle store, for tests that change a few records and write it as their own
// asset: the rest stays whole, as the game's loader requires.
inline void ReadShippedStore(DataController& store) {
  std::string error;
  ASSERT_TRUE(DataAssets::Read(store, ShippedAssets() / DataAssets::battlefile, error)) << error;
}

}  // namespace combattest
