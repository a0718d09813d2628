/*
 * Owns an SDL window or offscreen surface with its OpenGL context, draws frames into it and turns
 * desktop events into input. Open starts video, then makes the window, the context, an optional
 * helper context and the renderer; Close takes them down, renderer first, but leaves SDL's video
 * running. Render asks EnsureTarget for a target that fits the current size and sample count, and
 * Present shows the result. PumpEvents only records a new size, so the target is rebuilt at the
 * next Render. Drawing relies on context_ being current on the calling thread, as Open leaves it.
 */
#include "engine/platform/sdl/SdlDisplay.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/Gl.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

// Letters, digits and function keys are mapped by their offset in a run, so KeyCode must keep A to
// Z, Alpha0 to Alpha9 and F1 to F12 consecutive: SDLK_c is 2 past SDLK_a and becomes A + 2. Keys
// without a mapping give None, which PumpEvents drops.
KeyCode KeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// SDL's video and its GL library stay up for the rest of the process once started, so the
// GL driver is never unloaded under memory it still holds; only a change between window
// and offscreen restarts them.
bool StartVideo(bool offscreen) {
  // Shared by every display in the process, and set only once a start has fully succeeded, so a
  // failed start is tried again at the next Open.
  static int mode = -1;  // -1 none, 0 window, 1 offscreen
  if (mode == (offscreen ? 1 : 0)) return true;
  if (mode != -1) {
    SDL_GL_UnloadLibrary();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    mode = -1;
  }
  // SDL would fall back to its invisible offscreen driver when there is no display.
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  // An empty variable counts as unset. A driver the user named skips both no-display checks below.
  const bool chosen = forced != nullptr && *forced != '\0';
  auto present = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  if (!offscreen && !chosen && !present("DISPLAY") && !present("WAYLAND_DISPLAY")) {
    Debug::LogError(
        "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset); --headless runs without "
        "one");
    return false;
  }
  // SDL picks its driver during SDL_InitSubSystem, so the hint has to come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("cannot open a window: ") + SDL_GetError() +
                    (offscreen ? "" : "; --headless runs without one"));
    return false;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // The variables can be set and SDL may still have ended on a driver that shows nothing, so the
  // driver really in use is checked as well.
  if (!offscreen && !chosen && (driver == "offscreen" || driver == "dummy")) {
    Debug::LogError("cannot open a window: no display; --headless runs without one");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Loading the library here holds a reference beyond those of the windows, so destroying the last
  // window does not unload it.
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    Debug::LogError(std::string("no OpenGL library: ") + SDL_GetError() +
                    " (Mesa drivers: the Debian packages libgl1-mesa-dri and libegl1)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  mode = offscreen ? 1 : 0;
  return true;
}

}  // namespace

SdlDisplay::SdlDisplay() = default;

SdlDisplay::~SdlDisplay() {
  Close();
}

// Can be called again on an open display, which is closed first. Failures after video has started
// go through Close, so a false return from them leaves no window, context or renderer behind.
bool SdlDisplay::Open(const DisplayOptions& options) {
  Close();
  offscreen_ = options.offscreen;
  if (!StartVideo(offscreen_)) return false;
  videoStarted_ = true;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  // Even offscreen a context needs a window to belong to; it just stays hidden.
  flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_ == nullptr) {
    Debug::LogError(std::string("cannot open a window: ") + SDL_GetError());
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    Debug::LogError(std::string("no OpenGL 3.3 core context: ") + SDL_GetError() +
                    " (Mesa drivers: the Debian packages libgl1-mesa-dri and libegl1)");
    Close();
    return false;
  }
  if (!gl::Load()) {
    Debug::LogError("the OpenGL context lacks functions of version 3.3");
    Close();
    return false;
  }
  // Acts on the current context, so it has to follow its creation. Offscreen frames are not shown
  // and have no refresh to wait for.
  SDL_GL_SetSwapInterval(offscreen_ ? 0 : 1);
  {
    // A software rasteriser shades every sample: multisampling would cost it most of its
    // frame rate, so it draws without.
    const auto* name = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    // With multisampleInSoftware set this stays false even on llvmpipe, and EnsureTarget then
    // follows QualitySettings::antiAliasing as it does on a GPU.
    softwareRenderer_ = !options.multisampleInSoftware && (renderer.find("llvmpipe") != std::string::npos ||
                                                           renderer.find("softpipe") != std::string::npos ||
                                                           renderer.find("swrast") != std::string::npos);
  }
  renderer_ = std::make_unique<GlRenderer>();
  GlRenderer::HelperContext helper;
  // Without a helper context the function stays empty, and the renderer is initialised with that.
  if (OpenHelperContext()) {
    // The handles are captured by value, so they must outlive the renderer's helper thread; Close
    // therefore resets the renderer before it deletes them. Called with true it makes the context
    // current on the calling thread, with false it releases it.
    helper = [window = helperWindow_, context = helperContext_](bool bind) {
      const bool done = SDL_GL_MakeCurrent(window, bind ? context : nullptr) == 0;
      if (!bind) SDL_TLSCleanup();  // SDL's per-thread state of the helper thread
      return done;
    };
  }
  if (!renderer_->Init(std::move(helper))) {
    Close();
    return false;
  }
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  // An offscreen picture gets exactly the size asked for, whatever the drawable of the hidden
  // window says.
  if (offscreen_ || width_ <= 0 || height_ <= 0) {
    width_ = options.width;
    height_ = options.height;
  }
  Screen::width = width_;
  Screen::height = height_;
  return EnsureTarget();
}

// Expects context_ to be current on this thread and makes it current again before returning.
// Failure is not fatal: both handles go back to null and Open carries on without a helper.
bool SdlDisplay::OpenHelperContext() {
  helperWindow_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (helperWindow_ != nullptr) {
    // Sharing is with whatever context is current at creation, here context_. The attribute is
    // global to SDL, so it is reset at once to keep later contexts separate.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    helperContext_ = SDL_GL_CreateContext(helperWindow_);  // current here until handed over
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  }
  // A context can be current on only one thread at a time, so it is released here for the helper
  // thread to bind.
  const bool ok = helperContext_ != nullptr && SDL_GL_MakeCurrent(helperWindow_, nullptr) == 0;
  if (SDL_GL_MakeCurrent(window_, context_) != 0 || !ok) {
    if (helperContext_ != nullptr) SDL_GL_DeleteContext(helperContext_);
    if (helperWindow_ != nullptr) SDL_DestroyWindow(helperWindow_);
    helperContext_ = nullptr;
    helperWindow_ = nullptr;
    SDL_GL_MakeCurrent(window_, context_);
    return false;
  }
  return true;
}

// Each handle is tested and then cleared, so this works from any point where Open gave up and may
// run twice.
void SdlDisplay::Close() {
  if (context_ != nullptr) {
    // Deleting GL objects needs their context, so the target and the renderer go before it.
    ReleaseTarget();
    renderer_.reset();  // joins its helper thread
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (helperContext_ != nullptr) {
    SDL_GL_DeleteContext(helperContext_);
    SDL_DestroyWindow(helperWindow_);
    helperContext_ = nullptr;
    helperWindow_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  // Only this display's flag is cleared; the video subsystem stays up for the next Open.
  videoStarted_ = false;
}

// Makes the drawing target match the current size and antiAliasing, and returns at once when it
// already does. An antiAliasing of 4 gives 4 samples, while 1 or less, or a software renderer,
// gives 0 and draws straight to the window's own buffer.
bool SdlDisplay::EnsureTarget() {
  const int samples =
      QualitySettings::antiAliasing > 1 && !softwareRenderer_ ? QualitySettings::antiAliasing : 0;
  if ((framebuffer_ != 0 || direct_) && targetWidth_ == width_ && targetHeight_ == height_ &&
      targetSamples_ == samples)
    return true;
  ReleaseTarget();
  if (samples == 0) {
    // targetSamples_ needs no update: it is 0 whenever framebuffer_ is, since ReleaseTarget clears
    // both together.
    direct_ = true;
    targetWidth_ = width_;
    targetHeight_ = height_;
    return true;
  }
  // Makes one frame buffer from renderbuffers and tells whether it is complete. With n = 0 the
  // storage is single-sampled, and a null depth leaves out the depth buffer, which the resolve
  // target does not need because only colour is copied into it.
  auto make = [&](unsigned& fbo, unsigned& color, unsigned* depth, int n) {
    gl::GenFramebuffers(1, &fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl::GenRenderbuffers(1, &color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, color);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width_, height_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth != nullptr) {
      gl::GenRenderbuffers(1, depth);
      gl::BindRenderbuffer(GL_RENDERBUFFER, *depth);
      gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH_COMPONENT24, width_, height_);
      gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
    }
    return gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  };
  bool ok = make(framebuffer_, colorBuffer_, &depthBuffer_, samples);
  if (ok) ok = make(resolveBuffer_, resolveColor_, nullptr, 0);
  if (!ok) {
    Debug::LogError("cannot make a frame buffer of " + std::to_string(width_) + " x " +
                    std::to_string(height_) + " with " + std::to_string(samples) + " samples");
    ReleaseTarget();
    // A device without multisampling still draws, without it.
    QualitySettings::antiAliasing = 0;
    // Recurses once at most: with antiAliasing at 0 the sample count is 0, and the direct branch
    // returns true. The setting is global, so later frames do not retry the failed size.
    return EnsureTarget();
  }
  targetWidth_ = width_;
  targetHeight_ = height_;
  targetSamples_ = samples;
  return true;
}

void SdlDisplay::ReleaseTarget() {
  direct_ = false;
  // Direct drawing made no GL objects, so clearing the flag is enough.
  if (framebuffer_ == 0) return;
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  // Still 0 when the multisampled buffer itself failed and the resolve buffer was never begun.
  if (resolveBuffer_ != 0) {
    gl::DeleteFramebuffers(1, &resolveBuffer_);
    gl::DeleteRenderbuffers(1, &resolveColor_);
  }
  gl::DeleteFramebuffers(1, &framebuffer_);
  gl::DeleteRenderbuffers(1, &colorBuffer_);
  gl::DeleteRenderbuffers(1, &depthBuffer_);
  framebuffer_ = colorBuffer_ = depthBuffer_ = resolveBuffer_ = resolveColor_ = 0;
  targetWidth_ = targetHeight_ = targetSamples_ = 0;
}

void SdlDisplay::Render(const RenderFrame& frame) {
  // Checked every frame, so a resize or a changed antiAliasing takes effect here without a
  // separate call.
  if (!isOpen() || !EnsureTarget()) return;
  gl::BindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : framebuffer_);
  renderer_->Render(frame, width_, height_);
  if (!direct_) {
    // Averages the samples into the single-sampled buffer, which is what ReadPixels and Present
    // can use. Resolving needs source and destination rectangles of the same size.
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveBuffer_);
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
}

void SdlDisplay::Present() {
  // With neither a frame buffer nor direct drawing there is no target, so there is nothing to
  // show.
  if (!isOpen() || offscreen_ || (framebuffer_ == 0 && !direct_)) return;
  if (!direct_) {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolveBuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  SDL_GL_SwapWindow(window_);
}

// Returns an empty image when there is no target. In direct mode it reads the back buffer, whose
// contents are undefined after a swap, so it has to run between Render and Present.
Image SdlDisplay::ReadPixels() {
  if (!isOpen() || (framebuffer_ == 0 && !direct_)) return {};
  Image image(width_, height_);
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, direct_ ? 0 : resolveBuffer_);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 4);
  gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  // OpenGL returns the bottom row first.
  image.FlipVertically();
  // Blending can leave any alpha in the buffer; the picture is made opaque whatever was drawn.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.at(x, y).a = 255;
  }
  return image;
}

void SdlDisplay::PumpEvents(const DisplayEvents& events) {
  if (!videoStarted_) return;
  int windowWidth = 1, windowHeight = 1;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  // Window points to drawable pixels from the bottom-left.
  auto pixel = [&](int x, int y) {
    // In a 1280 x 720 window with a 2560 x 1440 drawable, the point (100, 50) is scaled by 2 and
    // flipped to (200, 1440 - 100) = (200, 1340). The max keeps a window of size 0 from dividing
    // by zero.
    const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, windowWidth));
    const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, windowHeight));
    return Vector2(static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        if (events.quit) events.quit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Holding a key makes the system repeat key-down events; only the first is a press.
        if (e.key.repeat == 0) {
          if (const KeyCode key = KeyFromSdl(e.key.keysym.sym); key != KeyCode::None) {
            Input::PushKey(key, e.type == SDL_KEYDOWN);
          }
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Left is 0 and right is 1; the middle button and any extra ones all count as 2.
        const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                           : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                 : 2;
        Input::PushMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, pixel(e.button.x, e.button.y));
        break;
      }
      case SDL_MOUSEMOTION:
        Input::PushMouseMove(pixel(e.motion.x, e.motion.y));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (events.focus) events.focus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (events.focus) events.focus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_ && events.pause) events.pause(true);
            minimised_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
            // SDL also sends this event when a maximised window returns to normal size, so only a
            // window known to be minimised ends the pause.
            if (minimised_ && events.pause) events.pause(false);
            minimised_ = false;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (window_ != nullptr) {
              SDL_GL_GetDrawableSize(window_, &width_, &height_);
              // Never below 1, so the aspect ratio and the buffer sizes stay valid.
              width_ = std::max(1, width_);
              height_ = std::max(1, height_);
              Screen::width = width_;
              Screen::height = height_;
              if (events.resized) events.resized(width_, height_);
            }
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
