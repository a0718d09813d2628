/*
 * Measures the time and heap allocations of one 0.02 s game step while 300 projectiles are kept in
 * flight. BuildBattle loads the battle, adds targets, stocks the pools and lets the fight settle;
 * only then does the benchmark start timing RunFrame. Refire runs inside those frames and replaces
 * ended projectiles, so relaunching is part of the measured cost. Both sides meet in the pool
 * singletons, which are read after the scene has loaded and run a frame, and before Shutdown.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "combat/CombatTemplates.h"
#include "combat/EffectPool.h"
#include "combat/QualityTier.h"
#include "combat/bulletpool.h"
#include "combat/missilepool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScenes.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kStep = 0.02f;  // one frame = one fixed step
constexpr int kBullets = 200;
constexpr int kMissiles = 100;

// Keeps kBullets bullets and kMissiles missiles in flight: every frame it relaunches what
// ended, from random points of the battle box toward random directions.
class Refire : public engine::Behaviour {
 public:
  // Tops up by list length, not by tracking single projectiles: with 197 bullets live, three are
  // launched. Each launch has to lengthen enablelist, or the loop ends only when the pool hands
  // out null.
  void Update() override {
    while (static_cast<int>(bulletpool::instance->enablelist.size()) < kBullets) {
      // Cleared before each request because several bullets may be launched within one frame.
      bulletpool::instance->haveshot = false;
      bulletmove* b = bulletpool::instance->GetBullet();
      if (!b) break;
      Place(b);
      b->movespeed = 600.0f;
      // Reads the position that Place has just set, so Place has to come first. The direction has
      // length 1, which puts the end point 100 units away.
      b->endpos = b->transform()->position() + Direction() * 100.0f;
      b->shot(10, 10, -1, true);
    }
    while (static_cast<int>(missilepool::instance->enablelist.size()) < kMissiles) {
      missilemove* m = missilepool::instance->GetMissile();
      if (!m) break;
      Place(m);
      // A missile is given its course through the transform's forward vector, where a bullet gets
      // an end point.
      m->transform()->SetForward(Direction());
      m->shot(100, 10, -1, 200.0f);
    }
  }

 private:
  // The vertical range is centred on -0.1, so shots tend slightly downward toward the sea and
  // land. For example, (1, -0.3, 0) has length 1.044 and becomes about (0.958, -0.287, 0).
  static Vector3 Direction() {
    return Vector3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-0.3f, 0.1f),
                   engine::Random::Range(-1.0f, 1.0f))
        .normalized();
  }
  // Takes the common base class so that bullets and missiles share it. The box matches the one
  // BuildBattle scatters its targets in; change both together or the hit rate shifts.
  static void Place(BulletController* p) {
    p->isplayerbullet = true;
    p->transform()->SetPosition(Vector3(engine::Random::Range(-3000.0f, 3000.0f),
                                        engine::Random::Range(50.0f, 800.0f),
                                        engine::Random::Range(-3000.0f, 3000.0f)));
  }
};

// The battle of campaign level 6 (the double island with both bases) built as the game builds
// it, 60 enemy targets, the pools filled beforehand (weak tiers: nothing grows) and 300
// projectiles in flight.
void BuildBattle(int tier) {
  engine::Engine::Init(1);
  SetQualityTier(std::to_string(tier));
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXECUTABLE).parent_path() / "assets");
  // Wipes the stored preferences so that earlier runs can't influence the battle. The gamefirst
  // flag is written afterwards, as the wipe would remove it.
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 6;
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  engine::Engine::RunFrame(kStep);
  for (int i = 0; i < 60; ++i) {
    GameObject* t = GameObject::Create("target");
    // Odd indices become planes and even ones ships, 30 of each.
    t->tag = i % 2 ? "AIPlane" : "ship";
    t->transform()->SetPosition(Vector3(engine::Random::Range(-3000.0f, 3000.0f),
                                        engine::Random::Range(50.0f, 800.0f),
                                        engine::Random::Range(-3000.0f, 3000.0f)));
    t->AddComponent<engine::BoxCollider>()->size = Vector3(30, 20, 30);
  }

  bulletpool* bullets = bulletpool::instance;
  missilepool* missiles = missilepool::instance;
  EffectPool* effects = EffectPool::instance;
  // No pause between shots, since Refire may need many bullets in a single frame.
  bullets->intervaltime = 0.0f;
  // Adds 220 bullets here and 110 missiles below, 20 and 10 more than are kept in flight, so a
  // launch can find a spare one.
  BattleScene::Premade(CombatTemplates::playerbullet, kBullets + 20, bullets->transform(),
                       bullets->disablelist);
  BattleScene::Premade(CombatTemplates::playermissile, kMissiles + 10, missiles->transform(),
                       missiles->disablelist);
  const std::pair<EFFECTTYPE, int> impacts[] = {
      {EFFECTTYPE::bulletwater, 8}, {EFFECTTYPE::bulletterrain, 8}, {EFFECTTYPE::missileExplosion, 120}};
  for (auto [kind, count] : impacts) {
    const auto k = static_cast<size_t>(kind);
    BattleScene::Premade(CombatTemplates::effectkinds[k].path, count, effects->transform(),
                         *effects->KindOf(static_cast<int>(kind)).disable);
  }
  // Room for 240 bullets and 120 missiles per list. Entries can then move between the lists
  // without a reallocation showing up in the allocation count.
  for (auto* list : {&bullets->enablelist, &bullets->disablelist}) list->reserve(kBullets + 40);
  for (auto* list : {&missiles->enablelist, &missiles->disablelist}) list->reserve(kMissiles + 20);
  for (auto [kind, count] : impacts) {
    // Kind is copied, but its members point to the lists, so the reserve calls reach the pool's
    // own lists.
    const EffectPool::Kind slot = effects->KindOf(static_cast<int>(kind));
    slot.enable->reserve(140);
    slot.disable->reserve(140);
  }
  // Added only once the pools are stocked, because its first Update launches the full load.
  GameObject::Create("refire")->AddComponent<Refire>();
  // 600 steps of 0.02 s make 12 s of game time, all of it before timing starts.
  for (int i = 0; i < 600; ++i) engine::Engine::RunFrame(kStep);  // well into the steady state
}

// One fixed step of 300 projectiles in flight: their moves and swept ray casts, hits and
// relaunches included. Argument: the quality tier (0: no effects or trails; 100: impact
// effects, explosions and missile trails).
void BM_ThreeHundredProjectilesPerFixedStep(benchmark::State& state) {
  BuildBattle(static_cast<int>(state.range(0)));
  uint64_t frames = 0;
  // Taken after BuildBattle so that loading and stocking are left out.
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine::Engine::RunFrame(kStep);
    ++frames;
  }
  // Read before the counters are filled in, since inserting into that map allocates too.
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["in_flight"] =
      static_cast<double>(bulletpool::instance->enablelist.size() + missilepool::instance->enablelist.size());
  // Guards the division for a run without frames; 50 allocations over 1,000 frames give 0.05.
  state.counters["allocations_per_step"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  // The library may call this function several times, so each call takes down the battle it built.
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
}
BENCHMARK(BM_ThreeHundredProjectilesPerFixedStep)
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
