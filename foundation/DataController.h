#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/RewardRecords.h"
#include "foundation/UnitRecords.h"

// The battle scene's data store. Its lists are filled, cross-linked and laid out at authoring
// time (tools/author) and loaded from the battle asset when the scene is built; the game only
// reads them. Cross-references between records are list positions.
class DataController : public engine::Behaviour {
 public:
  static inline DataController* instance = nullptr;

  std::vector<GameLevel> DataLevel;
  std::vector<GameStep> DataStep;
  std::vector<NpcData> DataNPC;
  std::vector<Attribute> DataAttribute;
  std::vector<LevelStar> DataLevelstar;
  std::vector<PosRot> AIStartPos;
  std::vector<NPC_ID_num> DataBuild_AI;
  std::vector<NPC_ID_num> DataBuild_Fri;
  std::vector<NPC_ID_num> DataBuild_AI_sea;
  std::vector<NPC_ID_num> DataBuild_Fri_sea;
  std::vector<NPC_ID_num> sea_ship_AI;
  std::vector<NPC_ID_num> sea_ship_Fri;
  std::vector<TDMData> tdmdata;
  std::vector<DTBData> dtbdata;
  std::vector<FFAData> ffadata;
  std::vector<SurData> surdata;
  std::vector<PieceData> piecedata;
  std::array<float, 5> resultratio{1.3f, 1.0f, 0.8f, 0.6f, 0.5f};
  std::string debuglog;

  // Registers the scene's store and loads the battle asset (unless the authoring tool fills it).
  void Awake() override;
  void OnDestroy() override;

  // piecedata[id], or null with "not found piece!" when id is not a position of the list.
  const PieceData* Getpiece(int id) const;

  // Authoring-time joins: each replaces table identifiers by list positions, so each runs once
  // on freshly loaded tables. An identifier that is not found is logged and left as it is.
  void list_join();
  void join_step_npc();
  void join_challenge_att();
  void join_dtb_att();
  void join_ffa_att();
  void join_sur_att();
  void join_tdm_att();
  void join_level_step();
  void join_npc_att();
  void join_level_star();
};
