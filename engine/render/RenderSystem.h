#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UIDrawList.h"

namespace engine {

// Where frames are drawn: a window or an offscreen surface (engine/platform/sdl).
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual void Render(const RenderFrame& frame) = 0;
  // The last frame drawn, rows from the top.
  virtual Image ReadPixels() = 0;
};

// The drawing step of the frame (after LateUpdate): advances the trails, gathers every
// enabled camera, renderer, particle system and trail with the render settings and the
// first light into a RenderFrame, lets the UI fill the 2D pass and hands the frame to the
// target. Without a target (headless) nothing is gathered or drawn; screenshots asked for
// then are logged as impossible.
class RenderSystem {
 public:
  // Null detaches. The target must outlive its use.
  static void SetTarget(RenderTarget* target);
  static RenderTarget* target();

  // The UI toolkit's pass: called each drawn frame with the list already begun.
  static void SetUIPass(std::function<void(UIDrawList&)> pass);
  static UIDrawList& ui();

  // Fills `frame` from the scene as it stands (also used by tests and benchmarks).
  static void Gather(RenderFrame& frame);

  // Engine hooks.
  static void Init();
  static void Draw();
};

}  // namespace engine
