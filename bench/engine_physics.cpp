/*
 * Measures ray casts and the fixed physics step against the same scattered world, calling Physics
 * directly instead of running whole frames. Populate needs an initialised engine and builds 300
 * colliders plus a sea; each benchmark then adds its rays or sensors before timing and shuts the
 * engine down after.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// 300 colliders of the three kinds scattered over a 4 km battle area, with a sea below.
void Populate() {
  // A fixed seed gives both benchmarks the same layout on each run, so timings stay comparable.
  Random::InitState(7);
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("unit");
    go->transform()->SetPosition(
        {Random::Range(-2000.0f, 2000.0f), Random::Range(0.0f, 600.0f), Random::Range(-2000.0f, 2000.0f)});
    go->transform()->SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    // Cycles through the shapes, giving 100 of each.
    switch (i % 3) {
      case 0:
        go->AddComponent<BoxCollider>()->size = {20, 8, 30};
        break;
      case 1:
        go->AddComponent<SphereCollider>()->radius = 10;
        break;
      default:
        go->AddComponent<CapsuleCollider>()->height = 30;
        break;
    }
  }
  GameObject::Create("sea")->AddComponent<SeaCollider>();
}

// 1,000 casts as a battle makes them: short shots and a few long aims.
void BM_Raycast1000Against300(benchmark::State& state) {
  Engine::Init(1);
  Populate();
  // Brings the placements just made into the physics shapes, as no frame runs here before the
  // casts.
  Physics::SyncTransforms();
  // Seeded anew so that the rays don't depend on how many numbers Populate has drawn.
  Random::InitState(3);
  Vector3 origins[1000];
  Vector3 directions[1000];
  for (int i = 0; i < 1000; ++i) {
    origins[i] = {Random::Range(-2000.0f, 2000.0f), Random::Range(50.0f, 600.0f),
                  Random::Range(-2000.0f, 2000.0f)};
    directions[i] =
        Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-0.3f, 0.3f), Random::Range(-1.0f, 1.0f));
  }
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      RaycastHit hit;
      // Every tenth ray is long: 100 casts of 3,000 units and 900 of 60.
      const float length = i % 10 == 0 ? 3000.0f : 60.0f;
      hits += Physics::Raycast(origins[i], directions[i], hit, length) ? 1 : 0;
    }
  }
  // Uses the total, so the compiler can't drop the casts as dead work.
  benchmark::DoNotOptimize(hits);
  Engine::Shutdown();
}
BENCHMARK(BM_Raycast1000Against300)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A fixed step's shape sync and trigger contacts with 300 colliders and 20 sensors.
void BM_FixedStep300(benchmark::State& state) {
  Engine::Init(1);
  Populate();
  for (int i = 0; i < 20; ++i) {
    GameObject* go = GameObject::Create("sensor");
    go->AddComponent<Rigidbody>();
    go->AddComponent<SphereCollider>()->isTrigger = true;
    // Lines the sensors up along x from -1000 to 900 in steps of 100.
    go->transform()->SetPosition({static_cast<float>(i) * 100.0f - 1000.0f, 100.0f, 0.0f});
  }
  for (auto _ : state) Physics::FixedStep();
  Engine::Shutdown();
}
BENCHMARK(BM_FixedStep300)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace engine
