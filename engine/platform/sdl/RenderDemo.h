#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/UIDrawList.h"

namespace engine {

// A small scene that shows the drawing at work: a fighter with a trail and smoke over the
// sea, an island with its runway, ships, and a label, a button and a progress bar.
class RenderDemo {
 public:
  static constexpr Color32 kLabelColor{255, 226, 40, 255};
  static constexpr const char* kLabel = "Tidewing";
  static constexpr Vector2 kLabelAnchor{0.0f, 190.0f};
  static constexpr float kLabelSize = 40.0f;

  RenderDemo();
  // The frame at `time` seconds for a screen of width x height pixels.
  void Fill(RenderFrame& frame, UIDrawList& ui, int width, int height, float time);

 private:
  Mesh sea_, island_, fighter_, wingman_, warship_, carrier_, tower_, hangar_, missile_;
  std::vector<TrailPoint> trail_;
};

struct RenderDemoOptions {
  bool headless = false;  // no window; a picture is drawn offscreen only for screenshots
  int frames = 0;         // 0: until the window closes (headless: 120)
  int width = 1280;
  int height = 720;
  std::vector<ScreenshotAt> screenshots;
};

// Runs the demo; returns the process exit code (1 when the window or the offscreen
// context a screenshot needs cannot be had).
int RunRenderDemo(const RenderDemoOptions& options);

}  // namespace engine
