#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/platform/sdl/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class UIDrawList;

// Draws a RenderFrame with OpenGL 3.3 core into the bound framebuffer: per view the sky,
// the opaque meshes (flat lighting, light colour, linear fog, layer cull distances and
// culling masks), then the transparent ones, particles and trails; then the 2D pass.
// Needs a current context for its whole life.
class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders; false (and the reason logged) when they do not build.
  bool Init();
  void Render(const RenderFrame& frame, int width, int height);
  // Draw calls issued by the last Render.
  int drawCalls() const { return drawCalls_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint32_t revision = 0;
    uint64_t lastFrame = 0;
    Vector3 centre;
    float radius = 0.0f;
    float thickness = 0.0f;  // the larger of its X and Y extents
  };
  struct Program {
    GLuint id = 0;
    GLint locations[24] = {};
  };
  struct Texture {
    GLuint id = 0;
    uint32_t revision = UINT32_MAX;
  };

  GpuMesh& Upload(const Mesh& mesh);
  void Release(GpuMesh& gpu);
  void EvictUnused();
  void SyncTexture(Texture& texture, const Image& image, uint32_t revision);
  void DrawView(const RenderFrame& frame, const RenderView& view, float aspect);
  void DrawSky(const RenderEnvironment& env, const Matrix4x4& rotationOnly, const Matrix4x4& projection);
  void DrawUI(const UIDrawList& ui, int width, int height);
  void UseMeshProgram(const RenderEnvironment& env, const Matrix4x4& viewProjection, Vector3 eye);
  // Blending of the transparent things drawn next: added light or covering.
  void SetBlend(bool additive);
  void DrawMesh(const GpuMesh& gpu, const Matrix4x4& model, Color color, Vector2 offset, int shape, bool lit);

  Program mesh_, sky_, ui_;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  Mesh skyDome_, particleMesh_, additiveMesh_, trailMesh_;
  Texture spriteTexture_, glyphTexture_;
  GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  size_t uiIndexCapacity_ = 0;
  uint64_t frame_ = 0;
  int drawCalls_ = 0;
  int viewportHeight_ = 1;
  bool ready_ = false;
};

}  // namespace engine
