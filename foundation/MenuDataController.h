#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/HangarRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/RewardRecords.h"
#include "foundation/SaveRecords.h"

// The menu scene's data store: filled at authoring time, loaded from the menu asset when the
// scene is built. Also computes the player's loadout for the battle.
class MenuDataController : public engine::Behaviour {
 public:
  static inline MenuDataController* instance = nullptr;

  std::vector<level_info> levelinfo;
  std::vector<LevelStar> starinfo;
  std::vector<levellock> levellockinfo;
  std::vector<TDMData> tdmdata;
  std::vector<DTBData> dtbdata;
  std::vector<FFAData> ffadata;
  std::vector<SurData> surdata;
  std::vector<plane_buy> PlaneData;
  std::vector<weaopn_armour> ArmourData;
  std::vector<weapon_gun> MachineGunData;
  std::vector<weapon_gun> longmissileData;
  std::vector<weapon_gun> MultipleData;
  std::vector<weapon_miss> YoudaodanData;
  std::vector<PieceData> piecedata;
  std::vector<AchievementData> AchiData;
  std::vector<DailyData> DayData;
  std::vector<BoxData> Box_data;
  std::vector<BonusData> firstbonusdata;
  std::vector<BonusData> bonusdata;
  std::vector<LevelBox> levelboxdata;

  // Registers the scene's store and loads the menu asset (unless the authoring tool fills it).
  void Awake() override;
  void OnDestroy() override;

  // The first piece that unlocks the fighter or item with this identifier, or null (silently).
  const PieceData* Getpiece(int id) const;
  // piecedata[id], or null with "not found piece!".
  const PieceData* Getdroppiece(int id) const;
  // The campaign levels that drop the piece, in level order.
  std::vector<gotoinfo> Getpiecelevel(int pieceindex) const;
  // At most one entry per challenge mode that drops the piece.
  std::vector<gotoinfo> Getpiecechallenge(int pieceindex) const;
  // The distinct drop pieces of challenge id 6..9.
  std::vector<PieceData> GetChallgePiece(int id) const;
  // Fills GlobalInf::CurPlayerAtt from the fighter's fitted items and their upgrade levels.
  void SetGlobalWeapon(int curplane) const;
  int Getplane_atk(int curplane) const;
  int Getplane_def(int curplane) const;
  const std::vector<BoxData>& Getboxdata() const { return Box_data; }

  // Authoring-time join of the star conditions.
  void list_join();
  void join_level_star();
};
