/*
 * Turns marker objects placed in a scene into pose records and finds the scene's data store.
 * PoseOf supplies the poses for ChildPoses and for the start pose in ReadMap, and Groups builds
 * its entries from ChildPoses.
 */
#include "foundation/MapMarkers.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "foundation/DataController.h"

PosRot MapMarkers::PoseOf(const engine::Transform& marker) {
  return {marker.position(), marker.eulerAngles()};
}

std::vector<PosRot> MapMarkers::ChildPoses(const engine::Transform& parent) {
  std::vector<PosRot> poses;
  for (const engine::Transform* child : parent.children()) poses.push_back(PoseOf(*child));
  return poses;
}

void MapMarkers::ReadMap(const engine::Transform& root, engine::Vector3& center, PosRot& start_pr,
                         int32_t& jidi1id, int32_t& jidi2id, int32_t& island) {
  struct Named {
    std::string_view name;
    int32_t* field;
    int32_t value;
  };
  // Ties a child's name to the output it sets and the number it writes. Several names share one
  // output, so the last matching child in child order wins, and an output with no matching child
  // keeps the caller's value.
  const Named ids[] = {
      {"Fri_JD_1", &jidi1id, 2},        {"Fri_JD_2", &jidi1id, 3},     {"AI_JD_1", &jidi2id, 0},
      {"AI_JD_2", &jidi2id, 1},         {"AI_JD_3", &jidi2id, 4},      {"AI_JD_4", &jidi2id, 5},
      {"bigisland_single", &island, 0}, {"qundao_single", &island, 1}, {"island_double", &island, 2}};
  for (const engine::Transform* child : root.children()) {
    const std::string& name = child->gameObject()->name;
    if (name == "center") {
      center = child->position();
    } else if (name == "00_player") {
      start_pr = PoseOf(*child);
    } else {
      for (const Named& n : ids) {
        if (name == n.name) *n.field = n.value;
      }
    }
  }
}

std::vector<NPC_ID_num> MapMarkers::Groups(const std::vector<engine::Ref<engine::Transform>>& roots) {
  std::vector<NPC_ID_num> groups;
  for (size_t k = 0; k < roots.size(); ++k) {
    const engine::Transform* parent = roots[k].get();
    if (!parent || parent->childCount() == 0) continue;
    NPC_ID_num group;
    // The ID is the parent's position in roots, not in the result: with roots 0 and 2 filled and 1
    // empty, the IDs are 0 and 2.
    group.ID = static_cast<int32_t>(k);
    group.pos_rot = ChildPoses(*parent);
    group.num = static_cast<int32_t>(group.pos_rot.size());
    groups.push_back(std::move(group));
  }
  return groups;
}

DataController* MapMarkers::Store() {
  engine::GameObject* holder = engine::GameObject::Find("DataController");
  return holder ? holder->GetComponent<DataController>() : nullptr;
}
