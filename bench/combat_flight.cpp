#include <benchmark/benchmark.h>

#include <filesystem>

#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

// One frame of the battle of campaign level 4 (an air start over the big island) as the game
// builds it, on the High tier, fighter F22, turning with the stick held right and back.
static void BM_FlightFrame(benchmark::State& state) {
  engine::Engine::Init(1);
  SetQualityTier("300");
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXECUTABLE).parent_path() / "assets");
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 4;
  GlobalInf::CurPlayerAtt.planeindex = 8;
  GlobalInf::CurPlayerAtt.curheal = {1000, 20};
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  for (int i = 0; i < 2; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
  for (auto _ : state) {
    Joystick::joystickAxis = {0.4f, -0.1f};
    engine::Engine::RunFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(PlaneMoveController::instance->speed);
  }
  Joystick::ResetAxes();
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
}
BENCHMARK(BM_FlightFrame)->Repetitions(9)->DisplayAggregatesOnly(true);
