/*
 * Builds a small animated scene as a RenderFrame and runs the loop that shows it in a window or
 * offscreen. Each turn pumps events, starts the input frame, fills the frame for the current time
 * and hands it to the display; without a display the frame is still filled but not drawn. The
 * frame holds pointers to the demo's meshes and trail and to the draw list, so these must outlive
 * its use.
 */
#include "engine/platform/sdl/RenderDemo.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/SpritePainters.h"

namespace engine {
namespace {

// Keys shared by the atlas and the draw calls: a sprite is drawn under the same key it was painted
// with.
constexpr const char* kButton = "demo_button";
constexpr const char* kBarBack = "demo_bar_back";
constexpr const char* kBarFill = "demo_bar_fill";

// Runs on every Fill; the Has checks let each sprite be painted only while the atlas lacks it.
void PaintSprites(SpriteAtlas& atlas) {
  namespace P = SpritePainters;
  if (!atlas.Has(kButton)) {
    atlas.Add(kButton, 64, 40, P::Button({250, 200, 80, 255}, {220, 130, 30, 255}, {24, 32, 48, 255}, 10),
              {12, 12, 12, 12});
  }
  if (!atlas.Has(kBarBack))
    atlas.Add(kBarBack, 32, 16, P::Panel({20, 24, 32, 200}, {90, 100, 120, 255}, 7, 2), {8, 7, 8, 7});
  if (!atlas.Has(kBarFill))
    atlas.Add(kBarFill, 32, 16, P::Panel({70, 190, 80, 255}, {40, 120, 50, 255}, 7, 2), {8, 7, 8, 7});
}

// The view matrix is the inverse of the camera's own placement in the world. The target must
// differ from the eye, or there is no direction to look along.
RenderView CameraLookingAt(Vector3 eye, Vector3 target, float fov, float farClip) {
  RenderView view;
  view.position = eye;
  view.worldToCamera = Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::one()).inverse();
  view.fieldOfView = fov;
  view.nearClip = 0.5f;
  view.farClip = farClip;
  return view;
}

}  // namespace

// Meshes are built once here, since frame items refer to them by address. The wingman is assigned
// in the body because its look needs fields changed first.
RenderDemo::RenderDemo()
    : sea_(Meshes::SeaPlane(24000.0f, 48, {40, 96, 150, 255})),
      island_(Meshes::Island({})),
      fighter_(Meshes::Fighter({})),
      warship_(Meshes::Warship()),
      carrier_(Meshes::AircraftCarrier()),
      tower_(Meshes::Building(BuildingKind::Tower)),
      hangar_(Meshes::Building(BuildingKind::Hangar)),
      missile_(Meshes::Missile()) {
  FighterLook look;
  look.wingSweep = 55.0f;
  look.twinTails = true;
  look.canards = true;
  look.body = {120, 130, 110, 255};
  look.wing = {100, 110, 90, 255};
  wingman_ = Meshes::Fighter(look);
}

// Everything that moves is computed from time alone, so the same time and size give the same
// scene.
void RenderDemo::Fill(RenderFrame& frame, UIDrawList& ui, int width, int height, float time) {
  frame.Clear();
  RenderEnvironment& env = frame.environment;
  env.fog = true;
  env.fogColor = Color(212.0f / 255.0f, 218.0f / 255.0f, 230.0f / 255.0f);
  // The linear fog is complete at 7000, well inside the far clip of 12000, so the far plane cuts
  // only what is already fog coloured. Halfway, at 3950, it covers half.
  env.fogStart = 900.0f;
  env.fogEnd = 7000.0f;
  env.lightColor = Color::white();
  env.lightDirection = {-0.4f, -0.7f, 0.6f};

  // Moves forward 20 units a second while swaying 6 to either side; the roll swings between -6 and
  // 30.
  const Vector3 fighterPos(std::sin(time * 0.5f) * 6.0f, 140.0f, 200.0f + time * 20.0f);
  const Quaternion fighterRot = Quaternion::Euler(-4.0f, 0.0f, 18.0f * std::sin(time * 0.5f) + 12.0f);
  // The camera offset is not turned by the fighter's rotation, so the view follows its path but
  // does not roll with it.
  frame.views.push_back(CameraLookingAt(fighterPos + Vector3(-22.0f, 9.0f, -34.0f),
                                        fighterPos + Vector3(0, 0, 40), 55.0f, 12000.0f));

  auto add = [&](const Mesh& mesh, Vector3 p, Quaternion r, int layer = 0) {
    RenderItem item;
    item.mesh = &mesh;
    item.localToWorld = Matrix4x4::TRS(p, r, Vector3::one());
    item.layer = layer;
    frame.items.push_back(item);
  };
  add(sea_, {0.0f, 0.0f, 0.0f}, Quaternion::identity(), 4);
  add(island_, {150.0f, 0.0f, 1500.0f}, Quaternion::Euler(0.0f, 20.0f, 0.0f));
  add(tower_, {330.0f, 8.0f, 1480.0f}, Quaternion::identity());
  add(hangar_, {40.0f, 8.0f, 1430.0f}, Quaternion::Euler(0.0f, 20.0f, 0.0f));
  add(fighter_, fighterPos, fighterRot);
  add(wingman_, fighterPos + Vector3(40.0f, 6.0f, 50.0f), Quaternion::Euler(0.0f, -6.0f, -10.0f));
  // The missile starts 30 ahead of the fighter and restarts every 2 seconds: at time 1.5 it is 30
  // + 90 = 120 ahead.
  add(missile_, fighterPos + Vector3(8.0f, -2.0f, 30.0f + std::fmod(time, 2.0f) * 60.0f),
      Quaternion::identity());
  add(warship_, {-260.0f, 0.0f, 900.0f}, Quaternion::Euler(0.0f, 70.0f, 0.0f));
  add(carrier_, {520.0f, 0.0f, 2600.0f}, Quaternion::Euler(0.0f, -30.0f, 0.0f));

  // A trail from the wingman's tail and a little smoke.
  const Vector3 tail = fighterPos + Vector3(40.0f, 6.0f, 42.0f);
  trail_.clear();
  // Runs from the faded far end to the tail: k = 0 lies 60 behind with no width and no alpha, k =
  // 1 is at the tail with width 1.2 and alpha 200.
  for (int i = 0; i < 16; ++i) {
    const float k = static_cast<float>(i) / 15.0f;
    trail_.push_back({tail + Vector3(std::sin(time + k * 3.0f) * 2.0f, 0.0f, -60.0f * (1.0f - k)),
                      1.2f * k,
                      {255, 255, 255, static_cast<uint8_t>(200.0f * k)}});
  }
  frame.trails.push_back({&trail_, 0});
  // Smoke rising from the warship's position, larger and fainter with height. The last puff has
  // alpha 200 - 11 * 14 = 46; from a sixteenth on the value would go negative and wrap in the
  // uint8_t.
  for (int i = 0; i < 12; ++i) {
    const float k = static_cast<float>(i);
    frame.particles.push_back({Vector3(-260.0f + k * 3.0f, 20.0f + k * 6.0f, 900.0f + std::sin(k) * 4.0f),
                               10.0f + k * 2.0f,
                               k * 30.0f,
                               {90, 90, 96, static_cast<uint8_t>(200 - i * 14)},
                               0});
  }

  // The 2D pass: a label, a button and a progress bar.
  PaintSprites(ui.atlas());
  ui.Begin(width, height);
  ui.AddText(kLabel, kLabelAnchor, kLabelSize, kLabelColor, 0.5f);
  ui.AddSprite(kButton, {-80.0f, -200.0f}, {80.0f, -150.0f}, {255, 255, 255, 255});
  ui.AddText("PLAY", {0.0f, -175.0f}, 22.0f, {40, 30, 20, 255}, 0.5f);
  const float progress = 0.5f + 0.5f * std::sin(time * 0.7f);
  ui.AddSprite(kBarBack, {-200.0f, -120.0f}, {200.0f, -100.0f}, {255, 255, 255, 255});
  ui.AddSprite(kBarFill, {-200.0f, -120.0f}, {200.0f, -100.0f}, {255, 255, 255, 255}, progress);
  // Adding 0.5 before the cast rounds to the nearest percent: 0.996 gives 100, not 99.
  ui.AddText(std::to_string(static_cast<int>(progress * 100.0f + 0.5f)) + "%", {0.0f, -110.0f}, 14.0f,
             {255, 255, 255, 255}, 0.5f);
  frame.ui = &ui;
}

// Returns 1 when a needed display cannot be opened, otherwise 0 once the loop ends.
int RunRenderDemo(const RenderDemoOptions& options) {
  // A headless run without screenshots opens no display at all.
  const bool needPicture = !options.headless || !options.screenshots.empty();
  SdlDisplay display;
  if (needPicture) {
    DisplayOptions d;
    d.offscreen = options.headless;
    d.width = options.width;
    d.height = options.height;
    if (!display.Open(d)) return 1;
  }
  RenderDemo demo;
  RenderFrame frame;
  UIDrawList ui;
  bool running = true;
  DisplayEvents events;
  events.quit = [&] { running = false; };
  // Zero means no limit: a windowed run without a count lasts until quit or Escape, a headless one
  // stops after 120 frames.
  const int frames = options.frames > 0 ? options.frames : (options.headless ? 120 : 0);
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int f = 0; running && (frames == 0 || f < frames); ++f) {
    display.PumpEvents(events);
    Input::BeginFrame(f, 1.0f / 60.0f);
    // Only the loop condition reads the flag, so the current frame is still finished.
    if (Input::GetKeyDown(KeyCode::Escape)) running = false;
    // Headless time advances by frame number, so frame 90 is always at 1.5 seconds however slow
    // the drawing; a window follows the real clock.
    const float time = options.headless ? static_cast<float>(f) / 60.0f
                                        : static_cast<float>(SDL_GetPerformanceCounter() - start) /
                                              static_cast<float>(SDL_GetPerformanceFrequency());
    const int w = display.isOpen() ? display.width() : options.width;
    const int h = display.isOpen() ? display.height() : options.height;
    demo.Fill(frame, ui, w, h, time);
    for (const ScreenshotAt& shot : options.screenshots) {
      // Asked for before drawing, so that this same frame's FrameDrawn can serve it. Frames count
      // from 0: with 120 frames the last that can match is 119.
      if (shot.frame == f) ScreenCapture::CaptureScreenshot(shot.path);
    }
    if (display.isOpen()) {
      display.Render(frame);
      // Must stay between Render and Present: after an OpenGL buffer swap the back buffer's
      // contents are undefined.
      ScreenCapture::FrameDrawn([&] { return display.ReadPixels(); });
      display.Present();
    } else {
      ScreenCapture::FrameDrawn(nullptr);
    }
  }
  return 0;
}

}  // namespace engine
