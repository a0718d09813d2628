#include <benchmark/benchmark.h>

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
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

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
  void Update() override {
    while (static_cast<int>(bulletpool::instance->enablelist.size()) < kBullets) {
      bulletpool::instance->haveshot = false;
      bulletmove* b = bulletpool::instance->GetBullet();
      if (!b) break;
      Place(b);
      b->movespeed = 600.0f;
      b->endpos = b->transform()->position() + Direction() * 100.0f;
      b->shot(10, 10, -1, true);
    }
    while (static_cast<int>(missilepool::instance->enablelist.size()) < kMissiles) {
      missilemove* m = missilepool::instance->GetMissile();
      if (!m) break;
      Place(m);
      m->transform()->SetForward(Direction());
      m->shot(100, 10, -1, 200.0f);
    }
  }

 private:
  static Vector3 Direction() {
    return Vector3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-0.3f, 0.1f),
                   engine::Random::Range(-1.0f, 1.0f))
        .normalized();
  }
  static void Place(BulletController* p) {
    p->isplayerbullet = true;
    p->transform()->SetPosition(Vector3(engine::Random::Range(-3000.0f, 3000.0f),
                                        engine::Random::Range(50.0f, 800.0f),
                                        engine::Random::Range(-3000.0f, 3000.0f)));
  }
};

template <class T>
void Premade(const char* path, int count, GameObject* pool, std::vector<engine::Ref<T>>& list) {
  for (int i = 0; i < count; ++i) {
    GameObject* go = engine::Instantiate(engine::Resources::Load(path), pool->transform());
    go->SetActive(false);
    list.emplace_back(go->GetComponent<T>());
  }
}

// Sea, an island group with its bases, 60 enemy targets, the pools filled beforehand (weak
// tiers: nothing grows) and 300 projectiles in flight.
void BuildBattle(int tier) {
  engine::Engine::Init(1);
  SetQualityTier(std::to_string(tier));
  CombatTemplates::Register();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>()->farClipPlane = 10000.0f;
  GameObject* sea = GameObject::Create("sea");
  sea->tag = "water";
  sea->AddComponent<engine::SeaCollider>();
  GameObject* islands = engine::Instantiate(engine::Resources::Load("Island/island_double"));
  for (const char* base : {"JD/Fri_JD_1", "JD/AI_JD_1"})
    engine::Instantiate(engine::Resources::Load(base), islands->transform());
  for (int i = 0; i < 60; ++i) {
    GameObject* t = GameObject::Create("target");
    t->tag = i % 2 ? "AIPlane" : "ship";
    t->transform()->SetPosition(Vector3(engine::Random::Range(-3000.0f, 3000.0f),
                                        engine::Random::Range(50.0f, 800.0f),
                                        engine::Random::Range(-3000.0f, 3000.0f)));
    t->AddComponent<engine::BoxCollider>()->size = Vector3(30, 20, 30);
  }

  GameObject* pools = GameObject::Create("pools");
  auto* bullets = pools->AddComponent<bulletpool>();
  bullets->intervaltime = 0.0f;
  Premade(CombatTemplates::playerbullet, kBullets + 20, pools, bullets->disablelist);
  auto* missiles = pools->AddComponent<missilepool>();
  Premade(CombatTemplates::playermissile, kMissiles + 10, pools, missiles->disablelist);
  GameObject* fx = GameObject::Create("EffectPool");
  EffectPool* effects = fx->AddComponent<EffectPool>();
  Premade(CombatTemplates::effects[0], 8, fx, effects->watereffect_disablelist);
  Premade(CombatTemplates::effects[4], 8, fx, effects->terrainsmoke_disablelist);
  Premade(CombatTemplates::effects[5], 120, fx, effects->missileexplosion_disablelist);
  for (auto* list : {&bullets->enablelist, &bullets->disablelist}) list->reserve(kBullets + 20);
  for (auto* list : {&missiles->enablelist, &missiles->disablelist}) list->reserve(kMissiles + 10);
  for (auto* list : {&effects->wartereffect_enablelist, &effects->watereffect_disablelist,
                     &effects->terrainsmoke_enablelist, &effects->terrainsmoke_disablelist,
                     &effects->missileexplosion_enablelist, &effects->missileexplosion_disablelist}) {
    list->reserve(130);
  }
  GameObject::Create("refire")->AddComponent<Refire>();
  for (int i = 0; i < 600; ++i) engine::Engine::RunFrame(kStep);  // well into the steady state
}

// One fixed step of 300 projectiles in flight: their moves and swept ray casts, hits and
// relaunches included. Argument: the quality tier (0: no effects or trails; 100: impact
// effects, explosions and missile trails).
void BM_ThreeHundredProjectilesPerFixedStep(benchmark::State& state) {
  BuildBattle(static_cast<int>(state.range(0)));
  uint64_t frames = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine::Engine::RunFrame(kStep);
    ++frames;
  }
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["in_flight"] =
      static_cast<double>(bulletpool::instance->enablelist.size() + missilepool::instance->enablelist.size());
  state.counters["allocations_per_step"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  engine::Engine::Shutdown();
}
BENCHMARK(BM_ThreeHundredProjectilesPerFixedStep)
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
