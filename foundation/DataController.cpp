#include "foundation/DataController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/DataAssets.h"
#include "foundation/JoinIndex.h"

namespace {

using engine::Debug;

int32_t AttId(const Attribute& a) {
  return a.ID;
}

size_t ChallengeRecords(size_t count) {
  return std::min<size_t>(count, 3);
}

}  // namespace

void DataController::Awake() {
  if (!instance) instance = this;
  if (DataAssets::loadonwake) DataAssets::LoadOrQuit(*this);
}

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

void DataController::join_step_npc() {
  debuglog.clear();
  auto npcId = [](const NpcData& n) { return n.ID; };
  for (GameStep& step : DataStep) {
    for (size_t g = 0; g < step.enemy_id_num.size(); ++g) {
      if (JoinIndex(step.enemy_id_num[g].ID, DataNPC, npcId)) continue;
      const std::string line = std::to_string(step.ID) + ": enemy  " + std::to_string(g + 1);
      debuglog += line + "\n";
      Debug::Log(line);
      Debug::Log(" can not find id: step_enemy_id--npc");
    }
    for (size_t g = 0; g < step.fri_id_num.size(); ++g) {
      if (JoinIndex(step.fri_id_num[g].ID, DataNPC, npcId)) continue;
      const std::string line = std::to_string(step.ID) + ": fri  " + std::to_string(g + 1);
      debuglog += line + "\n";
      Debug::Log(line);
      Debug::Log(" can not find id: step_fri_id--npc");
    }
  }
  Debug::Log(debuglog);
}

void DataController::join_challenge_att() {
  join_dtb_att();
  join_ffa_att();
  join_sur_att();
  join_tdm_att();
}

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
  for (size_t r = 0; r < ChallengeRecords(ffadata.size()); ++r) {
    if (JoinIndex(ffadata[r].planeatt, DataAttribute, AttId)) continue;
    Debug::Log("ffa " + std::to_string(r) + "  not found att!");
    Debug::Log("can not find id:ffa.planeatt - att");
  }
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
  for (size_t r = 0; r < ChallengeRecords(tdmdata.size()); ++r) {
    if (JoinIndex(tdmdata[r].planeatt, DataAttribute, AttId)) continue;
    Debug::Log("tdm " + std::to_string(r) + "  not found att!");
    Debug::Log("can not find id:tdm.planeatt - att");
  }
}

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
