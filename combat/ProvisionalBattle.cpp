/*
 * Puts together a flyable battle without a prepared scene or menu. Build creates the world, pools,
 * pivot and stick and registers the fighter templates; Start then picks the fighter, fills in a
 * loadout if needed, places it and connects the battle hooks to this object's counters. LateUpdate
 * gathers flight figures and restarts a dead fighter, and StateLine reports the result on
 * quitting. The parts meet through GlobalInf and the pivot and fighter instances, so Build's
 * objects must exist before Start runs.
 */
#include "combat/ProvisionalBattle.h"

#include <cstdio>
#include <tuple>

#include "combat/BattleHooks.h"
#include "combat/DesktopControls.h"
#include "combat/EffectPool.h"
#include "combat/HealthController.h"
#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/PlayerFighters.h"
#include "combat/bulletpool.h"
#include "combat/groundtrigger.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The box is centred on the object and size is its full extent: the island, 9 high around y = 3.5,
// reaches from -1 to 8.
GameObject* StaticBox(const char* name, const char* tag, Vector3 center, Vector3 size) {
  GameObject* go = GameObject::Create(name);
  go->tag = tag;
  go->transform()->SetPosition(center);
  go->AddComponent<engine::BoxCollider>()->size = size;
  return go;
}

// An inactive object with component T, under parent.
template <class T>
T* Inactive(const char* name, Transform* parent) {
  // The object is switched off before T is added, so that a template does not start acting in the
  // scene as a live projectile or effect.
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  return go->AddComponent<T>();
}

void BuildPools() {
  auto* bullets = GameObject::Create("bulletpool")->AddComponent<bulletpool>();
  auto* bullet = Inactive<bulletmove>("bullet", bullets->transform());
  bullet->limitedtime = 2;
  // The template stays out of the free list and serves as the source of copies; if it were handed
  // out, later copies would take over its in-flight state.
  bullets->originalbullet = bullet->gameObject();
  for (int i = 0; i < 12; ++i) {
    GameObject* copy = engine::Instantiate(bullet->gameObject(), bullets->transform());
    bullets->disablelist.emplace_back(copy->GetComponent<bulletmove>());
  }
  auto* missiles = GameObject::Create("missilepool")->AddComponent<missilepool>();
  auto* missile = Inactive<missilemove>("missile", missiles->transform());
  missile->limitedtime = 8;
  missiles->originalmissile = missile->gameObject();
  for (int i = 0; i < 6; ++i) {
    GameObject* copy = engine::Instantiate(missile->gameObject(), missiles->transform());
    missiles->disablelist.emplace_back(copy->GetComponent<missilemove>());
  }
  auto* effects = GameObject::Create("EffectPool")->AddComponent<EffectPool>();
  const std::tuple<EFFECTTYPE, float, engine::Ref<GameObject>*> kinds[] = {
      {EFFECTTYPE::diedexplosion, 4.0f, &effects->dieexplosion},
      {EFFECTTYPE::lowhpsmoke, 4.0f, &effects->lowhpsmoke},
      {EFFECTTYPE::youdaodan, 3.0f, &effects->youdaodan}};
  // The binding copies each tuple, but `original` is a pointer, so the assignment in the loop
  // still reaches the pool's own field.
  for (auto [kind, time, original] : kinds) {
    auto* e = Inactive<Effectobj>("effect", effects->transform());
    e->cureffecttype = kind;
    e->limitedtime = time;
    *original = e->gameObject();
  }
}

// The loadout the menu would have chosen, when none was.
void DefaultLoadout(int planeindex) {
  PlayerAtt& att = GlobalInf::CurPlayerAtt;
  // A positive maxhp marks a loadout as chosen, and nothing is touched then. Otherwise the values
  // rise with the index: plane 3 gets 2000 hit points, gun damage 42 and gun penetration 18. The
  // result is global, so a later battle keeps it.
  if (att.curheal.maxhp > 0) return;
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
  // Filled in only when still unset. The interface is 480 units high, so a 1920 by 1080 screen
  // gives a ratio of 2.25 and a width of about 853.3 units.
  if (GlobalInf::ratioReltoUI <= 0.0f) {
    GlobalInf::ratioReltoUI = static_cast<float>(engine::Screen::height) / 480.0f;
    GlobalInf::screenRatioWidth = static_cast<float>(engine::Screen::width) * 480.0f / engine::Screen::height;
  }
  // Clips are synthesised once; a further Build finds the list filled and skips this, as does a
  // headless run.
  if (!engine::LaunchOptions::headless && engine::AudioSystem::clips().size() == 0)
    engine::AudioSynth::RegisterAll(engine::AudioSystem::clips());
  PlayerFighters::RegisterTemplates();
  // These values are static and outlive a battle, so they are reset here before the new one
  // starts.
  GlobalInf::gameover = false;
  GlobalInf::loading_over = true;
  GlobalInf::centerpoint = Vector3::zero();
  Joystick::ResetAxes();

  AudioController::Build();
  GameObject* sea = GameObject::Create("sea");
  sea->tag = "water";
  sea->AddComponent<engine::SeaCollider>();
  StaticBox("island", "Terrain", {0.0f, 3.5f, 0.0f}, {500.0f, 9.0f, 1300.0f});
  // The centre lies 1 below kRunwayTop and the box is 2 high, which puts its upper face exactly at
  // kRunwayTop.
  StaticBox("runway", "jichang", {0.0f, kRunwayTop - 1.0f, 0.0f}, {60.0f, 2.0f, 1200.0f});
  BuildPools();

  GameObject* pivotObject = GameObject::Create("PlanePivot");
  pivotObject->AddComponent<PlaneMoveController>()->bodypoint =
      GameObject::Create("bodypoint", pivotObject->transform())->transform();
  GameObject::Create("ProvisionalBattle")->AddComponent<ProvisionalBattle>();

  GameObject* stick = GameObject::Create("Joystick");
  // Kept inactive until the area, circles and curve are assigned, so the stick does not begin
  // working half configured.
  stick->SetActive(false);
  auto* joystick = stick->AddComponent<Joystick>();
  joystick->areaSize = {GlobalInf::screenRatioWidth, 480.0f};
  joystick->outsideCircle = GameObject::Create("outsideCircle", stick->transform())->transform();
  joystick->insideCircle = GameObject::Create("insideCircle", stick->transform())->transform();
  joystick->gravityCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
  stick->SetActive(true);
  stick->AddComponent<DesktopControls>()->joystick = joystick;
}

void ProvisionalBattle::Start() {
  // The fighter as the scene assembly sets it up: tuning, template, start pose.
  planeindex = PlayerFighters::Resolve(GlobalInf::CurPlayerAtt.planeindex);
  // Takes the resolved index, so a request that fell back to fighter 0 also gets fighter 0's
  // default strength.
  DefaultLoadout(planeindex);
  PlaneMoveController* pivot = PlaneMoveController::instance;
  pivot->initinfo(PlayerFighters::playerCtlatt[static_cast<size_t>(planeindex)]);
  const std::string path = "Player/" + PlayerFighters::playernames[static_cast<size_t>(planeindex)];
  auto* fighter = engine::Instantiate(engine::Resources::Load(path))->GetComponent<plane_smothfollow>();
  fighter->init_plane();
  fighter->set_speedeffect(GameObject::Create("speedeffect"));
  // Comes after the fighter is created because the start pose is applied to the fighter's root as
  // well as to the pivot.
  pivot->init_posrot(kStart);

  const player_weapon& w = GlobalInf::CurPlayerAtt.curweapon;
  // The counters are copies: shots reduce these and leave the loadout in GlobalInf full.
  gunshots = w.machgun_max;
  multimissiles = w.missile_duo_max;
  singlemissiles = w.missile_max;
  decoys = w.youdaodan;
  BattleHooks::cur_missile = [this] { return multimissiles; };
  BattleHooks::showbulletnum = [this](int kind) {
    // Kinds 1 to 4 stand for gun, multiple missile, single missile and decoy; other values are
    // ignored. The hooks hold `this`, which is why OnDestroy clears them.
    int* counters[] = {&gunshots, &multimissiles, &singlemissiles, &decoys};
    if (kind >= 1 && kind <= 4) --*counters[kind - 1];
  };
  BattleHooks::saveLandachi = [this] { ++landings; };
  // Read after the start pose is set, so that turning to the start heading does not count towards
  // `turned`.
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
  // Sums the shortest signed step per frame, so crossing from 350 to 10 degrees adds 20 and not
  // -340. A full circle therefore adds up to 360, and turning back subtracts.
  turned += engine::Mathf::DeltaAngle(lastyaw_, yaw);
  lastyaw_ = yaw;
  // Lowers the trigger flag once the gun is empty, whatever the controls set earlier in the frame.
  if (fighter->machinegunFlag && gunshots <= 0) fighter->machinegunFlag = false;
  if (!fighter->isdied) {
    deadtime = 0.0f;
    return;
  }
  deadtime += engine::Time::deltaTime;
  // The timer restarts only when isdied is cleared, so the reset is requested each frame past five
  // seconds until the fighter is alive again.
  if (deadtime > 5.0f) fighter->Reset_posrot();
}

void ProvisionalBattle::OnDestroy() {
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
  // May be null, in which case hit points are reported as 0/0. The line is cut to fit the buffer
  // if it grows too long.
  const HealthController* hp = fighter->PlayerHealth;
  char line[512];
  std::snprintf(line, sizeof line,
                "flight: %s pos %.3f %.3f %.3f heading %.3f pitch %.3f speed %.3f maxheight %.3f turned %.3f "
                "landings %d island %d airfield %d died %d hp %d/%d deaths %d",
                PlayerFighters::playernames[static_cast<size_t>(planeindex)].c_str(), p.x, p.y, p.z, e.y, e.x,
                pivot->speed, maxheight, turned, landings, pivot->island ? 1 : 0,
                groundtrigger::triggered ? 1 : 0, fighter->isdied ? 1 : 0, hp ? hp->CurrentHP : 0,
                hp ? hp->MaxHP : 0, fighter->fightinfo->diednum);
  return line;
}
