#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

// What the challenge modes and the tutorial ask of the battle's data store and forces.
struct ChallengeForces {
  // The player's rig (the spawns' reference); null without a fighter.
  static engine::Transform* PlayerRig();
  // The row of `rows` for the challenge difficulty; null (logged) when there is none.
  template <class Row>
  static const Row* Tier(const std::vector<Row>& rows, const char* mode) {
    const int tier = TierIndex(rows.size(), mode);
    return tier < 0 ? nullptr : &rows[static_cast<size_t>(tier)];
  }
  // The attribute record at `index`; null (logged) when out of range.
  static const Attribute* AttributeAt(int index);
  // Spawns every group through `spawn(kind, count, attribute, poses)`, each group's attribute
  // read at its kind in `atts`; groups without one are skipped with a line.
  template <class Spawn>
  static void Groups(const std::vector<NPC_ID_num>& groups, const std::vector<int32_t>& atts,
                     const char* what, Spawn spawn);

 private:
  // The challenge difficulty when it lies in 0..count-1, else -1 (logged).
  static int TierIndex(size_t count, const char* mode);
  static const Attribute* GroupAttribute(const std::vector<int32_t>& atts, int kind, const char* what);
};

template <class Spawn>
void ChallengeForces::Groups(const std::vector<NPC_ID_num>& groups, const std::vector<int32_t>& atts,
                             const char* what, Spawn spawn) {
  for (const NPC_ID_num& e : groups) {
    const Attribute* att = GroupAttribute(atts, e.ID, what);
    if (att) spawn(e.ID, e.num, *att, e.pos_rot.empty() ? nullptr : &e.pos_rot);
  }
}
