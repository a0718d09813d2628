/*
 * Turns the challenge difficulty and a unit kind into checked indexes into the data store's
 * tables. TierIndex backs the Tier template, and GroupAttribute, which goes on to AttributeAt,
 * backs Groups. A failed index lookup logs a line and yields -1 or null, so the result has to be
 * tested before it is used for a spawn.
 */
#include "battle/ChallengeForces.h"

#include <string>

#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

engine::Transform* ChallengeForces::PlayerRig() {
  plane_smothfollow* player = plane_smothfollow::instance;
  return player ? player->m_Transform.get() : nullptr;
}

int ChallengeForces::TierIndex(size_t count, const char* mode) {
  const int tier = GlobalInf::chanllenge_mode;
  if (tier >= 0 && static_cast<size_t>(tier) < count) return tier;
  engine::Debug::LogError(std::string(mode) + ": no difficulty " + std::to_string(tier) + " in the data");
  return -1;
}

const Attribute* ChallengeForces::AttributeAt(int index) {
  const DataController* store = DataController::instance;
  if (store && index >= 0 && index < static_cast<int>(store->DataAttribute.size()))
    return &store->DataAttribute[static_cast<size_t>(index)];
  engine::Debug::LogError("challenge: no attribute " + std::to_string(index));
  return nullptr;
}

const Attribute* ChallengeForces::GroupAttribute(const std::vector<int32_t>& atts, int kind,
                                                 const char* what) {
  // Two lookups in a row: with atts {4, 9}, kind 1 goes on to attribute record 9, while kind 2 is
  // logged and gives null.
  if (kind >= 0 && kind < static_cast<int>(atts.size())) return AttributeAt(atts[static_cast<size_t>(kind)]);
  engine::Debug::LogError("challenge " + std::to_string(GlobalInf::chanllengeid) + ": no " + what +
                          " attribute for kind " + std::to_string(kind) + ", spawn skipped");
  return nullptr;
}
