/*
 * Expands the Gl.h list once more, now as lookups by name; a missing function is logged and the
 * rest are still tried, so a single run reports them all.
 */
#include "engine/platform/sdl/Gl.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

bool Load() {
  bool ok = true;
#define TIDEWING_GL_LOAD(type, name)                                     \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));      \
  if (name == nullptr) {                                                 \
    Debug::LogError(std::string("OpenGL function missing: gl") + #name); \
    ok = false;                                                          \
  }
  TIDEWING_GL_FUNCTIONS(TIDEWING_GL_LOAD)
#undef TIDEWING_GL_LOAD
  return ok;
}

}  // namespace engine::gl
