#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "combat/ai/Fri_AIController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/FightRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

class Fri_plane;

// The battle's friendly force pool, the mirror of AIPool: creates and reuses the friendly units,
// places wingmen beside the player, respawns fighters, serves the enemy units' target
// questions, places the friendly markers and credits the friendly side's kills.
class FriendPool : public engine::Behaviour {
 public:
  static constexpr int executionOrder = 30;

  static inline FriendPool* instance = nullptr;
  std::vector<engine::Ref<Fri_AIController>> friendlist;
  engine::Ref<engine::Transform> planeparent;
  engine::Ref<engine::Transform> shipparent;
  engine::Ref<engine::Transform> buildingparent;
  bool ishaveboss = false;
  int FriPlane_num = 0;
  int FriShip_num = 0;
  int FriBuild_num = 0;

  static const std::array<const char*, 2> planepaths;
  static const std::array<const char*, 3> shippaths;
  static const std::array<const char*, 9> buildpaths;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void creat_AI_Fri(const NPC_ID_num& id_num);
  void init_friplane(int planetype, int num, const Attribute& curatt, const std::vector<PosRot>* posrot);
  void init_friship(int shiptype, int num, const Attribute& curatt, const std::vector<PosRot>* posrot);
  void init_build(int buildtype, int buildnum, const Attribute& curatt, const std::vector<PosRot>* posrot);
  void creat_plane_random(engine::Transform* playertr, int num, int attnum);
  void friplane_reset(engine::Transform* player_tra);
  Fri_AIController* ship_creat_plane();
  Fri_AIController* calfirhttarget(engine::Vector3 aitrans_pos, bool isplane);
  bool check_list_num(int typeID) const;
  bool CheckFriBoss() const;
  void SetAllFalse();
  std::vector<planefightinfo> GetFightInfo() const;
  void DisableAllFri();
  void EnableAllFri();
  int check_ai_name(std::string_view strname) const;
  int check_ai_type(AI_TYPE needtype) const;
  engine::Vector3 Cal_Pos_near(const engine::Transform& bastra);
  engine::Vector3 Cal_Pos_back(const engine::Transform& bastra);

  // The friendly HUD loop (every frame).
  void showFri_hp_dir();
  // Kill credit when an enemy unit dies outside a free-for-all; writes the kill-feed line in
  // challenges and returns it (empty when none).
  std::string check_fightinfo(AI_TYPE dietype, int fri_index, int ai_index);

  int LiveBuildings() const { return buildnum; }

 private:
  Fri_AIController* GetUnit(const char* path, int& counter, int cap, bool anyFighter);
  void Enlist(Fri_AIController* unit, int& radarindex);
  Fri_plane* SpawnFighter(const char* path, int cap, bool anyFighter, const Attribute& curatt);
  // Spawns a surface unit of one kind (warship or building).
  template <class U>
  void SpawnSurface(const char* path, int num, int& counter, int cap, engine::Transform* parent,
                    int& radarindex, const Attribute& curatt, const std::vector<PosRot>* posrot, bool boss);

  engine::Ref<engine::GameObject> tempobj;
  int frilist_index = 0;
  int minimap_plane_index = 0;
  int minimap_ship_index = 0;
  int minimap_build_index = 0;
  engine::Ref<engine::GameObject> bossobj;
  std::array<int, 3> LowQuality_limitnum{2, 3, 3};
  std::string infostr;
  engine::Vector3 dirtemp;
  std::vector<int> rightval;
  int indextemp = 0;
  int valueright = 0;
  int backindex = -1;
  int buildnum = 0;
};
