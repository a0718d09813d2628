/*
 * Measures drawing one prepared frame offscreen, apart from any game logic. The benchmark builds
 * meshes, a view, 300 render items and a HUD list by hand, draws once to warm up, then renders the
 * same frame repeatedly. The frame refers to the meshes and the HUD list by pointer, so these have
 * to outlive the last Render.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/BuildingLook.h"
#include "combat/FighterLook.h"
#include "combat/IslandHeightField.h"
#include "combat/ai/ShipLook.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/sdl/Gl.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

// A 1280 x 720 offscreen frame: sea, island, 300 fighters, ships and buildings spread in
// front of the camera, and a HUD of 500 quads (sprites and text).
void BM_OffscreenFrame(benchmark::State& state) {
  SdlDisplay display;
  DisplayOptions options;
  options.offscreen = true;
  {
    // Holds back log output only while the display opens, so a machine without a context just
    // reports the skip.
    LogCapture quiet;
    if (!display.Open(options)) {
      state.SkipWithError("no offscreen OpenGL 3.3 context");
      return;
    }
  }
  // Meshes sit behind unique_ptr so that their addresses stay the same when the vector grows.
  std::vector<std::unique_ptr<Mesh>> meshes;
  meshes.push_back(std::make_unique<Mesh>(Meshes::SeaPlane(20000.0f, 48, {40, 96, 150, 255})));
  meshes.push_back(std::make_unique<Mesh>(IslandHeightField(IslandShape{}).BuildMesh()));
  meshes.push_back(std::make_unique<Mesh>(FighterLook{}.Build()));
  meshes.push_back(std::make_unique<Mesh>(ShipLook::Warship()));
  meshes.push_back(std::make_unique<Mesh>(BuildingLook::Build(BuildingKind::Tower)));
  RenderFrame frame;
  frame.environment.fog = true;
  frame.environment.fogStart = 500.0f;
  frame.environment.fogEnd = 5000.0f;
  RenderView view;
  view.position = {0, 150, -100};
  // The camera's own placement maps camera to world, so its inverse gives the view matrix.
  view.worldToCamera = Matrix4x4::TRS(view.position, Quaternion::Euler(8, 0, 0), Vector3::one()).inverse();
  view.farClip = 8000.0f;
  frame.views.push_back(view);
  auto add = [&](const Mesh* mesh, Vector3 p, float yaw) {
    RenderItem item;
    item.mesh = mesh;
    item.localToWorld = Matrix4x4::TRS(p, Quaternion::Euler(0, yaw, 0), Vector3::one());
    frame.items.push_back(item);
  };
  add(meshes[0].get(), {0, 0, 0}, 0);
  add(meshes[1].get(), {0, 0, 1500}, 30);
  // Sea and island are already two items, so 298 more make 300.
  for (int i = 0; i < 298; ++i) {
    // A grid of 20 columns, 40 apart, with rows 60 apart. For i = 45, x = (5 - 10) * 40 = -200 and
    // z = 100 + 2 * 60 = 220; 45 % 3 = 0 picks the fighter, at height 120 + 3 * 10 = 150 with yaw
    // 1665 % 360 = 225. Ships and towers stay at height 0.
    const float x = static_cast<float>(i % 20 - 10) * 40.0f, z = 100.0f + static_cast<float>(i / 20) * 60.0f;
    const Mesh* mesh = meshes[2 + i % 3].get();
    add(mesh, {x, mesh == meshes[2].get() ? 120.0f + static_cast<float>(i % 7) * 10.0f : 0.0f, z},
        static_cast<float>(i * 37 % 360));
  }
  SpriteAtlas atlas;
  UIDrawList ui(atlas);
  ui.Begin(display.width(), display.height());
  // Lays out 40 columns by 10 rows of rectangles; text then fills the list to at least 500 quads,
  // and the last string may overshoot.
  for (int i = 0; i < 400; ++i) {
    const float x = -400.0f + static_cast<float>(i % 40) * 20.0f,
                y = -200.0f + static_cast<float>(i / 40) * 40.0f;
    ui.AddRect({x, y}, {x + 16.0f, y + 16.0f}, {255, 255, 255, 160});
  }
  while (ui.quads().size() < 500) ui.AddText("SCORE 12345", {-300.0f, 200.0f}, 18.0f, {255, 255, 0, 255});
  frame.ui = &ui;
  display.Render(frame);  // uploads and shader compilation stay out of the timing
  gl::Finish();
  for (auto _ : state) {
    display.Render(frame);
    // Waits until OpenGL has completed the frame; otherwise the timing could cover little more
    // than issuing the commands.
    gl::Finish();
  }
  state.counters["draw_calls"] = display.renderer().drawCalls();
  state.counters["quads"] = static_cast<double>(ui.quads().size());
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace engine
