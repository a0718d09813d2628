#include "scenes/BattleScene.h"

#include "combat/BattleLooks.h"
#include "combat/CombatTemplates.h"
#include "combat/DesktopControls.h"
#include "combat/EffectPool.h"
#include "combat/Joystick.h"
#include "combat/NPCbulletpool.h"
#include "combat/NPCmissilepool.h"
#include "combat/PlaneMoveController.h"
#include "combat/PlayerFighters.h"
#include "combat/SceneController.h"
#include "combat/ShaderQuality_water.h"
#include "combat/bulletpool.h"
#include "combat/missilepool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "foundation/AudioController.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// An inactive scene copy of a template: the original that a pool copies when it grows.
GameObject* Original(const char* path, Transform* parent) {
  GameObject* go = engine::Instantiate(engine::Resources::Load(path), parent);
  if (go) go->SetActive(false);
  return go;
}

// count inactive copies of the template under parent, for the pool's free list.
template <class T>
void Premade(const char* path, int count, Transform* parent, std::vector<engine::Ref<T>>& list) {
  for (int i = 0; i < count; ++i) {
    GameObject* go = Original(path, parent);
    if (T* item = go ? go->GetComponent<T>() : nullptr) list.emplace_back(item);
  }
}

void DataStore() {
  GameObject::Create("DataController")->AddComponent<DataController>();
}

// The sea follows nothing: it is large enough for the flying range around every centre.
engine::MeshRenderer* Sea() {
  GameObject* sea = GameObject::Create("sea");
  sea->tag = "water";
  sea->AddComponent<engine::SeaCollider>();
  sea->AddComponent<ShaderQuality_water>();
  return sea->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::Meshes::SeaPlane(40000.0f, 80, {255, 255, 255, 255})),
      nullptr);
}

void ProjectilePools() {
  GameObject* root = GameObject::Create("pools");

  GameObject* go = GameObject::Create("bulletpool", root->transform());
  bulletpool* bullets = go->AddComponent<bulletpool>();
  bullets->intervaltime = 0.08f;
  bullets->originalbullet = Original(CombatTemplates::playerbullet, go->transform());
  Premade(CombatTemplates::playerbullet, 24, go->transform(), bullets->disablelist);

  go = GameObject::Create("missilepool", root->transform());
  missilepool* missiles = go->AddComponent<missilepool>();
  missiles->originalmissile = Original(CombatTemplates::playermissile, go->transform());
  Premade(CombatTemplates::playermissile, 8, go->transform(), missiles->disablelist);

  go = GameObject::Create("NPCbulletpool", root->transform());
  NPCbulletpool* npcbullets = go->AddComponent<NPCbulletpool>();
  npcbullets->intervaltime = 0.1f;
  npcbullets->originalbullet = Original(CombatTemplates::npcbullet, go->transform());
  Premade(CombatTemplates::npcbullet, 16, go->transform(), npcbullets->disablelist);

  go = GameObject::Create("NPCmissilepool", root->transform());
  NPCmissilepool* npcmissiles = go->AddComponent<NPCmissilepool>();
  npcmissiles->intervaltime = 1.5f;
  npcmissiles->originalmissile = Original(CombatTemplates::npcmissile, go->transform());
  Premade(CombatTemplates::npcmissile, 6, go->transform(), npcmissiles->disablelist);
}

void Effects() {
  GameObject* go = GameObject::Create("EffectPool");
  EffectPool* pool = go->AddComponent<EffectPool>();
  pool->watertimelimit = 0.2f;
  pool->terrainsmoketimelimit = 0.2f;
  Transform* t = go->transform();
  // Per kind: the original the pool grows from and the copies made ready at the start.
  const struct {
    engine::Ref<GameObject> EffectPool::*original;
    EffectPool::List EffectPool::*free;
    int count;
  } kinds[] = {
      {&EffectPool::originalwatereffect, &EffectPool::watereffect_disablelist, 4},
      {&EffectPool::lowhpsmoke, &EffectPool::lowhpsmoke_disablelist, 2},
      {&EffectPool::lowhpsmoke_ship, &EffectPool::lowhpsmoke_ship_disablelist, 2},
      {&EffectPool::dieexplosion, &EffectPool::dieexplosion_disablelist, 3},
      {&EffectPool::originalterrainSmoke, &EffectPool::terrainsmoke_disablelist, 4},
      {&EffectPool::missileexplosion, &EffectPool::missileexplosion_disablelist, 4},
      {&EffectPool::youdaodan, &EffectPool::youdaodan_disablelist, 4},
      {&EffectPool::dieexplosion_ship, &EffectPool::dieexplosion_ship_disablelist, 2},
      {&EffectPool::lowhpsmoke_building, &EffectPool::lowhpsmoke_build_disablelist, 2},
  };
  for (size_t k = 0; k < std::size(kinds); ++k) {
    const char* path = CombatTemplates::effects[k];
    pool->*kinds[k].original = Original(path, t);
    Premade(path, kinds[k].count, t, pool->*kinds[k].free);
  }
}

// The flight pivot, the stick with the throttle buttons and desktop keys, and the battle sounds.
void Flight() {
  GlobalInf::InitScreen();
  Joystick::ResetAxes();
  AudioController::Build();
  GameObject* pivot = GameObject::Create("PlanePivot");
  pivot->AddComponent<PlaneMoveController>()->bodypoint =
      GameObject::Create("bodypoint", pivot->transform())->transform();
  DesktopControls::Build();
}

void Assembly() {
  GameObject* go = GameObject::Create("SceneController");
  SceneController* scene = go->AddComponent<SceneController>();
  scene->IslandTra = GameObject::Create("Islands")->transform();
  scene->speedeffectobj = Original(CombatTemplates::speedeffect, go->transform());
  scene->playerCtlatt.assign(PlayerFighters::playerCtlatt.begin(), PlayerFighters::playerCtlatt.end());
  scene->sky1 = engine::MakeMaterial("sky1", Color(0.30f, 0.55f, 0.90f));
  scene->sky1->horizonColor = Color(0.80f, 0.87f, 0.95f);
  scene->sky2 = engine::MakeMaterial("sky2", Color(0.45f, 0.50f, 0.58f));
  scene->sky2->horizonColor = Color(0.60f, 0.63f, 0.68f);
  scene->water1 = engine::MakeMaterial("water1", Color(0.10f, 0.38f, 0.60f));
  scene->water2 = engine::MakeMaterial("water2", Color(0.20f, 0.29f, 0.36f));
  scene->watermesh = Sea();
  BattleLooks::Build(*scene);
  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->SetEulerAngles(engine::Vector3(50, -30, 0));
  scene->mainlight = sun->AddComponent<engine::Light>();
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogEndDistance = 12000.0f;
}

// Play starts once the scene stands.
void Begin() {
  GlobalInf::loading_over = true;
}

}  // namespace

std::vector<std::function<void()>> BattleSceneSteps() {
  return {DataStore, ProjectilePools, Effects, Flight, Assembly, Begin};
}
