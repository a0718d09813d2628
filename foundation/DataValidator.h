#pragma once

#include <string>
#include <vector>

class DataController;
class MenuDataController;
class readData;
class readMenuData;

// The authoring tool's checks of the data. Each fault is one line naming the table file (or the
// layouts), the row and column where they apply, and the reason; an empty list passes.
class DataValidator {
 public:
  // The freshly loaded tables, before the joins replace identifiers by positions.
  static std::vector<std::string> CheckTables(const readData& battle, const readMenuData& menu);
  // The battle store after the layouts were applied.
  static std::vector<std::string> CheckLayouts(const DataController& store, const std::string& layouts);
  // The finished battle store as the game reads it: what a battle needs to be whole (levels and
  // challenge maps, layout ids in range, indices into its own lists, finite positions of sane
  // size), then the CheckLayouts checks. Each fault names the field ("DataLevel[6].jidi1id").
  static std::vector<std::string> CheckStore(const DataController& store, const std::string& where);
  // The finished menu store: levels, fighters and challenges present, star indices in range.
  static std::vector<std::string> CheckStore(const MenuDataController& store, const std::string& where);
};
