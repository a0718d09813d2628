/*
 * Keeps one list of OpenGL entry points and expands it wherever code is needed per function: below
 * into the pointers themselves, in Gl.cpp into the lookups that fill them. A context must be
 * current before Load runs, and Load must have returned true before a renderer calls through the
 * pointers, since they start out null. To use another function, add one entry with its pointer
 * type and its name without the gl prefix; declaration and lookup then follow from that entry. The
 * types come from the Khronos header, which by default declares no prototypes, so a missing entry
 * shows up when compiling.
 */
#pragma once

#include <GL/glcorearb.h>

namespace engine::gl {

// The OpenGL 3.3 core functions the backend calls, loaded through SDL once a context is
// current, so the executable does not link libGL and starts where there is none.
// clang-format off
#define TIDEWING_GL_FUNCTIONS(X)                                                        \
  X(PFNGLGETSTRINGPROC, GetString) X(PFNGLGETERRORPROC, GetError)                       \
  X(PFNGLVIEWPORTPROC, Viewport) X(PFNGLSCISSORPROC, Scissor)                           \
  X(PFNGLCLEARCOLORPROC, ClearColor) X(PFNGLCLEARPROC, Clear)                           \
  X(PFNGLENABLEPROC, Enable) X(PFNGLDISABLEPROC, Disable)                               \
  X(PFNGLDEPTHMASKPROC, DepthMask) X(PFNGLDEPTHFUNCPROC, DepthFunc)                     \
  X(PFNGLDEPTHRANGEPROC, DepthRange)                                                    \
  X(PFNGLBLENDFUNCPROC, BlendFunc) X(PFNGLCULLFACEPROC, CullFace)                       \
  X(PFNGLFRONTFACEPROC, FrontFace) X(PFNGLPIXELSTOREIPROC, PixelStorei)                 \
  X(PFNGLREADPIXELSPROC, ReadPixels) X(PFNGLDRAWELEMENTSPROC, DrawElements)             \
  X(PFNGLGENTEXTURESPROC, GenTextures) X(PFNGLDELETETEXTURESPROC, DeleteTextures)       \
  X(PFNGLBINDTEXTUREPROC, BindTexture) X(PFNGLTEXIMAGE2DPROC, TexImage2D)               \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri) X(PFNGLACTIVETEXTUREPROC, ActiveTexture)     \
  X(PFNGLGENBUFFERSPROC, GenBuffers) X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)           \
  X(PFNGLBINDBUFFERPROC, BindBuffer) X(PFNGLBUFFERDATAPROC, BufferData)                 \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                          \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                    \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                          \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                          \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                  \
  X(PFNGLCREATESHADERPROC, CreateShader) X(PFNGLSHADERSOURCEPROC, ShaderSource)         \
  X(PFNGLCOMPILESHADERPROC, CompileShader) X(PFNGLGETSHADERIVPROC, GetShaderiv)         \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog) X(PFNGLDELETESHADERPROC, DeleteShader) \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram) X(PFNGLATTACHSHADERPROC, AttachShader)       \
  X(PFNGLLINKPROGRAMPROC, LinkProgram) X(PFNGLGETPROGRAMIVPROC, GetProgramiv)           \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                      \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram) X(PFNGLUSEPROGRAMPROC, UseProgram)           \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                    \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                    \
  X(PFNGLUNIFORM1IPROC, Uniform1i) X(PFNGLUNIFORM1FPROC, Uniform1f)                     \
  X(PFNGLUNIFORM2FPROC, Uniform2f) X(PFNGLUNIFORM3FPROC, Uniform3f)                     \
  X(PFNGLUNIFORM4FPROC, Uniform4f) X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)       \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                                        \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                          \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                    \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                          \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                          \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                            \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                          \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                        \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                  \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                        \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                  \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)            \
  X(PFNGLFINISHPROC, Finish)
// clang-format on

#define TIDEWING_GL_DECLARE(type, name) inline type name = nullptr;
// The entry X(PFNGLCLEARPROC, Clear) becomes the variable gl::Clear of that pointer type, and
// callers write gl::Clear(mask) as if it were a function. Being inline, each variable exists once
// in the whole program although many sources include this header, so the one Load fills is the one
// the renderer reads. Calling through a pointer that is still null is undefined behaviour. Type
// and name in an entry must belong together: Load casts whatever address it gets to the listed
// type, so the compiler cannot notice a mismatch, and the call would pass its arguments wrongly.
TIDEWING_GL_FUNCTIONS(TIDEWING_GL_DECLARE)
#undef TIDEWING_GL_DECLARE

// Loads every function from the current context; false (and the missing name logged)
// when one is absent.
bool Load();

}  // namespace engine::gl
