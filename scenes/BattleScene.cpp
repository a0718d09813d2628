/*
 * Puts the battle scene together from a fixed list of named steps. The early steps make the data
 * store and fill the pools of projectiles, effects and forces; the later ones add the flight pivot
 * and controls, the HUD, the scene controller with its sky, sea and light, and last the battle
 * flow. Original and Premade supply the inactive template copies for the pools. Steps holds the
 * order, and SceneSteps hands the same functions to the scene registry.
 */
#include "scenes/BattleScene.h"

#include "battle/BattleFlow.h"
#include "battle/BattleHUD.h"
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
#include "scenes/BattleForces.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

using BattleScene::Original;
using BattleScene::Premade;

// Loads the template at path and copies it. The copy is switched off at once, so it waits unseen
// until something activates it; if no copy could be made, null is returned, which Premade checks
// for.
GameObject* BattleScene::Original(const char* path, Transform* parent) {
  GameObject* go = engine::Instantiate(engine::Resources::Load(path), parent);
  if (go) go->SetActive(false);
  return go;
}

namespace {

void DataStore() {
  GameObject::Create("DataController")->AddComponent<DataController>();
}

// The sea follows nothing: it is large enough for the flying range around every centre. Its
// cells are large (the renderer pays for every triangle), small enough to mottle its colour.
engine::MeshRenderer* Sea() {
  GameObject* sea = GameObject::Create("sea");
  sea->tag = "water";
  sea->AddComponent<engine::SeaCollider>();
  sea->AddComponent<ShaderQuality_water>();
  // The mesh is built in code and the renderer starts without a material. It is returned so that
  // Assembly can keep it as the scene's watermesh.
  return sea->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::Meshes::SeaPlane(40000.0f, 40, {255, 255, 255, 255})),
      nullptr);
}

// Sets up four pools in the same way: one original to copy from, and a stock of ready copies in
// disablelist, so that the first shots need no new objects.
void ProjectilePools() {
  GameObject* root = GameObject::Create("pools");

  GameObject* go = GameObject::Create("bulletpool", root->transform());
  bulletpool* bullets = go->AddComponent<bulletpool>();
  bullets->intervaltime = 0.08f;
  // The original is kept out of disablelist, so it is not handed out as a projectile: 25 bullets
  // hang under this object, but only 24 are in the list.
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
  for (const CombatTemplates::EffectKind& k : CombatTemplates::effectkinds) {
    // slot is a local holding pointers, so the writes through original and disable land in the
    // pool's own storage for that kind. A kind with a premade count of 0 still gets its original.
    const EffectPool::Kind slot = pool->KindOf(static_cast<int>(k.kind));
    *slot.original = Original(k.path, t);
    Premade(k.path, k.premade, t, *slot.disable);
  }
}

// The flight pivot, the desktop keys and the battle sounds.
void Flight() {
  // Screen values and stick axes are set before the pivot exists, so its controller does not start
  // on the axes of an earlier battle.
  GlobalInf::InitScreen();
  Joystick::ResetAxes();
  AudioController::Build();
  GameObject* pivot = GameObject::Create("PlanePivot");
  // bodypoint is a child of the pivot, so it moves and turns along with it.
  pivot->AddComponent<PlaneMoveController>()->bodypoint =
      GameObject::Create("bodypoint", pivot->transform())->transform();
  DesktopControls::Build();
}

void Assembly() {
  GameObject* go = GameObject::Create("SceneController");
  SceneController* scene = go->AddComponent<SceneController>();
  scene->IslandTra = GameObject::Create("Islands")->transform();
  // Only an inactive copy is made here, parented to the controller's object.
  scene->speedeffectobj = Original(CombatTemplates::speedeffect, go->transform());
  // The fighter attributes are copied into the scene, so changes to the scene's list leave the
  // shared table as it was.
  scene->playerCtlatt.assign(PlayerFighters::playerCtlatt.begin(), PlayerFighters::playerCtlatt.end());
  scene->sky1 = engine::MakeMaterial("sky1", Color(0.30f, 0.55f, 0.90f));
  scene->sky1->horizonColor = Color(0.80f, 0.87f, 0.95f);
  scene->sky2 = engine::MakeMaterial("sky2", Color(0.45f, 0.50f, 0.58f));
  scene->sky2->horizonColor = Color(0.60f, 0.63f, 0.68f);
  scene->water1 = engine::MakeMaterial("water1", Color(0.10f, 0.38f, 0.60f));
  scene->water2 = engine::MakeMaterial("water2", Color(0.20f, 0.29f, 0.36f));
  scene->watermesh = Sea();
  // Gets the scene after its skies, waters and sea are set; mainlight is still empty at this
  // point.
  BattleLooks::Build(*scene);
  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->SetEulerAngles(engine::Vector3(50, -30, 0));
  scene->mainlight = sun->AddComponent<engine::Light>();
  // Fog is a global render setting, not a field of this scene's objects.
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogEndDistance = 12000.0f;
}

}  // namespace

// The list is made on the first call and kept, so the returned reference stays valid. Order
// matters: Forces stands before Flight because the enemy pool has to exist before the player's
// fighter. Each entry must be a plain function; the lambda around BattleHUD::Build captures
// nothing and so converts to one.
const std::vector<BattleScene::Step>& BattleScene::Steps() {
  static const std::vector<Step> steps = {{"DataStore", DataStore}, {"ProjectilePools", ProjectilePools},
                                          {"Effects", Effects},     {"Forces", BattleForces::Build},
                                          {"Flight", Flight},       {"HUD", [] { BattleHUD::Build(); }},
                                          {"Assembly", Assembly},   {"Flow", BattleFlow::Build}};
  return steps;
}

// Drops the names and keeps the order. Each call returns a new vector, and nothing is built until
// its functions are run.
std::vector<std::function<void()>> BattleScene::SceneSteps() {
  std::vector<std::function<void()>> steps;
  for (const Step& s : Steps()) steps.emplace_back(s.build);
  return steps;
}
