/*
 * Assembles the flight range in code and keeps its flight record. Build makes the scenery, the
 * projectile and effect pools and the flight pivot, then adds the component; Start creates the
 * fighter, places the pivot, fills the ammunition counters and points the static battle hooks at
 * them. LateUpdate adds each frame to the record, releases the triggers of empty weapons and times
 * the respawn. OnDestroy drops the hooks, because they hold a pointer to this object.
 */
#include "tests/combat/ProvisionalBattle.h"

#include <cstdio>
#include <tuple>

#include "combat/BattleHooks.h"
#include "combat/DesktopControls.h"
#include "combat/EffectPool.h"
#include "combat/HealthController.h"
#include "combat/IslandHeightField.h"
#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/PlayerFighters.h"
#include "combat/bulletpool.h"
#include "combat/groundtrigger.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

void Draw(GameObject* go, engine::Mesh mesh, engine::Color color = engine::Color::white()) {
  go->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                         engine::MakeMaterial(go->name, color));
}

// Clear sky, light fog, the sun.
void BuildSky() {
  engine::RenderSettings::skybox = engine::MakeMaterial("sky", {0.33f, 0.57f, 0.88f, 1.0f});
  engine::RenderSettings::skybox->horizonColor = {0.74f, 0.84f, 0.95f, 1.0f};
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = engine::Color(212.0f / 255.0f, 218.0f / 255.0f, 230.0f / 255.0f);
  engine::RenderSettings::fogStartDistance = 1500.0f;
  engine::RenderSettings::fogEndDistance = 9000.0f;
  GameObject* sun = GameObject::Create("sun");
  sun->transform()->SetRotation(engine::Quaternion::LookRotation({-0.4f, -0.7f, 0.6f}));
  sun->AddComponent<engine::Light>();
}

// The sea at height 0 and one low island whose runway runs along X through its centre.
void BuildSeaAndIsland() {
  GameObject* sea = GameObject::Create("sea");
  sea->tag = "water";
  sea->AddComponent<engine::SeaCollider>();
  Draw(sea, engine::Meshes::SeaPlane(30000.0f, 60, {40, 96, 150, 255}));

  // One shape feeds both the collider's heights and the drawn mesh, so the ground seen and the
  // ground touched agree. Its runway measures come from the class constants, which the runway box
  // below uses too. Half the runway is 600 long, inside the radius of 760.
  IslandShape shape;
  shape.seed = 3;
  shape.radius = 760.0f;
  shape.height = 25.0f;
  shape.runwayLength = ProvisionalBattle::kRunwayLength;
  shape.runwayWidth = ProvisionalBattle::kRunwayWidth;
  shape.runwayHeight = ProvisionalBattle::kRunwayTop;
  const IslandHeightField heights(shape);
  GameObject* island = GameObject::Create("island");
  island->tag = "Terrain";
  auto* ground = island->AddComponent<engine::TerrainCollider>();
  engine::geometry::HeightField& field = ground->heightField;
  field.cell = 2.0f * shape.radius / static_cast<float>(shape.resolution);
  field.originX = field.originZ = -shape.radius;
  // Samples sit on cell corners, so n cells need n + 1 of them per side; the last one lands at
  // +radius.
  field.countX = field.countZ = shape.resolution + 1;
  // Row by row with x running fastest: sample (i, j) ends up at index j * countX + i. Swapping the
  // loops would transpose the collider's ground against the mesh.
  for (int j = 0; j < field.countZ; ++j) {
    for (int i = 0; i < field.countX; ++i)
      field.heights.push_back(heights.Height(field.originX + i * field.cell, field.originZ + j * field.cell));
  }
  Draw(island, heights.BuildMesh());

  GameObject* runway = GameObject::Create("runway");
  runway->tag = "jichang";
  // The box is 2 high, so a centre 1 below kRunwayTop makes it span 8 to 10 and puts its top level
  // with the runway. It gets no mesh, because the island's own mesh shows the strip.
  runway->transform()->SetPosition({0.0f, ProvisionalBattle::kRunwayTop - 1.0f, 0.0f});
  runway->AddComponent<engine::BoxCollider>()->size = {ProvisionalBattle::kRunwayLength, 2.0f,
                                                       ProvisionalBattle::kRunwayWidth};
}

// A burst, a plume or a shower of sparks for the effect pool's templates.
void Particles(Effectobj* e, engine::Color start, float size, float speed, int burst, float rate) {
  auto* ps = e->gameObject()->AddComponent<engine::ParticleSystem>();
  ps->startColor = start;
  ps->endColor = {start.r, start.g, start.b, 0.0f};
  ps->startSize = size;
  ps->endSize = size * 3.0f;
  ps->startSpeed = speed;
  ps->startLifetime = 1.5f;
  ps->burstCount = burst;
  ps->emissionRate = rate;
  ps->coneAngle = 80.0f;
  // A rate means a steady plume that repeats; a pure burst plays once.
  ps->loop = rate > 0.0f;
}

// An inactive object with component T, under parent.
template <class T>
T* Inactive(const char* name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  // Switched off before T is added, so T never sits on an active object here.
  go->SetActive(false);
  return go->AddComponent<T>();
}

// Each projectile pool gets an inactive original and a stock of clones. The original must be
// complete, with lifetime and mesh, before the cloning loop, since the clones are copied from it.
// Only the clones go into the free list. The effect pool gets originals alone.
void BuildPools() {
  auto* bullets = GameObject::Create("bulletpool")->AddComponent<bulletpool>();
  auto* bullet = Inactive<bulletmove>("bullet", bullets->transform());
  bullet->limitedtime = 2;
  Draw(bullet->gameObject(), engine::Meshes::BulletTracer());
  bullets->originalbullet = bullet->gameObject();
  for (int i = 0; i < 12; ++i) {
    GameObject* copy = engine::Instantiate(bullet->gameObject(), bullets->transform());
    bullets->disablelist.emplace_back(copy->GetComponent<bulletmove>());
  }
  auto* missiles = GameObject::Create("missilepool")->AddComponent<missilepool>();
  auto* missile = Inactive<missilemove>("missile", missiles->transform());
  missile->limitedtime = 8;
  Draw(missile->gameObject(), engine::Meshes::Missile());
  missiles->originalmissile = missile->gameObject();
  for (int i = 0; i < 6; ++i) {
    GameObject* copy = engine::Instantiate(missile->gameObject(), missiles->transform());
    missiles->disablelist.emplace_back(copy->GetComponent<missilemove>());
  }
  auto* effects = GameObject::Create("EffectPool")->AddComponent<EffectPool>();
  // Each row holds the kind, its lifetime and the address of the pool field that receives the
  // original. The loop copies the rows, but the copied pointer still writes to the pool.
  const std::tuple<EFFECTTYPE, float, engine::Ref<GameObject>*> kinds[] = {
      {EFFECTTYPE::diedexplosion, 4.0f, &effects->dieexplosion},
      {EFFECTTYPE::lowhpsmoke, 4.0f, &effects->lowhpsmoke},
      {EFFECTTYPE::youdaodan, 3.0f, &effects->youdaodan}};
  for (auto [kind, time, original] : kinds) {
    auto* e = Inactive<Effectobj>("effect", effects->transform());
    e->cureffecttype = kind;
    e->limitedtime = time;
    *original = e->gameObject();
    if (kind == EFFECTTYPE::diedexplosion) Particles(e, {1.0f, 0.55f, 0.15f, 1.0f}, 6.0f, 25.0f, 40, 0.0f);
    if (kind == EFFECTTYPE::lowhpsmoke) Particles(e, {0.3f, 0.3f, 0.32f, 0.8f}, 2.0f, 4.0f, 0, 20.0f);
    if (kind == EFFECTTYPE::youdaodan) Particles(e, {1.0f, 0.95f, 0.7f, 1.0f}, 1.5f, 30.0f, 24, 0.0f);
  }
}

// The loadout the menu would have chosen, when none was.
void DefaultLoadout(int planeindex) {
  PlayerAtt& att = GlobalInf::CurPlayerAtt;
  // Positive health marks a loadout as chosen. The values go into the global record, so a later
  // call finds them and keeps them.
  if (att.curheal.maxhp > 0) return;
  // Grows with the fighter's index: index 2 gets 800 + 800 = 1600 and 10 + 4 = 14.
  att.curheal = {800 + 400 * planeindex, 10 + 2 * planeindex};
  att.curweapon.machgun = 30 + 4 * planeindex;
  att.curweapon.machgun_pen = 12 + 2 * planeindex;
  att.curweapon.machgun_max = 400;
  att.curweapon.missile = 600;
  att.curweapon.missile_pen = 25;
  att.curweapon.missile_max = 4;
  att.curweapon.missile_duo = 350;
  att.curweapon.missile_duo_pen = 20;
  att.curweapon.missile_duo_max = 6;
  att.curweapon.youdaodan = 3;
}

}  // namespace

void ProvisionalBattle::Build() {
  PlayerFighters::RegisterTemplates();
  // Started here without the menu: the stored settings apply as the menu would apply them.
  GlobalInf::SetBegin();
  GlobalInf::gameover = false;
  GlobalInf::loading_over = true;
  GlobalInf::centerpoint = Vector3::zero();
  Joystick::ResetAxes();

  AudioController::Build();
  BuildSky();
  BuildSeaAndIsland();
  BuildPools();

  // The pivot has to exist before the component below, whose Start uses
  // PlaneMoveController::instance.
  GameObject* pivotObject = GameObject::Create("PlanePivot");
  pivotObject->AddComponent<PlaneMoveController>()->bodypoint =
      GameObject::Create("bodypoint", pivotObject->transform())->transform();
  GameObject::Create("ProvisionalBattle")->AddComponent<ProvisionalBattle>();

  DesktopControls::Build();
}

void ProvisionalBattle::Start() {
  // The fighter as the scene assembly sets it up: tuning, template, start pose.
  plane_smothfollow* fighter = PlayerFighters::Create(GlobalInf::CurPlayerAtt.planeindex, planeindex);
  // Has to come before the counters further down are copied from curweapon, or a start without the
  // menu would copy an unfilled loadout.
  DefaultLoadout(planeindex);
  PlaneMoveController* pivot = PlaneMoveController::instance;
  pivot->initinfo(PlayerFighters::playerCtlatt[static_cast<size_t>(planeindex)]);
  fighter->init_plane();
  fighter->set_speedeffect(GameObject::Create("speedeffect"));
  pivot->init_posrot(kStart);

  const player_weapon& w = GlobalInf::CurPlayerAtt.curweapon;
  gunshots = w.machgun_max;
  multimissiles = w.missile_duo_max;
  singlemissiles = w.missile_max;
  decoys = w.youdaodan;
  BattleHooks::cur_missile = [this] { return multimissiles; };
  BattleHooks::showbulletnum = [this](int kind) {
    int* counters[] = {&gunshots, &multimissiles, &singlemissiles, &decoys};
    // Kinds count from 1, so kind 2 takes one from multimissiles; anything outside 1 to 4 is
    // ignored. The table of pointers must keep this order.
    if (kind >= 1 && kind <= 4) --*counters[kind - 1];
  };
  BattleHooks::saveLandachi = [this] { ++landings; };
  // Read after init_posrot has placed the pivot. Left at 0, the first frame would add the start
  // heading of 90 degrees to turned.
  if (PlaneMoveController::instance) lastyaw_ = PlaneMoveController::instance->transform()->eulerAngles().y;
  if (AudioController* audio = AudioController::instance) {
    audio->play(AudioType::Game_BG, 0.0f);
    audio->play(AudioType::Engine, 0.0f);
  }
}

void ProvisionalBattle::LateUpdate() {
  PlaneMoveController* pivot = PlaneMoveController::instance;
  plane_smothfollow* fighter = plane_smothfollow::instance;
  if (!pivot || !fighter) return;
  const Transform* t = pivot->transform();
  maxheight = engine::Mathf::Max(maxheight, t->position().y);
  const float yaw = t->eulerAngles().y;
  // DeltaAngle takes the short way round: from 350 to 10 adds 20, not -340. The sum can therefore
  // pass 360 over several circles, as long as one frame turns less than 180.
  turned += engine::Mathf::DeltaAngle(lastyaw_, yaw);
  lastyaw_ = yaw;
  // The buttons hold only while there is ammunition left.
  if (gunshots <= 0) fighter->machinegunFlag = false;
  if (singlemissiles <= 0) fighter->singlemissileFlag = false;
  if (!fighter->isdied) {
    // Zeroed in each frame alive, so the next death starts a full count.
    deadtime = 0.0f;
    return;
  }
  deadtime += engine::Time::deltaTime;
  if (deadtime > 5.0f) fighter->Reset_posrot();
}

void ProvisionalBattle::OnDestroy() {
  // The hooks are static and their lambdas capture this; left in place, they would call into a
  // destroyed object.
  BattleHooks::Clear();
}

void ProvisionalBattle::OnApplicationQuit() {
  engine::Debug::Log(StateLine());
}

std::string ProvisionalBattle::StateLine() const {
  const PlaneMoveController* pivot = PlaneMoveController::instance;
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  if (!pivot || !fighter) return "flight: no fighter";
  const Vector3 p = pivot->transform()->position();
  const Vector3 e = pivot->transform()->eulerAngles();
  const HealthController* hp = fighter->PlayerHealth;
  char line[512];
  // The format and its arguments must change together, in the same order. snprintf cuts a longer
  // text off at 511 characters, and a fighter without a health component prints 0/0.
  std::snprintf(line, sizeof line,
                "flight: %s pos %.3f %.3f %.3f heading %.3f pitch %.3f speed %.3f maxheight %.3f turned %.3f "
                "landings %d island %d airfield %d died %d hp %d/%d deaths %d",
                PlayerFighters::playernames[static_cast<size_t>(planeindex)].c_str(), p.x, p.y, p.z, e.y, e.x,
                pivot->speed, maxheight, turned, landings, pivot->island ? 1 : 0,
                groundtrigger::triggered ? 1 : 0, fighter->isdied ? 1 : 0, hp ? hp->CurrentHP : 0,
                hp ? hp->MaxHP : 0, fighter->fightinfo->diednum);
  return line;
}
