/*
 * Measures the engine's own cost per frame, with components that do almost no work of their own.
 * BuildWorld starts the engine and fills it, warms it up for ten frames, and leaves the benchmark
 * to time RunFrame and then shut down. One benchmark looks at time alone, the other also counts
 * heap allocations with timers and coroutines running.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

struct Counter : Behaviour {
  float sum = 0.0f;
  void Update() override { sum += Time::deltaTime; }
};

struct EarlyCounter : Counter {
  static constexpr int executionOrder = -100;
};

// Adds the frame time in Update and takes it off again in LateUpdate, so sum returns to zero while
// deltaTime holds through the frame.
struct LateCounter : Counter {
  static constexpr int executionOrder = 100;
  void LateUpdate() override { sum -= Time::deltaTime; }
};

// Repeating delayed calls and waiting routines, so their steady state is measured too.
struct Ticker : Behaviour {
  int ticks = 0;
  void Start() override {
    InvokeRepeating("tick", 0.0f, 0.05f, [this] { ++ticks; });
    StartCoroutine("wait", Loop());
  }
  // Runs without end on one coroutine frame, so later rounds need no new one.
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds{0.1f};
      co_await NextFrame{};
      co_await WaitForEndOfFrame{};
    }
  }
};

// 500 objects with 4 components each (2,000 per-frame components), in three priorities.
void BuildWorld(bool withTickers) {
  Engine::Init(1);
  for (int i = 0; i < 500; ++i) {
    GameObject* go = GameObject::Create("unit" + std::to_string(i));
    go->AddComponent<Counter>();
    go->AddComponent<EarlyCounter>();
    go->AddComponent<LateCounter>();
    // Every tenth object gets a Ticker in place of its second Counter: 50 Tickers, and still 500 x
    // 4 = 2,000 components.
    if (withTickers && i % 10 == 0) {
      go->AddComponent<Ticker>();
    } else {
      go->AddComponent<Counter>();
    }
  }
  for (int i = 0; i < 10; ++i) Engine::RunFrame(kFrame);  // Start everything
}

void BM_Frame2000Components(benchmark::State& state) {
  BuildWorld(false);
  for (auto _ : state) Engine::RunFrame(kFrame);
  // Written by hand; keep it in step with BuildWorld.
  state.counters["components"] = 2000;
  Engine::Shutdown();
}
BENCHMARK(BM_Frame2000Components)->Unit(benchmark::kMicrosecond);

void BM_SteadyStateFrameAllocations(benchmark::State& state) {
  BuildWorld(true);
  uint64_t frames = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    Engine::RunFrame(kFrame);
    ++frames;
  }
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["allocations_per_frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  Engine::Shutdown();
}
BENCHMARK(BM_SteadyStateFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
