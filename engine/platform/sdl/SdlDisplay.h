#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/sdl/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSystem.h"

struct SDL_Window;

namespace engine {

struct DisplayOptions {
  bool offscreen = false;  // no window: SDL's offscreen driver (EGL), for tests and screenshots
  int width = 1280;
  int height = 720;
  std::string title = "Tidewing";
  // Multisample even on a software rasteriser (slow: for pictures, not play).
  bool multisampleInSoftware = false;
};

// What the window tells the application; the frame loop routes them on.
struct DisplayEvents {
  std::function<void()> quit;             // the close button
  std::function<void(bool)> focus;        // focus gained (true) or lost
  std::function<void(bool)> pause;        // minimised (true) or restored
  std::function<void(int, int)> resized;  // drawable size in pixels
};

// An SDL2 window (resizable) or an offscreen surface with an OpenGL 3.3 core context.
// Frames are drawn into a frame buffer of the drawable's size, so the last one can be
// read back; Present shows it in the window.
class SdlDisplay final : public RenderTarget {
 public:
  SdlDisplay();
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // False, with one clear message, when there is no display or no OpenGL 3.3. Sets
  // Screen::width and height to the drawable size.
  bool Open(const DisplayOptions& options);
  bool isOpen() const { return context_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Also sets Screen::width and height.
  void Render(const RenderFrame& frame) override;
  void Present();
  // The last rendered frame, rows from the top.
  Image ReadPixels() override;
  // Desktop events into Input (mouse as touch 0, keys, Escape as back) and `events`.
  void PumpEvents(const DisplayEvents& events);

  GlRenderer& renderer() { return *renderer_; }
  SDL_Window* window() const { return window_; }

 private:
  bool EnsureTarget();
  void ReleaseTarget();
  void Close();
  // A hidden window with a context sharing context_'s objects, for the renderer's helper
  // thread; false (none made) where the driver cannot.
  bool OpenHelperContext();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  SDL_Window* helperWindow_ = nullptr;
  void* helperContext_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  bool offscreen_ = false;
  bool videoStarted_ = false;
  bool softwareRenderer_ = false;  // no multisampling: see Open
  bool minimised_ = false;
  int width_ = 0, height_ = 0;
  // Multisampled frames are drawn into framebuffer_ and resolved into resolveBuffer_, which
  // screenshots read and Present shows; without multisampling (always on a software
  // rasteriser) they go straight into the window's back buffer (direct_), sparing a copy of
  // every pixel a frame.
  bool direct_ = false;
  unsigned framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  unsigned resolveBuffer_ = 0, resolveColor_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0, targetSamples_ = 0;
};

}  // namespace engine
