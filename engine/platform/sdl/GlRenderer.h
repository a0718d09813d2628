#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class UIDrawList;
struct UIQuad;

// Draws a RenderFrame with OpenGL 3.3 core into the bound framebuffer: per view the opaque
// meshes front to back (flat lighting, light colour, linear fog; culled by culling mask,
// layer cull distance and frustum), the sky behind them, then the transparent meshes back
// to front, trails and particles; then the 2D pass. Its working lists keep their storage,
// so a steady frame allocates nothing. Needs a current context for its whole life.
class GlRenderer {
 public:
  // What one view drew.
  struct ViewStats {
    int drawCalls = 0;
    int64_t indices = 0;
  };

  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Binds (true) or releases (false) a context that shares this one's objects on the
  // calling thread; false when it cannot.
  using HelperContext = std::function<bool(bool bind)>;

  // Compiles the shaders; false (and the reason logged) when they do not build. With a
  // helper context the looks' programs are linked on a helper thread meanwhile (the first
  // draw that needs one waits for them); without, each on its first use.
  bool Init(HelperContext helper = {});
  void Render(const RenderFrame& frame, int width, int height);
  // Draw calls issued by the last Render, the 2D pass included.
  int drawCalls() const { return drawCalls_; }
  // The last Render's views in drawing order (ascending depth).
  const std::vector<ViewStats>& viewStats() const { return viewStats_; }

 private:
  // A piece of a big opaque mesh: nearby triangles, contiguous in its index buffer, and
  // their bounds in the mesh's space.
  struct Chunk {
    uint32_t first = 0, count = 0;
    Vector3 centre;
    float radius = 0.0f;
  };
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint32_t revision = 0;
    uint64_t lastFrame = 0;
    Vector3 centre;
    float radius = 0.0f;
    float thickness = 0.0f;  // the larger of its X and Y extents
    Vector3 low, high;       // its bounds
    // Flat, facing up and covering its whole bounding rectangle (the sea): from above,
    // nothing below it shows.
    bool cover = false;
    // Big opaque meshes in pieces, so that a view skips those outside it and draws the
    // rest nearest first (a height field seen low over its hills otherwise shades the
    // same pixels many times); empty for the others.
    std::vector<Chunk> chunks;
  };
  struct Program {
    GLuint id = 0;
    GLint locations[24] = {};
  };
  struct Texture {
    GLuint id = 0;
    uint32_t revision = UINT32_MAX;
  };
  // A frame item as every view needs it: its GPU copy and world bounds.
  struct Placed {
    const RenderItem* item = nullptr;
    const GpuMesh* gpu = nullptr;
    Vector3 centre;
    float radius = 0.0f;
    std::array<float, 9> normal{};  // the model matrix's inverse transpose
  };
  // What one view shows: its culling mask, the layers' cull distances and its frustum.
  struct ViewCull {
    ViewCull(const RenderView& view, float aspect, float zNear, float zFar);
    bool Shows(int layer, Vector3 centre, float radius, Vector3 anchor) const;
    bool ShowsLayer(int layer) const;
    bool InFrustum(Vector3 centre, float radius) const;

    const RenderView& view;
    float zNear, zFar, tanX, tanY, kx, ky;
  };
  // A view's part of the depth range.
  struct DepthSlice {
    float nearest, farthest;
    bool sliced;  // in front of the views before it: its depth clear is not needed
  };
  // A placed item in one view's draw order.
  struct Queued {
    float key;
    uint32_t index;
  };
  struct MeshVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
  };
  struct UiVertex {
    float position[2];
    float uv[2];
    uint8_t color[4];
  };

  // `opaque`: a big mesh is cut into chunks, and a flat one may be a cover.
  GpuMesh& Upload(const Mesh& mesh, bool opaque = false);
  void Split(const Mesh& mesh, GpuMesh& gpu);
  void Release(GpuMesh& gpu);
  void EvictUnused();
  void SyncTexture(Texture& texture, const Image& image, uint32_t revision);
  void Place(const RenderFrame& frame);
  void DrawView(const RenderFrame& frame, const RenderView& view, const DepthSlice& slice, float aspect);
  // Gives each view its slice of the depth range (`depthSlices_`).
  void SliceDepth();
  void ClearView(const RenderView& view, const RenderEnvironment& env, bool sliced);
  // How steeply below the horizon every direction meets a flat cover this view draws (within
  // its edges and the far clip): the sky need not reach lower. Infinite without one.
  float SkySlope(const RenderView& view, float zFar) const;
  void DrawSky(const RenderEnvironment& env, const Matrix4x4& rotationOnly, const Matrix4x4& projection,
               float slope);
  void DrawEffects(const RenderFrame& frame, const ViewCull& cull);
  void DrawUI(const UIDrawList& ui, int width, int height);
  // A big sprite quad whose texels (and their filtering neighbours) are all one colour is
  // drawn flat in that colour times its own, without sampling: the same picture for far
  // less work per pixel. Gives the colour to draw, or nothing.
  std::optional<Color32> FlatColor(const UIQuad& quad, const Image& sprites, float pixelsPerUnit);
  // The mesh programs: one per lighting and shape, and the sea's (only the work a draw needs:
  // a software rasteriser pays for every branch of every pixel). Linked on first use; one
  // that does not build falls back to the lit plain one (the sea then stays flat).
  static constexpr int kWaterProgram = 6;
  static int Variant(bool lit, int shape) { return (lit ? 3 : 0) + shape; }
  bool LinkMeshProgram(int variant);
  // Links one in the context current on this thread (no wait for the helper).
  bool BuildMeshProgram(int variant);
  // Waits for the helper thread's programs, if it still runs.
  void JoinLinker();
  // Selects the view's mesh program (its frame uniforms set when it changes) for a draw.
  void UseMeshProgram(int variant);
  // Blending of the transparent things drawn next: added light or covering.
  void SetBlend(bool additive);
  void DrawMesh(const GpuMesh& gpu, const Matrix4x4& model, const float* normal, Color color, Vector2 offset,
                int shape, bool lit, bool additive = false);
  // An opaque placed item (`water`: with the sea's waves); a split one chunk by chunk,
  // nearest first.
  void DrawOpaque(const Placed& placed, const ViewCull& cull, bool water);
  void SetMeshUniforms(int variant, const Matrix4x4& model, const float* normal, Color color, Vector2 offset,
                       bool additive);
  void Count(GLsizei indices);

  Program meshPrograms_[kWaterProgram + 1], sky_, ui_, uiFlat_;
  bool meshFailed_[kWaterProgram + 1] = {};
  std::thread linker_;  // links the looks' programs in the helper context; owns them until joined
  const Program* current_ = nullptr;  // the mesh program in use in this view
  // The view being drawn, for the programs' frame uniforms.
  const RenderEnvironment* viewEnvironment_ = nullptr;
  Matrix4x4 viewProjection_;
  Vector3 viewEye_;
  std::vector<uint32_t> waterQueue_;  // this view's sea items, drawn with waves
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  // The sky down to the pole, and with skirts reaching kSkyReach degrees below the horizon.
  static constexpr float kSkyReach[] = {1.0f, 3.0f, 10.0f, 30.0f};
  Mesh skyDomes_[std::size(kSkyReach) + 1];
  Mesh particleMesh_, additiveMesh_, trailMesh_;
  Texture spriteTexture_, glyphTexture_;
  GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  size_t uiIndexCapacity_ = 0;
  uint64_t frame_ = 0;
  int drawCalls_ = 0;
  int viewportHeight_ = 1;
  ViewStats* viewStat_ = nullptr;  // the view being drawn
  bool ready_ = false;
  // Working lists, kept between frames.
  std::vector<const RenderView*> views_;
  std::vector<ViewStats> viewStats_;
  std::vector<DepthSlice> depthSlices_;  // per view, in drawing order
  std::vector<Placed> placed_;
  std::vector<Queued> opaque_, transparent_, chunkOrder_;
  std::vector<uint32_t> splitIndices_, cellCounts_, cellOf_;
  std::vector<MeshVertex> meshVertices_;
  std::vector<UiVertex> uiVertices_;
  std::vector<uint8_t> uiFlatQuads_;  // per quad of the frame: drawn flat
  // Sprite texel rectangles read so far: their one colour (alpha 0 where they have several).
  std::unordered_map<uint64_t, Color32> flatRegions_;
  uint32_t flatRevision_ = 0;  // of the sprite atlas they were read from
};

}  // namespace engine
