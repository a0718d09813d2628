#pragma once

#include <filesystem>

class readData;
class readMenuData;

// The authoring run: loads the tables of <data>/TXT with the game's loaders, checks them,
// joins them, builds the map layouts of <data>/layouts as marker objects and runs the
// level-authoring tools on them, checks the result and writes the two data-store assets into
// the output folder. Needs a running engine (objects are created in the active scene).
class DataAuthoring {
 public:
  // False when anything is wrong; every fault has been logged as an error naming its file
  // (and row and column, or line).
  static bool Run(const std::filesystem::path& datadir, const std::filesystem::path& outdir);
  // The table names set on the loaders (data/README.md).
  static void NameTables(readData& battle, readMenuData& menu);
};
