/*
 * Copies the poses of specially named child objects into the step record whose ID matches stepid.
 * Update clears its switch before calling Run, so one switch-on gives one pass, and children with
 * other names are ignored.
 */
#include "foundation/editsteppos.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/MapMarkers.h"

namespace {

// The group number 1..6 of a child named prefix + number, else 0.
int GroupNumber(const std::string& name, std::string_view prefix) {
  // Exactly one character may follow the prefix: "enemy3" gives 3, while "enemy12" and "enemy7"
  // give 0.
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char c = name.back();
  return c >= '1' && c <= '6' ? c - '0' : 0;
}

void FillGroup(std::vector<NPC_ID_num>& groups, int number, const engine::Transform& child) {
  const size_t g = static_cast<size_t>(number - 1);
  // Groups are never added here: number 3 fills groups[2] only if the step already has three
  // groups.
  if (g >= groups.size()) return;
  groups[g].pos_rot = MapMarkers::ChildPoses(child);
}

}  // namespace

void editsteppos::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void editsteppos::Run() {
  gameObject()->name = "step" + std::to_string(stepid);
  DataController* store = MapMarkers::Store();
  if (!store) return;
  GameStep* step = nullptr;
  // The ID is searched for rather than used as an index; the first match wins.
  for (GameStep& s : store->DataStep) {
    if (s.ID == stepid) {
      step = &s;
      break;
    }
  }
  if (!step) {
    engine::Debug::LogError("step" + std::to_string(stepid) +
                            ": no step has this ID; its poses are not written");
    return;
  }
  for (const engine::Transform* child : transform()->children()) {
    const std::string& name = child->gameObject()->name;
    if (const int e = GroupNumber(name, "enemy")) {
      FillGroup(step->enemy_id_num, e, *child);
    } else if (const int f = GroupNumber(name, "fri")) {
      FillGroup(step->fri_id_num, f, *child);
    } else if (name == "despos") {
      // Each point overwrites despos, so the last child's position is the one kept.
      for (const engine::Transform* point : child->children()) step->despos = point->position();
    }
  }
  engine::Debug::Log("READ OVER!!!  " + std::to_string(stepid) + "  : step");
}
