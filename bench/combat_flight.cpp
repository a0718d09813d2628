#include <benchmark/benchmark.h>

#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/PlayerFighters.h"
#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "foundation/GlobalInf.h"

// One battle frame of the flight pivot, the fighter chasing it and its camera, turning with
// the stick held right and back, in the air.
static void BM_FlightFrame(benchmark::State& state) {
  engine::Engine::Init(1);
  GlobalInf::loading_over = true;
  GlobalInf::gameover = false;
  GlobalInf::hasInit = true;
  GlobalInf::currentQuality = Quality::High;
  GlobalInf::CurPlayerAtt.curheal = {1000, 20};
  PlayerFighters::RegisterTemplates();
  engine::GameObject* pivotObject = engine::GameObject::Create("PlanePivot");
  pivotObject->SetActive(false);
  auto* pivot = pivotObject->AddComponent<PlaneMoveController>();
  pivot->bodypoint = engine::GameObject::Create("bodypoint", pivotObject->transform())->transform();
  pivotObject->SetActive(true);
  int used = 0;
  plane_smothfollow* fighter = PlayerFighters::Create(8, used);
  pivot->initinfo(PlayerFighters::playerCtlatt[static_cast<size_t>(used)]);
  fighter->init_plane();
  pivot->init_posrot(PosRot{{0.0f, 1500.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
  Joystick::joystickAxis = {0.4f, -0.1f};
  engine::Engine::RunFrame(1.0f / 60.0f);
  for (auto _ : state) {
    engine::Engine::RunFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(pivot->speed);
  }
  Joystick::ResetAxes();
  engine::Engine::Shutdown();
}
BENCHMARK(BM_FlightFrame)->Repetitions(9)->DisplayAggregatesOnly(true);
