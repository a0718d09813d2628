#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/Gl.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 480;  // past the intro: the units are up and fighting

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The battle as a 1280 x 720 window shows it, drawn offscreen: the game's start-up steps,
// the battle scene of campaign level `level` built by its own steps with a settings store
// of its own (level 0 as a new player's first battle, on the runway; others after it),
// settled for eight seconds (on an air start the intro is over and the units fly). Each
// frame is finished on the GPU, as a window's swap would.
class OffscreenBattle {
 public:
  bool Open(int level) {
    {
      LogCapture quiet;
      DisplayOptions options;
      options.offscreen = true;
      if (!display_.Open(options)) return false;
    }
    dir_ = fs::temp_directory_path() / ("tidewing-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    DataAssets::SetFolder(fs::path(TIDEWING_EXECUTABLE).parent_path() / "assets");
    static const bool painted = (UISprites::Paint(SpriteAtlas::Default()), true);
    (void)painted;
    RegisterGameScenes();
    Engine::Init(1);
    GlobalInf::InitScreen();
    PlayerPrefs::Open(dir_);
    if (level > 0) PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = level;
    RenderSystem::SetTarget(&display_);
    SceneManager::LoadScene(2);
    for (int i = 0; i < kSettleFrames; ++i) Frame();
    return true;
  }

  ~OffscreenBattle() {
    RenderSystem::SetTarget(nullptr);
    Engine::Shutdown();
    PlayerPrefs::Close();
    DataAssets::SetFolder({});
    GlobalInf::CurrentLevel = 0;
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Frame() {
    Engine::RunFrame(kFrame);
    gl::Finish();
  }

  const GlRenderer& renderer() { return display_.renderer(); }

 private:
  SdlDisplay display_;
  fs::path dir_;
};

// CPU time of the whole process (the GL driver's threads too) per battle frame: the
// median over the frames, the draw calls and indices of each camera, and the heap
// allocations per steady frame (our own: the driver's are not counted). Level 0 starts on
// the runway, level 4 in the air over the island and the sea.
void BM_BattleFrame(benchmark::State& state) {
  OffscreenBattle battle;
  if (!battle.Open(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no offscreen OpenGL 3.3 context");
    return;
  }
  std::vector<double> cpu;
  cpu.reserve(static_cast<size_t>(state.max_iterations));
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    const double start = ProcessCpuSeconds();
    battle.Frame();
    cpu.push_back(ProcessCpuSeconds() - start);
  }
  const uint64_t allocations = bench::AllocationCount() - allocationsBefore;
  std::nth_element(cpu.begin(), cpu.begin() + static_cast<ptrdiff_t>(cpu.size() / 2), cpu.end());
  state.counters["median_cpu_ms"] = cpu.empty() ? 0.0 : cpu[cpu.size() / 2] * 1000.0;
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<size_t>(1, cpu.size()));
  const auto& views = battle.renderer().viewStats();
  for (size_t i = 0; i < views.size(); ++i) {
    const std::string camera = "camera" + std::to_string(i);
    state.counters[camera + "_draws"] = views[i].drawCalls;
    state.counters[camera + "_indices"] = static_cast<double>(views[i].indices);
  }
  state.counters["draws"] = battle.renderer().drawCalls();
}
BENCHMARK(BM_BattleFrame)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->MeasureProcessCPUTime();

}  // namespace
