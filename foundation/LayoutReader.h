#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

class DataController;

// One line of a map layout: a marker object, its local pose, and the tool it carries.
struct LayoutNode {
  std::string name;
  engine::Vector3 pos;
  engine::Vector3 rot;
  std::string tool;
  std::map<std::string, int32_t> settings;
  int line = 0;
  std::vector<LayoutNode> children;
};

// What the layouts laid out: levels, step IDs and challenge records (challmode, modetype).
struct LayoutCoverage {
  std::set<int> levels;
  std::set<int> steps;
  std::set<std::pair<int, int>> modes;
};

// Reads the map layouts (data/layouts/*.layout, format in data/layouts/README.md) and builds
// them as marker objects with their level-authoring tools, ready to run: the switch of every
// tool is on, except under a batch tool, which turns its children's on.
class LayoutReader {
 public:
  // False with "file:line: reason" in `error`.
  static bool Parse(std::string_view text, const std::string& file, std::vector<LayoutNode>& roots,
                    std::string& error);
  // Creates the objects in the active scene. Settings that name records the store lacks (a
  // level, a step ID, a challenge record) are errors, as is a record laid out twice (also across
  // files sharing `coverage`).
  static bool Build(const std::vector<LayoutNode>& roots, const std::string& file,
                    const DataController& store, LayoutCoverage& coverage, std::string& error);
};
