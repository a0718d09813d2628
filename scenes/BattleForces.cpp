#include "scenes/BattleForces.h"

#include <string>

#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

using engine::GameObject;
using engine::Transform;

namespace {

Transform* Parent(const char* name, Transform* under) {
  return GameObject::Create(name, under)->transform();
}

// The attribute index at position i of a challenge's list, or -1 (logged) when the list is short.
int AttAt(const std::vector<int32_t>& list, int i, const char* what) {
  if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<size_t>(i)];
  engine::Debug::LogError("challenge " + std::to_string(GlobalInf::chanllengeid) + ": no " + what +
                          " attribute for kind " + std::to_string(i) + ", spawn skipped");
  return -1;
}

template <class Pool, class Spawn>
void Groups(const std::vector<NPC_ID_num>& groups, const std::vector<int32_t>& atts, const char* what,
            Spawn spawn) {
  const DataController* store = DataController::instance;
  for (const NPC_ID_num& e : groups) {
    const int att = AttAt(atts, e.ID, what);
    if (att < 0 || att >= static_cast<int>(store->DataAttribute.size())) continue;
    spawn(e.ID, e.num, store->DataAttribute[static_cast<size_t>(att)],
          e.pos_rot.empty() ? nullptr : &e.pos_rot);
  }
}

void Challenge(const DataController& store, Transform* rig) {
  const int mode = GlobalInf::chanllenge_mode;
  AIPool* enemy = AIPool::instance;
  FriendPool* friends = FriendPool::instance;
  auto in = [mode](const auto& list) { return mode >= 0 && mode < static_cast<int>(list.size()); };
  switch (GlobalInf::chanllengeid) {
    case 6:
      if (in(store.surdata) && !store.surdata[static_cast<size_t>(mode)].enemynum.empty()) {
        const SurData& s = store.surdata[static_cast<size_t>(mode)];
        enemy->creat_plane_random(rig, s.enemynum[0], s.enemyatt.empty() ? -1 : s.enemyatt[0]);
      }
      break;
    case 7:
      if (in(store.tdmdata)) {
        const int att = store.tdmdata[static_cast<size_t>(mode)].planeatt;
        friends->creat_plane_random(rig, 4, att);
        enemy->creat_plane_fixed(5, att, store.AIStartPos);
      }
      break;
    case 8:
      if (in(store.dtbdata)) {
        const DTBData& d = store.dtbdata[static_cast<size_t>(mode)];
        friends->creat_plane_random(rig, 4, d.planeatt);
        enemy->creat_plane_fixed(5, d.planeatt, store.AIStartPos);
        const bool sea = mode == 1;
        Groups<AIPool>(sea ? store.DataBuild_AI_sea : store.DataBuild_AI, d.buildatt, "building",
                       [enemy](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                         enemy->init_build(k, n, a, p);
                       });
        Groups<FriendPool>(sea ? store.DataBuild_Fri_sea : store.DataBuild_Fri, d.buildatt, "building",
                           [friends](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                             friends->init_build(k, n, a, p);
                           });
        if (sea) {
          Groups<AIPool>(store.sea_ship_AI, d.shipatt, "warship",
                         [enemy](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                           enemy->init_aiship(k, n, a, p);
                         });
          Groups<FriendPool>(store.sea_ship_Fri, d.shipatt, "warship",
                             [friends](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                               friends->init_friship(k, n, a, p);
                             });
        }
      }
      break;
    case 9:
      if (in(store.ffadata)) {
        enemy->creat_plane_fixed(5 + 2 * mode, store.ffadata[static_cast<size_t>(mode)].planeatt,
                                 store.AIStartPos);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void BattleForces::Build() {
  GameObject* root = GameObject::Create("Forces");
  GameObject* go = GameObject::Create("AIPool", root->transform());
  AIPool* enemy = go->AddComponent<AIPool>();
  enemy->planeParent = Parent("planes", go->transform());
  enemy->shipParent = Parent("ships", go->transform());
  enemy->buildingParent = Parent("buildings", go->transform());
  go = GameObject::Create("FriendPool", root->transform());
  FriendPool* friends = go->AddComponent<FriendPool>();
  friends->planeparent = Parent("planes", go->transform());
  friends->shipparent = Parent("ships", go->transform());
  friends->buildingparent = Parent("buildings", go->transform());
  // The map's units come once the player's fighter stands, in the first frame.
  enemy->Invoke("SpawnMapForces", 0.0f, SpawnMapForces);
}

void BattleForces::SpawnMapForces() {
  const DataController* store = DataController::instance;
  if (!store || !AIPool::instance || !FriendPool::instance) return;
  // A campaign level's units come through its task runner and steps.
  if (GlobalInf::gamemode == TASKMODE::level) return;
  plane_smothfollow* player = plane_smothfollow::instance;
  Challenge(*store, player ? player->m_Transform.get() : nullptr);
}
