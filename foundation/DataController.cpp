/*
 * Registers the scene's battle store, loads it, and holds the joins that turn table identifiers
 * into list positions. Each join hands a field to JoinIndex together with the target list and a
 * way to read a record's identifier. A miss is logged and the loop goes on, so one bad identifier
 * does not stop the others. The joins leave the ID fields of the target records alone, so their
 * order is free.
 */
#include "foundation/DataController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/DataAssets.h"
#include "foundation/JoinIndex.h"

namespace {

using engine::Debug;

int32_t AttId(const Attribute& a) {
  return a.ID;
}

// At most three records of a mode are joined: a count of 5 gives 3, and 2 stays 2. Later records
// keep their identifiers.
size_t ChallengeRecords(size_t count) {
  return std::min<size_t>(count, 3);
}

// The fighter attribute of the first challenge records of a mode, by identifier -> by index.
template <class T>
void JoinPlaneAtt(std::vector<T>& records, const std::vector<Attribute>& atts, const std::string& mode) {
  for (size_t r = 0; r < ChallengeRecords(records.size()); ++r) {
    if (JoinIndex(records[r].planeatt, atts, AttId)) continue;
    Debug::Log(mode + " " + std::to_string(r) + "  not found att!");
    Debug::Log("can not find id:" + mode + ".planeatt - att");
  }
}

}  // namespace

// The first store to wake stays registered; a later one still loads its own lists without
// replacing it.
void DataController::Awake() {
  if (!instance) instance = this;
  if (DataAssets::loadonwake) DataAssets::LoadOrQuit(*this);
}

// The comparison keeps a store that was not registered from clearing another's registration.
void DataController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

const PieceData* DataController::Getpiece(int id) const {
  const PieceData* piece = ItemAt(piecedata, id);
  if (!piece) Debug::Log("not found piece!");
  return piece;
}

void DataController::list_join() {
  join_step_npc();
}

// Misses are collected in debuglog as well as logged singly. Group numbers count from 1 there: a
// miss in the first enemy group of step 12 gives "12: enemy  1".
void DataController::join_step_npc() {
  debuglog.clear();
  auto npcId = [](const NpcData& n) { return n.ID; };
  auto join = [&](const GameStep& step, std::vector<NPC_ID_num>& groups, const std::string& side) {
    for (size_t g = 0; g < groups.size(); ++g) {
      if (JoinIndex(groups[g].ID, DataNPC, npcId)) continue;
      const std::string line = std::to_string(step.ID) + ": " + side + "  " + std::to_string(g + 1);
      debuglog += line + "\n";
      Debug::Log(line);
      Debug::Log(" can not find id: step_" + side + "_id--npc");
    }
  };
  for (GameStep& step : DataStep) {
    join(step, step.enemy_id_num, "enemy");
    join(step, step.fri_id_num, "fri");
  }
  Debug::Log(debuglog);
}

void DataController::join_challenge_att() {
  join_dtb_att();
  join_ffa_att();
  join_sur_att();
  join_tdm_att();
}

// Fighter, building and ship fields all refer to DataAttribute and are replaced inside the record.
void DataController::join_dtb_att() {
  for (size_t r = 0; r < ChallengeRecords(dtbdata.size()); ++r) {
    DTBData& d = dtbdata[r];
    const std::string rec = "dtb " + std::to_string(r);
    if (!JoinIndex(d.planeatt, DataAttribute, AttId)) {
      Debug::Log(rec + ": plane not found att!");
      Debug::Log("can not find id:dtb.planeatt-attribute");
    }
    for (size_t p = 0; p < d.buildatt.size(); ++p) {
      if (JoinIndex(d.buildatt[p], DataAttribute, AttId)) continue;
      Debug::Log(rec + ": build:" + std::to_string(p) + "  not found att!");
      Debug::Log("can not find id: dtb.build - att");
    }
    for (size_t p = 0; p < d.shipatt.size(); ++p) {
      if (JoinIndex(d.shipatt[p], DataAttribute, AttId)) continue;
      Debug::Log(rec + ": build:" + std::to_string(p) + "  not found att!");
      Debug::Log("can not find id: dtb.ship - att");
    }
  }
}

void DataController::join_ffa_att() {
  JoinPlaneAtt(ffadata, DataAttribute, "ffa");
}

void DataController::join_sur_att() {
  for (size_t r = 0; r < ChallengeRecords(surdata.size()); ++r) {
    std::vector<int32_t>& waves = surdata[r].enemyatt;
    for (size_t w = 0; w < waves.size(); ++w) {
      if (JoinIndex(waves[w], DataAttribute, AttId)) continue;
      Debug::Log("sur " + std::to_string(r) + ": wave:" + std::to_string(w) + "  not found att!");
      Debug::Log("can not find id:sur.enemyatt - att");
    }
  }
}

void DataController::join_tdm_att() {
  JoinPlaneAtt(tdmdata, DataAttribute, "tdm");
}

// The loop variable is a reference, so the position lands in the level itself: if the step with ID
// 105 is DataStep[4], the entry 105 becomes 4. A second run would search for ID 4.
void DataController::join_level_step() {
  for (GameLevel& level : DataLevel) {
    for (int32_t& step : level.gamestepid) {
      if (!JoinIndex(step, DataStep, [](const GameStep& s) { return s.ID; })) {
        Debug::Log(" can not find the ID:level--step");
      }
    }
  }
}

void DataController::join_npc_att() {
  for (NpcData& npc : DataNPC) {
    if (!JoinIndex(npc.attribute_id, DataAttribute, AttId)) Debug::Log("can not find id:npc_att--attribute");
  }
}

void DataController::join_level_star() {
  for (GameLevel& level : DataLevel) {
    for (int32_t& star : level.starid) {
      if (!JoinIndex(star, DataLevelstar, [](const LevelStar& s) { return s.ID; })) {
        Debug::Log(" can not find the ID:level--star");
      }
    }
  }
}
