#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/LevelRecords.h"

class DataController;

// What the level-authoring tools share: marker poses and the map children of a level or a
// challenge layout.
class MapMarkers {
 public:
  // The marker's world position and Euler angles.
  static PosRot PoseOf(const engine::Transform& marker);
  // The poses of the marker's children, in child order.
  static std::vector<PosRot> ChildPoses(const engine::Transform& parent);
  // Reads the children named "center", "00_player", "Fri_JD_1/2", "AI_JD_1..4",
  // "bigisland_single", "qundao_single", "island_double"; other names are ignored.
  static void ReadMap(const engine::Transform& root, engine::Vector3& center, PosRot& start_pr,
                      int32_t& jidi1id, int32_t& jidi2id, int32_t& island);
  // One placement group per parent k with children: ID k, the children's poses and count.
  static std::vector<NPC_ID_num> Groups(const std::vector<engine::Ref<engine::Transform>>& roots);
  // Batch tools: adds the tools T on the direct children of `root` to `list` (once each), shows
  // those children and turns every listed tool's switch on.
  template <class T>
  static void CollectAndRun(engine::Transform& root, std::vector<engine::Ref<T>>& list) {
    for (engine::Transform* child : root.children()) {
      T* tool = child->gameObject()->GetComponent<T>();
      if (!tool) continue;
      if (std::find(list.begin(), list.end(), engine::Ref<T>(tool)) == list.end()) list.emplace_back(tool);
      child->gameObject()->SetActive(true);
    }
    for (engine::Ref<T>& tool : list) {
      if (tool) tool->isrunflag = true;
    }
  }
  // The battle store of the authoring scene: the DataController of the object "DataController".
  static DataController* Store();
};
