#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "combat/EffectPool.h"
#include "combat/Effectobj.h"
#include "combat/QualityTier.h"
#include "combat/bulletpool.h"
#include "combat/missilepool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/Gl.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace {

using engine::Vector3;

// In front of the battle camera: distance ahead, then across and up.
Vector3 Ahead(float ahead, float across, float up) {
  const engine::Transform* cam = engine::Camera::main()->transform();
  return cam->position() + cam->forward() * ahead + cam->right() * across + cam->up() * up;
}

// The battle scene of campaign level 5 with a dogfight in front of the camera: a dozen
// explosions and smoke columns, 300 tracers and 20 missiles with their trails, as far as the
// tier's pools give them.
void Dogfight() {
  EffectPool* fx = EffectPool::instance;
  for (int i = 0; i < 12; ++i) {
    const int kind = i % 3 == 0 ? 2 : (i % 3 == 1 ? 5 : 3);
    fx->watertime = fx->terrainsmoketime = 0.0f;
    if (Effectobj* e = fx->GetEffectObj(kind)) {
      e->transform()->SetPosition(Ahead(300.0f + 40.0f * i, -200.0f + 40.0f * i, -40.0f + 10.0f * (i % 4)));
      if (kind == 5) {
        e->showeffect();
      } else {
        e->gameObject()->SetActive(true);
      }
    }
  }
  for (int i = 0; i < 300; ++i) {
    bulletpool::instance->haveplayershot = false;
    bulletmove* b = bulletpool::instance->GetplayerBullet();
    if (!b) break;
    b->transform()->SetPosition(Ahead(60.0f + 3.0f * i, -60.0f + 0.4f * i, -20.0f + (i % 9) * 5.0f));
    b->movespeed = 600.0f;
    b->endpos = Ahead(2000.0f, 0, 0);
    b->shot(10, 10, -1, true);
  }
  for (int i = 0; i < 20; ++i) {
    missilemove* m = missilepool::instance->GetMissile();
    if (!m) break;
    m->transform()->SetPosition(Ahead(80.0f + 20.0f * i, -150.0f + 15.0f * i, -30.0f + 3.0f * i));
    m->transform()->SetForward(engine::Camera::main()->transform()->forward() * 0.5f +
                               engine::Camera::main()->transform()->right() * (i % 2 ? 0.5f : -0.5f));
    m->shot(100, 10, -1, 150.0f);
  }
}

// One 1280 x 720 offscreen battle frame of the dogfight, by quality tier: only the drawing of
// the gathered frame is timed.
void BM_DogfightFrame(benchmark::State& state) {
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  {
    engine::LogCapture quiet;
    if (!display.Open(options)) {
      state.SkipWithError("no offscreen OpenGL 3.3 context");
      return;
    }
  }
  // The game's data from the build next door; not the first battle (no tutorial).
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXECUTABLE).parent_path() / "assets");
  engine::Engine::Init(1);
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  GlobalInf::gamemode = TASKMODE::level;
  SetQualityTier(std::to_string(state.range(0)));
  GlobalInf::CurrentLevel = 4;  // starts in the air
  engine::RenderSystem::SetTarget(&display);
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
  Dogfight();
  for (int i = 0; i < 20; ++i) engine::Engine::RunFrame(1.0f / 60.0f);  // effects grow, trails lengthen
  engine::RenderFrame frame;
  engine::RenderSystem::Gather(frame);
  display.Render(frame);
  engine::gl::Finish();
  for (auto _ : state) {
    display.Render(frame);
    engine::gl::Finish();
  }
  state.counters["particles"] = static_cast<double>(frame.particles.size());
  state.counters["tracers"] = static_cast<double>(bulletpool::instance->enablelist.size());
  state.counters["trails"] = static_cast<double>(frame.trails.size());
  state.counters["draw_calls"] = display.renderer().drawCalls();
  engine::RenderSystem::SetTarget(nullptr);
  engine::Engine::Shutdown();
  engine::PlayerPrefs::DeleteAll();
  DataAssets::SetFolder({});
}
BENCHMARK(BM_DogfightFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
