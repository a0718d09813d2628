#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "combat/ai/AIController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/FightRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

class AI_plane;
class BuildingAIController;
class ShipController;

// The battle's enemy force pool: creates the enemy units from their templates, keeps every unit
// it created in one list whose positions are the pool indices, reuses inactive units as free
// slots, caps creation on the two lowest tiers, respawns fighters, serves the target questions
// of both sides, chooses the player's aim lock, places the markers, credits kills and writes
// the kill feed.
class AIPool : public engine::Behaviour {
 public:
  static constexpr int executionOrder = 20;

  static inline AIPool* instance = nullptr;
  std::vector<engine::Ref<AIController>> AIList;
  engine::Ref<engine::Transform> planeParent;
  engine::Ref<engine::Transform> shipParent;
  engine::Ref<engine::Transform> buildingParent;
  bool ishaveboss = false;
  int AiPlane_num = 0;
  int AiShip_num = 0;
  int AiBuild_num = 0;
  engine::Ref<AIController> curaimAI;

  // Template paths by kind number within fighters, warships and buildings.
  static const std::array<const char*, 2> planepaths;
  static const std::array<const char*, 3> shippaths;
  static const std::array<const char*, 9> buildpaths;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void initinfo(float dis, engine::Transform* tra);
  void creat_AI(const NPC_ID_num& id_num);
  void init_aiplane(int planetype, int planenum, const Attribute& curatt, const std::vector<PosRot>* posrot);
  void init_aiship(int shiptype, int shipnum, const Attribute& curatt, const std::vector<PosRot>* posrot);
  void init_build(int buildtype, int buildnum, const Attribute& curatt, const std::vector<PosRot>* posrot);
  void creat_plane_fixed(int num, int attnum, const std::vector<PosRot>& pr);
  void creat_plane_random(engine::Transform* playertr, int num, int attnum);
  void aiplane_reset(engine::Transform* player_tra);
  AIController* ship_creat_plane();
  AIController* calaitarget(engine::Vector3 fri_trans_pos, bool isplane, int listindex, bool isai);
  bool check_list_num(int typeID) const;
  bool CheckBoss() const;
  void SetAllFalse();
  std::vector<planefightinfo> GetFightInfo() const;
  void DisableAllAI();
  void EnableAllAI();
  int check_ai_name(std::string_view strname) const;
  int check_ai_type(AI_TYPE needtype) const;
  engine::Vector3 Cal_Pos(const engine::Transform& bastra);
  engine::Vector3 Cal_Pos_back(const engine::Transform& bastra);
  engine::Vector3 Cal_Pos_guide(const engine::Transform& bastra) const;

  // The aim lock and the enemy HUD loop (every frame).
  void setCurAim();
  void checkAIM();
  void showflaghp_frame_dir();
  // Kill credit when a friendly unit, the player or (free-for-all) an enemy unit dies; writes
  // the kill-feed line in challenges and returns it (empty when none).
  std::string check_fightinfo(AI_TYPE dietype, int ai_index, int fri_index);

  // Live enemy units and buildings counted by the last HUD loop.
  int LiveCount() const { return ai_active_num; }
  int LiveBuildings() const { return build_num; }

 private:
  // The unit of a spawn: a free one reused, or a new one from the template (null when the
  // low-tier cap is reached or there is no template).
  AIController* GetUnit(const char* path, int& counter, int cap, bool anyFighter);
  // A new unit's pool and radar indices and its place in the list.
  void Enlist(AIController* unit, int& radarindex);
  // One fighter got, enlisted when new, set up and armed; null when none could be had.
  AI_plane* SpawnFighter(const char* path, int cap, bool anyFighter, const Attribute& curatt);
  // A fighter of either model for the challenge spawns.
  AI_plane* SpawnAnyFighter(const Attribute& curatt);
  // Spawns surface units of one kind (warships or buildings).
  template <class U>
  void SpawnSurface(const char* path, int num, int& counter, int cap, engine::Transform* parent,
                    int& radarindex, const Attribute& curatt, const std::vector<PosRot>* posrot, bool boss);

  float playerFightDis = 1500.0f;
  engine::Ref<engine::Transform> PlayerTra;
  engine::Ref<engine::GameObject> tempobj;
  int ailist_index = 0;
  int minimap_plane_index = 0;
  int minimap_ship_index = 0;
  int minimap_build_index = 0;
  engine::Ref<AIController> bossai;
  std::array<int, 3> LowQuality_limitnum{4, 3, 3};
  std::string infostr;
  engine::Vector3 dirtemp;
  int backindex = -1;
  std::vector<engine::Ref<AIController>> canfightlist;
  float tempdis = 0.0f;
  float mindis = 0.0f;
  int ai_active_num = 0;
  int build_num = 0;
};
