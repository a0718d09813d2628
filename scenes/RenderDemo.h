#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// A small scene that shows the drawing at work: a fighter and a wingman with a trail
// over the sea, an island with its runway and buildings, ships with smoke, and a label,
// a button and a progress bar in the 2D pass. Built from objects and components and run
// by the engine's frame loop like any scene.
struct RenderDemo {
  static constexpr engine::Color32 kLabelColor{255, 226, 40, 255};
  static constexpr const char* kLabel = "Tidewing";
  static constexpr engine::Vector2 kLabelAnchor{0.0f, 190.0f};
  static constexpr float kLabelSize = 40.0f;

  // Creates the demo's objects in the current scene and sets the UI pass.
  static void Build();
};

struct RenderDemoOptions {
  bool headless = false;  // no window; a picture is drawn offscreen only for screenshots
  int frames = 0;         // 0: until the window closes (headless: 120)
  int width = 1280;
  int height = 720;
};

// Runs the demo from Engine::Init to Shutdown, taking the command line's screenshots; returns the
// process exit code (1 when the window, or the offscreen context a screenshot needs, cannot be
// had, or a screenshot was not written).
int RunRenderDemo(const RenderDemoOptions& options);
