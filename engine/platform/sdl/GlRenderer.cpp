/*
 * Turns a RenderFrame into OpenGL calls. Init links the programs and sets up the UI's buffers;
 * until it succeeds Render does nothing. Render sorts the views by depth, places the items once
 * for all views, uploading new or changed meshes, then draws view after view and lays the UI on
 * top. Within a view come opaque meshes, water, sky, transparent meshes, trails and particles, and
 * later steps rely on the depth left by earlier ones. The helpers share the current program and
 * the view's matrices through members, which DrawView sets before it draws a mesh.
 */
#include "engine/platform/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

// clang-format off
// The mesh shaders; each program defines LIT and SHAPE, the sea's WATER (a software
// rasteriser pays for every branch and every operation per pixel, so each look has a
// program of its own and lighting is done per vertex: the meshes are flat-shaded).

// The directions of the sea's three long swells and three short chops, in both stages.
constexpr const char* kWaveWays = R"(
#ifdef WATER
const mat3x2 swellWay = mat3x2(0.8, 0.6, -0.3, 0.95, 0.9, -0.45);
const mat3x2 chopWay = mat3x2(-0.7, -0.7, 0.2, 0.98, 0.96, 0.28);
#endif
)";

// Has no #version line of its own: BuildMeshProgram puts that and the defines in front. A row
// vector times swellWay gives one dot product per column, so three waves are worked out at once;
// the first swell, with a direction of length 1 and factor 0.012, repeats every 2 pi / 0.012,
// about 524 units. The fog value is linear between the range's ends: with a range of 100 to 500, a
// point 300 away gets (500 - 300) / 400 = 0.5.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec2 uFogRange;
out vec4 vColor;
out vec2 vUv;
out float vFog;
out vec3 vWorld;
#ifdef WATER
// The waves' phases (in turns) are linear in the position: worked out per vertex.
uniform float uTime;
out vec3 vSwell;
out vec3 vChop;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
#ifdef WATER
  const float turn = 0.15915494;  // 1 / (2 pi)
  vSwell = ((world.xz * swellWay) * vec3(0.012, 0.021, 0.043) + uTime * vec3(0.9, 1.3, 1.9)) * turn;
  vChop = ((world.xz * chopWay) * vec3(0.081, 0.16, 0.29) + uTime * vec3(2.6, 3.4, 4.3)) * turn;
#endif
  gl_Position = uViewProjection * world;
  vColor = aColor * uColor;
#if LIT
  vColor.rgb *= uAmbient + uLightColor * max(dot(normalize(uNormal * aNormal), -uLightDirection), 0.0);
#endif
  vUv = aUv;
  // How much of the colour shows through the fog, clamped per fragment.
  vFog = uFog == 1 ? (uFogRange.y - length(world.xyz - uEye)) / max(uFogRange.y - uFogRange.x, 0.001) : 1.0;
}
)";

// SinTurns first brings t into -0.5..0.5, where the parabola holds: t = 0.25 gives 2 - 1 = 1, and
// t = 1/12 gives 0.556, which the correction step brings to 0.5. Slopes use the phase a quarter
// turn on, because the derivative of a sine is its cosine. SHAPE 1 fades alpha from radius 0.25 to
// 0.5 around the middle of the UVs, so its meshes need UVs from 0 to 1. Fog is mixed in last, over
// light, glint and horizon alike, and leaves alpha alone.
constexpr const char* kMeshFragment = R"(
in vec4 vColor;
in vec2 vUv;
in float vFog;
in vec3 vWorld;
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uHorizon;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec2 uOffset;
out vec4 fragColor;
#ifdef WATER
// sin(2 pi t): a parabola with one correction step (off by under 0.001), far cheaper per
// pixel than the exact one.
vec3 SinTurns(vec3 t) {
  t -= floor(t + 0.5);
  vec3 y = 8.0 * t - 16.0 * t * abs(t);
  return y + 0.225 * (y * abs(y) - y);
}
// Travelling waves over the sea plane, three long swells and three short chops: their
// slope (dh/dx, dh/dz) and their height (-1..1), the chop and all slopes faded out with
// distance so the horizon stays calm.
in vec3 vSwell;
in vec3 vChop;
vec3 Waves(vec3 swell, vec3 chop, float fade) {
  vec3 chopFade = vec3(fade);
  vec2 slope = swellWay * SinTurns(swell + 0.25) + chopWay * (SinTurns(chop + 0.25) * chopFade);
  float height = dot(SinTurns(swell), vec3(1.0)) + dot(SinTurns(chop), chopFade);
  return vec3(slope * (0.09 * fade), height / 6.0);
}
#endif
void main() {
  vec4 c = vColor;
  float fog = vFog;
#ifdef WATER
  {
    // The sea's cells are large: distances per fragment. Waves fade out with distance (no
    // shimmer at the horizon); the sun glints on them and the sky shows in them toward the
    // horizon.
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / distance;
    fog = uFog == 1 ? (uFogRange.y - distance) / max(uFogRange.y - uFogRange.x, 0.001) : 1.0;
    vec3 w = Waves(vSwell, vChop, 1.0 / (1.0 + distance / 700.0));
    vec3 n = normalize(vec3(-w.x, 1.0, -w.y));
    c.rgb *= 0.92 + 0.16 * w.z;
    float d = max(dot(n, -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * d * 0.8;
    float edge = 1.0 - max(dot(n, v), 0.0);
    edge *= edge;
    c.rgb = mix(c.rgb, uHorizon, clamp(edge * edge * 0.8, 0.0, 0.8));
    // The glint's 180th power by squaring: 128 + 32 + 16 + 4.
    float g = max(dot(reflect(uLightDirection, n), v), 0.0);
    float g4 = g * g;
    g4 *= g4;
    float g16 = g4 * g4;
    g16 *= g16;
    float g32 = g16 * g16;
    float g128 = g32 * g32;
    g128 *= g128;
    c.rgb += uLightColor * (g128 * g32 * g16 * g4 * 1.6);
    c.rgb = mix(c.rgb, uHorizon, smoothstep(1500.0, 9000.0, distance) * 0.55);
  }
#endif
#if SHAPE == 1
  c.a *= 1.0 - smoothstep(0.25, 0.5, length(vUv - vec2(0.5)));
#elif SHAPE == 2
  {
    // Broken stripes: each lane (whole u) has its own phase; the offset scrolls them.
    float lane = floor(vUv.x + uOffset.x);
    float s = fract(vUv.y * 0.1 + uOffset.y + fract(sin(lane * 12.9898) * 43758.5453));
    c.a *= smoothstep(0.0, 0.1, s) * (1.0 - smoothstep(0.35, 0.5, s));
  }
#endif
  c.rgb = mix(uFogColor, c.rgb, clamp(fog, 0.0, 1.0));
  fragColor = c;
}
)";

// The sky's colour is worked out per vertex: its rings lie closest where it changes most.
constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform int uFog;
uniform vec3 uFogColor;
out vec3 vColor;
void main() {
  float up = normalize(aPosition).y;
  vColor = mix(uHorizon, uTop, sqrt(clamp(up, 0.0, 1.0)));
  if (uFog == 1) vColor = mix(uFogColor, vColor, smoothstep(0.0, 0.15, up));
  gl_Position = (uViewProjection * vec4(aPosition, 1.0)).xyww;
}
)";

// The gradient and the fog are already in the interpolated colour, which keeps the cost per sky
// pixel at a copy.
constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Positions are in UI units around the middle of the screen. DrawUI sets uScale to 1 / halfWidth
// and 2 / kHeight, so x = halfWidth lands on 1, the right edge, and y = kHeight / 2 on the top
// one.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition * uScale, 0.0, 1.0);
}
)";

// The vertex colour tints the texel, so a white vertex colour shows the texture as it is.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Pairs with kUiVertex too, but ignores the UVs: DrawUI has already multiplied the texel's colour
// into the vertex colour, so the texture fetch is saved on every pixel of a large plain quad.
constexpr const char* kUiFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";
// clang-format on

enum MeshUniform {
  // The values index Program::locations, and Link fills that array in the order of the name table
  // below. A new uniform therefore goes at the same place in both.
  kModel,
  kNormal,
  kViewProjection,
  kEye,
  kColor,
  kLightDirection,
  kLightColor,
  kAmbient,
  kFog,
  kFogColor,
  kFogRange,
  kOffset,
  kTime,
  kHorizon,
  kMeshUniformCount
};
// In the order of MeshUniform: kOffset is 11 and uOffset is entry 11. A swapped pair would still
// compile and would send values to the wrong uniforms.
constexpr const char* kMeshUniforms[] = {
    "uModel",   "uNormal", "uViewProjection", "uEye",      "uColor",  "uLightDirection", "uLightColor",
    "uAmbient", "uFog",    "uFogColor",       "uFogRange", "uOffset", "uTime",           "uHorizon"};
// Same contract as for the mesh uniforms: the enum and the names under it run in step.
enum SkyUniform { kSkyViewProjection, kSkyTop, kSkyHorizon, kSkyFog, kSkyFogColor, kSkyUniformCount };
constexpr const char* kSkyUniforms[] = {"uViewProjection", "uTop", "uHorizon", "uFog", "uFogColor"};
// Both UI programs are linked with this table, although the flat one has no uTexture.
enum UiUniform { kUiScale, kUiTexture, kUiUniformCount };
constexpr const char* kUiUniforms[] = {"uScale", "uTexture"};

// The values are pasted into the shader as SHAPE. BuildMeshProgram splits a variant into LIT =
// variant / 3 and SHAPE = variant % 3, so variant 5 is lit stripes; a further shape would need
// that 3 changed as well.
enum Shape { kPlain = 0, kSoftDisc = 1, kStripes = 2 };

// True for a flat mesh (in Y) whose triangles all face up and fill its bounding rectangle
// (`lo`, `hi`: its bounds).
bool CoversItsRectangle(const Mesh& mesh, Vector3 lo, Vector3 hi) {
  const float width = hi.x - lo.x, depth = hi.z - lo.z;
  // Written as a negated comparison so that NaN bounds are turned down as well. The height allowed
  // grows with the mesh: one 1000 wide may rise by 0.1.
  if (!(width > 0.0f && depth > 0.0f) || hi.y - lo.y > 1e-4f * std::max(width, depth)) return false;
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  double area = 0.0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                  c = mesh.positions[mesh.indices[i + 2]];
    // For a = (0,0,0), b = (0,0,1), c = (1,0,1) this is 1 * 1 - 0 * 0 = 1, a triangle of area 0.5
    // that is clockwise from above.
    const float up = Vector3::Cross(b - a, c - a).y;  // twice its area seen from above
    // One triangle that faces down or has no area rules the mesh out, so areas of opposite sign
    // cannot cancel in the sum.
    if (!(up > 0.0f)) return false;
    area += 0.5 * static_cast<double>(up);
  }
  // A 10 by 10 quad of two triangles sums to 50 + 50 = 100 and passes; with a hole of 1 in it, 99
  // misses the allowed 0.01. The sum is in double because a fine grid adds many small areas.
  const double rectangle = static_cast<double>(width) * static_cast<double>(depth);
  return std::abs(area - rectangle) <= 1e-4 * rectangle;
}

// True when the shader or program reached `status`; otherwise logs its info log.
bool Reached(GLuint id, GLenum status, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog,
             std::string_view name, std::string_view failure) {
  // The shader and program getters have the same signatures, so Link can pass GetProgramiv and
  // GetProgramInfoLog through these shader types.
  GLint ok = 0;
  getStatus(id, status, &ok);
  if (ok != 0) return true;
  // Zeroed, so that the message still ends properly if nothing is written; a longer log is cut to
  // 1023 characters.
  char log[1024] = {};
  getLog(id, sizeof log, nullptr, log);
  Debug::LogError("shader " + std::string(name) + " " + std::string(failure) + ": " + log);
  return false;
}

// Gives a shader the caller must delete, or 0 after logging the reason. The name is used for the
// log alone.
GLuint Compile(GLenum kind, const char* source, std::string_view name) {
  const GLuint shader = gl::CreateShader(kind);
  // A null length array tells OpenGL that the source ends at its zero byte.
  gl::ShaderSource(shader, 1, &source, nullptr);
  gl::CompileShader(shader);
  if (!Reached(shader, GL_COMPILE_STATUS, gl::GetShaderiv, gl::GetShaderInfoLog, name, "does not compile")) {
    gl::DeleteShader(shader);
    return 0;
  }
  return shader;
}

// Compiles both stages, links them and looks up the uniforms. The table's length N is taken from
// the array itself, and locations must have room for N entries. A false return means the reason
// has been logged.
template <size_t N>
bool Link(GLuint& id, GLint* locations, const char* vertex, const char* fragment,
          const char* const (&uniforms)[N], std::string_view name) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (vs == 0 || fs == 0) return false;
  id = gl::CreateProgram();
  gl::AttachShader(id, vs);
  gl::AttachShader(id, fs);
  gl::LinkProgram(id);
  // Shaders attached to a program are merely marked by this and go away together with the program,
  // so nothing has to keep their ids.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  if (!Reached(id, GL_LINK_STATUS, gl::GetProgramiv, gl::GetProgramInfoLog, name, "does not link"))
    return false;
  // A uniform that a variant does not use gets location -1, and glUniform calls with -1 do
  // nothing. This is why the same code can set the uniforms of every look without asking which
  // ones it has.
  for (size_t i = 0; i < N; ++i) locations[i] = gl::GetUniformLocation(id, uniforms[i]);
  return true;
}

// Projection for a left-handed view space (looking along +Z) into OpenGL clip space.
Matrix4x4 Projection(float fov, float aspect, float zNear, float zFar) {
  // Matrix4x4::Perspective is handed points in front of the camera with negative z, as OpenGL
  // expects: a point 5 ahead has z = 5 in view space, and the scale makes that -5 first.
  return Matrix4x4::Perspective(fov, aspect, zNear, zFar) * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

// The longest of the three axis columns. A sphere's radius times this still encloses a mesh scaled
// unevenly: scale (3, 1, 1) turns radius 2 into 6.
float MaxScale(const Matrix4x4& m) {
  auto len = [&](int c) { return Vector3(m(0, c), m(1, c), m(2, c)).magnitude(); };
  return std::max({len(0), len(1), len(2)});
}

void Uniform(GLint location, Color c) {
  gl::Uniform4f(location, c.r, c.g, c.b, c.a);
}
// For vec3 uniforms, dropping alpha; OpenGL rejects a four-component call on a vec3.
void Uniform3(GLint location, Color c) {
  gl::Uniform3f(location, c.r, c.g, c.b);
}

}  // namespace

// The linker thread works on this object's programs, so it has to finish before anything is taken
// down. The context must still be current here.
GlRenderer::~GlRenderer() {
  JoinLinker();
  if (!ready_) return;
  for (auto& [id, gpu] : meshes_) Release(gpu);
  for (const Program& program : meshPrograms_) {
    if (program.id != 0) gl::DeleteProgram(program.id);
  }
  for (GLuint program : {sky_.id, ui_.id, uiFlat_.id}) {
    if (program != 0) gl::DeleteProgram(program);
  }
  // OpenGL ignores the id 0 here, so a texture that was never synced needs no test as the programs
  // have.
  for (Texture* t : {&spriteTexture_, &glyphTexture_}) gl::DeleteTextures(1, &t->id);
  gl::DeleteBuffers(1, &uiVbo_);
  gl::DeleteBuffers(1, &uiIbo_);
  gl::DeleteVertexArrays(1, &uiVao_);
}

// A false return means one of the programs that have no substitute is missing. The helper is
// called on the linker thread, with true to make its own context current there and with false to
// let go of it.
bool GlRenderer::Init(HelperContext helper) {
  // The lit plain mesh program is every other one's fallback.
  if (!LinkMeshProgram(Variant(true, kPlain)) ||
      !Link(sky_.id, sky_.locations, kSkyVertex, kSkyFragment, kSkyUniforms, "sky") ||
      !Link(ui_.id, ui_.locations, kUiVertex, kUiFragment, kUiUniforms, "ui") ||
      !Link(uiFlat_.id, uiFlat_.locations, kUiVertex, kUiFlatFragment, kUiUniforms, "flat ui")) {
    return false;
  }
  if (helper) {
    // A software rasteriser spends tens of milliseconds on each link: done while the scene
    // is built instead of in its first frame. Until it is joined only the helper touches
    // the other looks' programs.
    linker_ = std::thread([this, helper = std::move(helper)] {
      // Without its context the thread links nothing, and LinkMeshProgram builds each look on the
      // rendering thread when it is first wanted.
      if (!helper(true)) {
        helper(false);
        return;
      }
      // The lit plain program already has an id, so BuildMeshProgram passes over it.
      for (int variant = 0; variant <= kWaterProgram; ++variant) BuildMeshProgram(variant);
      // The programs are used from another context afterwards; waiting here makes sure the work on
      // them is complete before the thread can be joined.
      gl::Finish();
      helper(false);
    });
  }
  // DrawSky takes the first dome that reaches far enough down, so kSkyReach has to ascend, and the
  // default dome comes last for when none of them does.
  for (size_t i = 0; i < std::size(kSkyReach); ++i) skyDomes_[i] = Meshes::SkyDome(24, 12, -kSkyReach[i]);
  skyDomes_[std::size(kSkyReach)] = Meshes::SkyDome();
  gl::GenVertexArrays(1, &uiVao_);
  gl::GenBuffers(1, &uiVbo_);
  gl::GenBuffers(1, &uiIbo_);
  // The vertex array records the attribute layout and the index buffer bound while it is active.
  // DrawUI gets both back by binding it, and rebinds the vertex buffer just to refill it.
  gl::BindVertexArray(uiVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  gl::EnableVertexAttribArray(2);
  // Normalised bytes: 255 reaches the shader as 1.0.
  gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
  // Unbound so that a later index buffer binding cannot change what this vertex array recorded.
  gl::BindVertexArray(0);
  ready_ = true;
  return true;
}

// Finds or makes the GPU copy of a mesh, keyed by its id, and refills it when the revision has
// moved on. Place keeps the address of the result while it uploads further meshes, so meshes_ must
// be a container whose elements stay put. The opaque flag counts at an upload alone: a mesh used
// both ways keeps the layout of the use that filled it, which draws correctly either way because
// Split merely reorders triangles.
GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh, bool opaque) {
  GpuMesh& gpu = meshes_[mesh.id()];
  // Marked before the early return, or a mesh that does not change would be evicted while in use.
  gpu.lastFrame = frame_;
  if (gpu.vao != 0 && gpu.revision == mesh.revision()) return gpu;
  if (gpu.vao == 0) {
    gl::GenVertexArrays(1, &gpu.vao);
    gl::GenBuffers(1, &gpu.vbo);
    gl::GenBuffers(1, &gpu.ibo);
    gl::BindVertexArray(gpu.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    // The attribute slots 0 to 3 match the layout locations in kMeshVertex.
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  } else {
    // This brings the index buffer back with it; the array buffer binding is not part of a vertex
    // array and has to be made by hand.
    gl::BindVertexArray(gpu.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  }
  // A member reused from upload to upload, so that the batches rebuilt for every view do not
  // allocate each time.
  std::vector<MeshVertex>& vertices = meshVertices_;
  vertices.resize(mesh.vertexCount());
  // UVs are taken when there is one per vertex and otherwise dropped as a whole, while missing
  // normals and colours are filled in one by one with up and white.
  const bool hasUv = mesh.uvs.size() == mesh.vertexCount();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 p = mesh.positions[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
    const Color32 c = i < mesh.colors.size() ? mesh.colors[i] : Color32(255, 255, 255, 255);
    const Vector2 uv = hasUv ? mesh.uvs[i] : Vector2();
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
  }
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_DYNAMIC_DRAW);
  // Chunks of an earlier revision must go first: if Split then declines, leftovers would make the
  // next line pick the scratch indices of some other mesh.
  gpu.chunks.clear();
  if (opaque) Split(mesh, gpu);
  const std::vector<uint32_t>& indices = gpu.chunks.empty() ? mesh.indices : splitIndices_;
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
  gl::BindVertexArray(0);
  // The full count even for a split mesh, so DrawMesh can draw it in one go without looking at the
  // chunks.
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gpu.revision = mesh.revision();
  const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
  gpu.centre = (lo + hi) * 0.5f;
  // Half the diagonal of the bounding box: a box of 2 by 2 by 1 has diagonal 3 and radius 1.5.
  gpu.radius = (hi - lo).magnitude() * 0.5f;
  // The extent across a mesh that runs along its local Z; DrawView widens thin far meshes by it.
  gpu.thickness = std::max(hi.x - lo.x, hi.y - lo.y);
  gpu.low = lo;
  gpu.high = hi;
  gpu.cover = opaque && CoversItsRectangle(mesh, lo, hi);
  return gpu;
}

// A counting sort of the triangles by grid cell. The result is splitIndices_, the same triangles
// grouped cell by cell, and one chunk with its own bounding sphere for each cell in use, so that
// DrawOpaque can cull and order parts of a large mesh. Where splitting does not apply, chunks
// stays empty.
void GlRenderer::Split(const Mesh& mesh, GpuMesh& gpu) {
  // Worth it from a few thousand triangles; the longest side gets 8 cells, the others as
  // many of the same size (at least one).
  constexpr size_t kMinTriangles = 2048;
  constexpr float kCells = 8.0f;
  const size_t triangles = mesh.indices.size() / 3;
  if (triangles < kMinTriangles || mesh.indices.size() % 3 != 0) return;
  const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax(), size = hi - lo;
  const float cell = std::max({size.x, size.y, size.z}) / kCells;
  if (!(cell > 0.0f)) return;
  int cells[3];
  // A mesh of 800 by 100 by 400 has cells of 100 and gets 8, 1 and 4 of them. The 0.01 keeps a
  // rounding error from adding a cell (1.0000001 would round up to 2), and a side of length 0 is
  // raised to one cell.
  for (int a = 0; a < 3; ++a)
    cells[a] = std::clamp(static_cast<int>(std::ceil(size[a] / cell - 0.01f)), 1, 8);
  const auto count = static_cast<size_t>(cells[0] * cells[1] * cells[2]);
  // One entry more than there are cells: each count is kept one place further on, so that the
  // running sum below turns it into start positions.
  cellCounts_.assign(count + 1, 0);
  cellOf_.resize(triangles);
  for (size_t t = 0; t < triangles; ++t) {
    const Vector3 c = (mesh.positions[mesh.indices[t * 3]] + mesh.positions[mesh.indices[t * 3 + 1]] +
                       mesh.positions[mesh.indices[t * 3 + 2]]) /
                      3.0f;
    int at[3];
    // A centre on the upper bound would come out one past the last cell, hence the clamp.
    for (int a = 0; a < 3; ++a) at[a] = std::clamp(static_cast<int>((c[a] - lo[a]) / cell), 0, cells[a] - 1);
    // X runs fastest, then Y, then Z: with 8, 1 and 4 cells, the cell (2, 0, 3) is (3 * 1 + 0) * 8
    // + 2 = 26.
    cellOf_[t] = static_cast<uint32_t>((at[2] * cells[1] + at[1]) * cells[0] + at[0]);
    ++cellCounts_[cellOf_[t] + 1];
  }
  // Counts of 3, 0 and 2 are stored as 0, 3, 0, 2 and sum to 0, 3, 3, 5: the cells start at
  // triangles 0, 3 and 3, and 5 is the end.
  for (size_t i = 1; i <= count; ++i) cellCounts_[i] += cellCounts_[i - 1];  // first triangle of each
  for (size_t i = 0; i < count; ++i) {
    const uint32_t n = cellCounts_[i + 1] - cellCounts_[i];
    // Position and length are in indices, three per triangle. The sphere is filled in at the end,
    // once the indices are in place.
    if (n > 0) gpu.chunks.push_back({cellCounts_[i] * 3, n * 3, {}, 0.0f});
  }
  splitIndices_.resize(mesh.indices.size());
  for (size_t t = 0; t < triangles; ++t) {
    // Takes the cell's next free place and moves its start on, which is why the chunks had to be
    // read from cellCounts_ before this loop. Triangles of one cell keep their order in the mesh.
    const uint32_t to = cellCounts_[cellOf_[t]]++ * 3;
    for (int k = 0; k < 3; ++k) splitIndices_[to + k] = mesh.indices[t * 3 + k];
  }
  for (Chunk& chunk : gpu.chunks) {
    // Measured from the chunk's own vertices and not from its cell: a triangle is sorted by its
    // centre, so its corners can stick out of the cell.
    Vector3 a = mesh.positions[splitIndices_[chunk.first]], b = a;
    for (uint32_t i = chunk.first; i < chunk.first + chunk.count; ++i) {
      a = Vector3::Min(a, mesh.positions[splitIndices_[i]]);
      b = Vector3::Max(b, mesh.positions[splitIndices_[i]]);
    }
    chunk.centre = (a + b) * 0.5f;
    chunk.radius = (b - a).magnitude() * 0.5f;
  }
}

// Frees the OpenGL objects but leaves the ids as they are, so the entry must not be used again;
// EvictUnused erases it straight away.
void GlRenderer::Release(GpuMesh& gpu) {
  gl::DeleteBuffers(1, &gpu.vbo);
  gl::DeleteBuffers(1, &gpu.ibo);
  gl::DeleteVertexArrays(1, &gpu.vao);
}

void GlRenderer::EvictUnused() {
  // Meshes not drawn for two seconds are dropped from the GPU (a mesh's id never repeats).
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // A mesh last used in frame 100 is kept through frame 220 and goes in frame 221.
    if (it->second.lastFrame + 120 < frame_) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// Leaves the texture bound to the active unit, and uploads the image again when its revision
// differs from the one last sent.
void GlRenderer::SyncTexture(Texture& texture, const Image& image, uint32_t revision) {
  if (texture.id == 0) {
    gl::GenTextures(1, &texture.id);
    gl::BindTexture(GL_TEXTURE_2D, texture.id);
    // The default minifying filter reads mipmaps. There are none here, so without this the texture
    // would be incomplete and sample as black.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    gl::BindTexture(GL_TEXTURE_2D, texture.id);
  }
  // A new Texture has to start with a revision that its image does not have, or its first upload
  // would be skipped.
  if (texture.revision == revision) return;
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
  texture.revision = revision;
}

void GlRenderer::Render(const RenderFrame& frame, int width, int height) {
  if (!ready_) return;
  ++frame_;
  drawCalls_ = 0;
  // A window can shrink to nothing; one pixel keeps the aspect ratio finite.
  width = std::max(1, width);
  height = std::max(1, height);
  gl::Viewport(0, 0, width, height);
  viewportHeight_ = height;
  // glClear obeys the scissor box and the depth mask, so both are reset before a view clears.
  gl::Disable(GL_SCISSOR_TEST);
  gl::DepthMask(GL_TRUE);
  // By depth; views of equal depth keep their order.
  views_.clear();
  for (const RenderView& v : frame.views) {
    // upper_bound goes behind equal depths: a view of depth 1 that arrives after another of depth
    // 1 is also drawn after it.
    views_.insert(std::upper_bound(views_.begin(), views_.end(), v.depth,
                                   [](float depth, const RenderView* w) { return depth < w->depth; }),
                  &v);
  }
  viewStats_.assign(views_.size(), ViewStats{});
  // Without a view nothing else would clear, and the UI would be drawn over whatever the buffer
  // held.
  if (views_.empty()) {
    gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  Place(frame);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  SliceDepth();
  for (size_t i = 0; i < views_.size(); ++i) {
    // Count adds to this entry while the view is drawn; with it set back to null afterwards, the
    // UI counts in the frame's total alone.
    viewStat_ = &viewStats_[i];
    DrawView(frame, *views_[i], depthSlices_[i], aspect);
  }
  viewStat_ = nullptr;
  // The last view may have left a thin slice of the depth range set.
  gl::DepthRange(0.0, 1.0);
  if (frame.ui != nullptr) DrawUI(*frame.ui, width, height);
  EvictUnused();
}

// Does once per frame what does not depend on a view: uploads, world-space bounding spheres and
// normal matrices. The placed list points into the frame's items and into meshes_, so it is good
// for this frame alone.
void GlRenderer::Place(const RenderFrame& frame) {
  placed_.clear();
  for (const RenderItem& item : frame.items) {
    if (item.mesh == nullptr || item.mesh->indices.empty()) continue;
    Placed p;
    p.item = &item;
    // The flag repeats the test by which DrawView picks the transparent queue. Keep the two alike:
    // an opaque mesh uploaded as transparent would get neither chunks nor a cover.
    p.gpu = &Upload(*item.mesh,
                    !(item.transparent || item.color.a < 1.0f || item.stripes || item.additive || item.soft));
    p.centre = item.localToWorld.MultiplyPoint3x4(p.gpu->centre);
    p.radius = p.gpu->radius * MaxScale(item.localToWorld);
    // The inverse transpose keeps normals at right angles to their surface under uneven scale:
    // scale (2, 1, 1) gives (0.5, 1, 1). The nine values are stored column by column, as
    // UniformMatrix3fv takes them without transposing.
    const Matrix4x4 n = item.localToWorld.inverse().transpose();
    p.normal = {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
    placed_.push_back(p);
  }
  // The per-view queues hold at most every placed item: sized with the placed list, they
  // grow only when it does, never on a frame that merely sorts differently.
  opaque_.reserve(placed_.capacity());
  transparent_.reserve(placed_.capacity());
  waterQueue_.reserve(placed_.capacity());
}

GlRenderer::ViewCull::ViewCull(const RenderView& v, float aspect, float near, float far)
    : view(v), zNear(near), zFar(far) {
  tanY = std::tan(view.fieldOfView * Mathf::Deg2Rad * 0.5f);
  tanX = tanY * aspect;
  // Turns a distance measured along X into one at right angles to the side plane: with a half
  // angle of 45 degrees tanX is 1 and kx is 1.414.
  kx = std::sqrt(1.0f + tanX * tanX);
  ky = std::sqrt(1.0f + tanY * tanY);
}

// A layer outside 0 to 31 is hidden; this also keeps the shift defined, since shifting by 32 or
// more is not.
bool GlRenderer::ViewCull::ShowsLayer(int layer) const {
  return layer >= 0 && layer <= 31 && (view.cullingMask & (1u << layer)) != 0;
}

bool GlRenderer::ViewCull::Shows(int layer, Vector3 centre, float radius, Vector3 anchor) const {
  if (!ShowsLayer(layer)) return false;
  // ShowsLayer has already bounded the index. A cull distance of 0 means no limit, and it is
  // measured to the anchor, the item's origin, and not to the sphere.
  const float cull = view.layerCullDistances[static_cast<size_t>(layer)];
  if (cull > 0.0f && Vector3::Distance(anchor, view.position) > cull) return false;
  return InFrustum(centre, radius);
}

// Tests a world-space sphere in view space, where the camera looks along +Z. It keeps some spheres
// that lie just outside a corner but drops none that reach into the view, provided worldToCamera
// does not scale, as the radius is used unchanged.
bool GlRenderer::ViewCull::InFrustum(Vector3 centre, float radius) const {
  const Vector3 p = view.worldToCamera.MultiplyPoint3x4(centre);
  if (p.z < zNear - radius || p.z > zFar + radius) return false;
  // With tanX = 1, a centre at x = 5, z = 3 is 2 beyond the plane along X: radius 1 allows 1.414
  // and is culled, radius 2 allows 2.83 and stays. The absolute value covers the left and right
  // planes together.
  if (std::abs(p.x) - p.z * tanX > radius * kx) return false;
  return std::abs(p.y) - p.z * tanY <= radius * ky;
}

// After the first join the thread is no longer joinable, so later calls cost next to nothing.
void GlRenderer::JoinLinker() {
  if (linker_.joinable()) linker_.join();
}

// The way in for the rendering thread. The linker writes the same program table without a lock, so
// it is joined first. The linker itself must call BuildMeshProgram instead: from here it would
// wait for itself.
bool GlRenderer::LinkMeshProgram(int variant) {
  JoinLinker();
  return BuildMeshProgram(variant);
}

bool GlRenderer::BuildMeshProgram(int variant) {
  Program& program = meshPrograms_[variant];
  if (program.id != 0) return true;
  if (meshFailed_[variant]) return false;
  const std::string defines = variant == kWaterProgram
                                  ? "#define WATER 1\n#define SHAPE 0\n"
                                  : "#define LIT " + std::to_string(variant / 3) + "\n#define SHAPE " +
                                        std::to_string(variant % 3) + "\n";
  // GLSL wants #version ahead of everything else, and the defines have to stand before the sources
  // that test them.
  const std::string vertex = "#version 330 core\n" + defines + kWaveWays + kMeshVertex;
  const std::string fragment = "#version 330 core\n" + defines + kWaveWays + kMeshFragment;
  const std::string name = variant == kWaterProgram ? "water" : "mesh " + std::to_string(variant);
  meshFailed_[variant] =
      !Link(program.id, program.locations, vertex.c_str(), fragment.c_str(), kMeshUniforms, name);
  return !meshFailed_[variant];
}

// Makes a look current and gives it the values that stay the same for the whole view. A program
// keeps its uniforms, so switching is what costs, and repeated calls with the same look return
// early.
void GlRenderer::UseMeshProgram(int variant) {
  // Init does not succeed without the lit plain program, so there is something to draw with when a
  // look cannot be built.
  if (!LinkMeshProgram(variant)) variant = Variant(true, kPlain);
  const Program& program = meshPrograms_[variant];
  if (current_ == &program) return;
  current_ = &program;
  const RenderEnvironment& env = *viewEnvironment_;
  const GLint* u = program.locations;
  gl::UseProgram(program.id);
  gl::UniformMatrix4fv(u[kViewProjection], 1, GL_FALSE, viewProjection_.m);
  gl::Uniform3f(u[kEye], viewEye_.x, viewEye_.y, viewEye_.z);
  // A zero vector has no direction to normalise, so such a light shines straight down.
  const Vector3 light =
      env.lightDirection.sqrMagnitude() > 0.0f ? env.lightDirection.normalized() : Vector3::down();
  gl::Uniform3f(u[kLightDirection], light.x, light.y, light.z);
  Uniform3(u[kLightColor], env.lightColor);
  Uniform3(u[kAmbient], env.ambient);
  gl::Uniform1i(u[kFog], env.fog ? 1 : 0);
  Uniform3(u[kFogColor], env.fogColor);
  gl::Uniform2f(u[kFogRange], env.fogStart, env.fogEnd);
  gl::Uniform1f(u[kTime], env.time);
  // Without a sky, distant water fades to the fog's colour, as there is no horizon to blend into.
  Uniform3(u[kHorizon], env.sky ? env.skyHorizon : env.fogColor);
}

void GlRenderer::SetBlend(bool additive) {
  // With alpha 0.5, white over 0.8 gives 0.5 + 0.4 = 0.9 when covering, and 0.5 + 0.8 = 1.3, cut
  // to 1 on a normal buffer, when adding.
  gl::BlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::Count(GLsizei indices) {
  ++drawCalls_;
  if (viewStat_ == nullptr) return;
  ++viewStat_->drawCalls;
  viewStat_->indices += indices;
}

void GlRenderer::SetMeshUniforms(int variant, const Matrix4x4& model, const float* normal, Color color,
                                 Vector2 offset, bool additive) {
  // Has to come first: it sets current_, whose locations are read next, and it writes the view's
  // fog colour, which the last line here sets anew for each draw.
  UseMeshProgram(variant);
  const GLint* u = current_->locations;
  gl::UniformMatrix4fv(u[kModel], 1, GL_FALSE, model.m);
  gl::UniformMatrix3fv(u[kNormal], 1, GL_FALSE, normal);
  Uniform(u[kColor], color);
  gl::Uniform2f(u[kOffset], offset.x, offset.y);
  // Added light fades away in the fog instead of turning fog-coloured.
  Uniform3(u[kFogColor], additive ? Color::black() : viewEnvironment_->fogColor);
}

// Draws the whole mesh whatever its chunks. The additive flag changes the fog colour alone; the
// caller sets the matching blend beforehand.
void GlRenderer::DrawMesh(const GpuMesh& gpu, const Matrix4x4& model, const float* normal, Color color,
                          Vector2 offset, int shape, bool lit, bool additive) {
  SetMeshUniforms(Variant(lit, shape), model, normal, color, offset, additive);
  gl::BindVertexArray(gpu.vao);
  // The null pointer is an offset into the index buffer that the vertex array holds.
  gl::DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  Count(gpu.indexCount);
}

// Draws a mesh whole if it has no chunks; otherwise it culls the chunks one by one and draws the
// rest nearest first, so that near parts hide far ones before these are shaded.
void GlRenderer::DrawOpaque(const Placed& placed, const ViewCull& cull, bool water) {
  const RenderItem& item = *placed.item;
  const GpuMesh& gpu = *placed.gpu;
  const int variant = water ? kWaterProgram : Variant(item.lit, kPlain);
  if (gpu.chunks.empty()) {
    SetMeshUniforms(variant, item.localToWorld, placed.normal.data(), item.color, item.textureOffset, false);
    gl::BindVertexArray(gpu.vao);
    gl::DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    Count(gpu.indexCount);
    return;
  }
  const float scale = MaxScale(item.localToWorld);
  chunkOrder_.clear();
  for (size_t i = 0; i < gpu.chunks.size(); ++i) {
    const Chunk& chunk = gpu.chunks[i];
    const Vector3 centre = item.localToWorld.MultiplyPoint3x4(chunk.centre);
    // The item passed as a whole already, but a large mesh can have most of its parts off screen.
    // The radius grows with the item's scale as in Place.
    if (!cull.InFrustum(centre, chunk.radius * scale)) continue;
    chunkOrder_.push_back({cull.view.worldToCamera.MultiplyPoint3x4(centre).z, static_cast<uint32_t>(i)});
  }
  if (chunkOrder_.empty()) return;
  std::sort(chunkOrder_.begin(), chunkOrder_.end(), [](const Queued& a, const Queued& b) {
    // The index decides between equal depths, because std::sort promises no order for them.
    return a.key < b.key || (a.key == b.key && a.index < b.index);
  });
  SetMeshUniforms(variant, item.localToWorld, placed.normal.data(), item.color, item.textureOffset, false);
  gl::BindVertexArray(gpu.vao);
  // Chunks that follow each other in the buffer go in one call.
  for (size_t i = 0; i < chunkOrder_.size();) {
    const Chunk& first = gpu.chunks[chunkOrder_[i].index];
    uint32_t count = first.count;
    size_t j = i + 1;
    // A chunk at index 0 with 300 indices followed by one at 300 with 150 becomes a single call of
    // 450. Chunks that touch in the buffer but not in the sorted order stay apart.
    for (; j < chunkOrder_.size() && gpu.chunks[chunkOrder_[j].index].first == first.first + count; ++j) {
      count += gpu.chunks[chunkOrder_[j].index].count;
    }
    // The offset is in bytes: index 300 is byte 1200.
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(first.first) * sizeof(uint32_t)));
    Count(static_cast<GLsizei>(count));
    i = j;
  }
}

// A view that clears only the depth after others drew in this frame draws in a thin slice
// of the depth range in front of theirs instead: all it draws is nearer than what they left,
// as after a clear, and the software rasteriser is spared a pass over the whole buffer. A
// full clear starts again from the whole range.
void GlRenderer::SliceDepth() {
  // The whole range for everyone; a group without a second depth clear keeps this.
  depthSlices_.assign(views_.size(), {0.0f, 1.0f, false});
  size_t first = 0;
  while (first < views_.size()) {
    size_t end = first + 1;
    // Counts the layers of a group, which runs from one full clear up to the next. A view that
    // clears nothing shares the layer of the view before it.
    int layers = 1;
    for (; end < views_.size(); ++end) {
      const RenderView::Clear clear = views_[end]->clear;
      if (clear == RenderView::Clear::Sky || clear == RenderView::Clear::SolidColor) break;
      if (clear == RenderView::Clear::Depth) ++layers;
    }
    if (layers > 1) {
      // With 3 layers the width is 1/64: the first gets 2/64 to 1, the second 1/64 to 2/64, the
      // last 0 to 1/64. With many layers the slices shrink, so that together they take at most
      // half of the range.
      const float width = std::min(1.0f / 64.0f, 0.5f / static_cast<float>(layers - 1));
      int layer = 0;
      for (size_t i = first; i < end; ++i) {
        // The first view of a group has nothing to stand in front of, so its depth clear is done
        // for real.
        const bool sliced = i > first && views_[i]->clear == RenderView::Clear::Depth;
        if (sliced) ++layer;
        const float nearest = static_cast<float>(layers - 1 - layer) * width;
        depthSlices_[i] = {nearest, layer == 0 ? 1.0f : nearest + width, sliced};
      }
    }
    first = end;
  }
}

void GlRenderer::ClearView(const RenderView& view, const RenderEnvironment& env, bool sliced) {
  switch (view.clear) {
    case RenderView::Clear::Sky:
      if (env.sky) {
        // The sky sphere covers every pixel the meshes leave.
        gl::DepthMask(GL_TRUE);
        // The colour is left alone here, since DrawSky paints over it later in the same view.
        gl::Clear(GL_DEPTH_BUFFER_BIT);
        break;
      }
      [[fallthrough]];
    case RenderView::Clear::SolidColor: {
      // A sky view in an environment without a sky falls back to a plain fill with the horizon's
      // colour.
      const Color c = view.clear == RenderView::Clear::Sky ? env.skyHorizon : view.background;
      gl::ClearColor(c.r, c.g, c.b, 1.0f);
      gl::DepthMask(GL_TRUE);
      gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case RenderView::Clear::Depth:
      // Its slice already lies in front of everything drawn before, so the old depth values cannot
      // hide it.
      if (sliced) break;
      gl::DepthMask(GL_TRUE);
      gl::Clear(GL_DEPTH_BUFFER_BIT);
      break;
    case RenderView::Clear::Nothing:
      break;
  }
}

// Gives the slope, height over distance, below which the sky may still show under the horizon;
// infinity when no mesh covers it. It reads opaque_, so DrawView must have filled that for this
// view. An eye 10 above a sea whose nearest edge is 1000 away, with a far clip of 5000, gives 10 /
// 1000 = 0.01.
float GlRenderer::SkySlope(const RenderView& view, float zFar) const {
  float slope = std::numeric_limits<float>::infinity();
  const Vector3 eye = view.position;
  for (const Queued& q : opaque_) {
    const Placed& p = placed_[q.index];
    if (!p.gpu->cover) continue;
    const Matrix4x4& m = p.item->localToWorld;
    const Vector3 lo = p.gpu->low, hi = p.gpu->high;
    // In order round the rectangle, which both the facing test and the edge distances rely on. One
    // Y will do, as a cover is flat.
    const Vector3 corners[4] = {
        m.MultiplyPoint3x4({lo.x, lo.y, lo.z}), m.MultiplyPoint3x4({hi.x, lo.y, lo.z}),
        m.MultiplyPoint3x4({hi.x, lo.y, hi.z}), m.MultiplyPoint3x4({lo.x, lo.y, hi.z})};
    // Level in the world, turned about Y at most (not mirrored or upside down: its faces
    // still up) and below the eye, the eye above its inside: the nearest edge there.
    const float y = corners[0].y, height = eye.y - y;
    // Also keeps the square root further down from a negative value.
    if (!(height > 0.0f && height < zFar)) continue;
    if (!(Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).y < 0.0f)) continue;
    // Its corners run the same way round as in the mesh: the eye's distance from each edge
    // is positive inside.
    bool level = true;
    float edge = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4 && level; ++i) {
      const Vector3 a = corners[i], b = corners[(i + 1) % 4];
      const float dx = b.x - a.x, dz = b.z - a.z, length = std::sqrt(dx * dx + dz * dz);
      level = std::abs(a.y - y) <= 1e-3f * (1.0f + height) && length > 0.0f;
      // The cross product over the edge's length is the distance to that edge: for an edge from
      // (0, 0) to (10, 0) in X and Z and an eye at (5, 3), 10 * 3 / 10 = 3.
      edge = std::min(edge, (dx * (eye.z - a.z) - dz * (eye.x - a.x)) / length);
    }
    if (!level || !(edge > 0.0f)) continue;
    // Points nearer than the far clip are drawn whatever their direction.
    const float reach = std::min(edge, std::sqrt(zFar * zFar - height * height));
    // One cover is enough to hide the sky, so the one that reaches closest to the horizon decides.
    slope = std::min(slope, height / reach);
  }
  return slope;
}

// Drawn after the opaque meshes at the far plane, so only the pixels they left uncovered
// are shaded (all of them: the colour buffer is not cleared under a sky). Below a cover (the
// sea) it reaches only as far down as the cover leaves open, a little more for safety.
void GlRenderer::DrawSky(const RenderEnvironment& env, const Matrix4x4& rotationOnly,
                         const Matrix4x4& projection, float slope) {
  size_t dome = 0;
  // A slope of 0.01 asks for 0.0132, so the first dome reaching about 0.76 degrees down will do.
  // An infinite slope runs through to the last dome.
  while (dome < std::size(kSkyReach) && std::tan(kSkyReach[dome] * Mathf::Deg2Rad) < slope * 1.02f + 0.003f)
    ++dome;
  const GpuMesh& gpu = Upload(skyDomes_[dome]);
  const GLint* u = sky_.locations;
  gl::UseProgram(sky_.id);
  // Without the camera's position the dome stays centred on the eye, so its size does not matter.
  const Matrix4x4 vp = projection * rotationOnly;
  gl::UniformMatrix4fv(u[kSkyViewProjection], 1, GL_FALSE, vp.m);
  Uniform3(u[kSkyTop], env.skyTop);
  Uniform3(u[kSkyHorizon], env.skyHorizon);
  gl::Uniform1i(u[kSkyFog], env.fog ? 1 : 0);
  Uniform3(u[kSkyFogColor], env.fogColor);
  gl::Enable(GL_DEPTH_TEST);
  // The vertex shader puts the sky at depth 1, exactly what the clear left, so a strict less-than
  // would reject all of it.
  gl::DepthFunc(GL_LEQUAL);
  gl::DepthMask(GL_FALSE);
  // The dome is seen from inside.
  gl::Disable(GL_CULL_FACE);
  gl::BindVertexArray(gpu.vao);
  gl::DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  Count(gpu.indexCount);
}

// Draws one view from clear to particles and sets the depth, blend and culling state as it goes.
// The order counts: the sky needs the finished opaque depth, and blended things need the sky
// behind them.
void GlRenderer::DrawView(const RenderFrame& frame, const RenderView& view, const DepthSlice& slice,
                          float aspect) {
  const RenderEnvironment& env = frame.environment;
  // A near plane at 0 or a far plane in front of it would break the projection, so both are forced
  // apart by at least 0.01.
  const float zNear = std::max(0.01f, view.nearClip);
  const float zFar = std::max(zNear + 0.01f, view.farClip);
  const Matrix4x4 projection = Projection(view.fieldOfView, aspect, zNear, zFar);
  const Matrix4x4 viewProjection = projection * view.worldToCamera;
  const ViewCull cull(view, aspect, zNear, zFar);
  ClearView(view, env, slice.sliced);
  gl::DepthRange(slice.nearest, slice.farthest);

  // Opaque meshes nearest first (by their farthest point, so that the wide sea and
  // islands come after what stands on them) to spare shading hidden pixels; transparent
  // ones farthest first. Ties keep the frame's order.
  opaque_.clear();
  transparent_.clear();
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Placed& p = placed_[i];
    const RenderItem& item = *p.item;
    // The translation column, the item's origin in the world, for the layer's cull distance.
    const Vector3 anchor(item.localToWorld(0, 3), item.localToWorld(1, 3), item.localToWorld(2, 3));
    if (!cull.Shows(item.layer, p.centre, p.radius, anchor)) continue;
    const float depth = view.worldToCamera.MultiplyPoint3x4(p.centre).z;
    if (item.transparent || item.color.a < 1.0f || item.stripes || item.additive || item.soft) {
      transparent_.push_back({depth, static_cast<uint32_t>(i)});
    } else {
      // A sea at depth 500 with radius 2000 gets 2500, while a ship at 600 with radius 20 gets 620
      // and is drawn first, although its centre is farther away.
      opaque_.push_back({depth + p.radius, static_cast<uint32_t>(i)});
    }
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
    return a.key < b.key || (a.key == b.key && a.index < b.index);
  });
  std::sort(transparent_.begin(), transparent_.end(), [](const Queued& a, const Queued& b) {
    return a.key > b.key || (a.key == b.key && a.index < b.index);
  });

  // Strictly nearer wins: at a tie the mesh drawn first, the nearer one, stays (where the
  // shore meets the sea, the island shows).
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LESS);
  gl::DepthMask(GL_TRUE);
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  // Front faces are clockwise, in keeping with the up-facing test in CoversItsRectangle.
  gl::FrontFace(GL_CW);
  gl::Disable(GL_BLEND);
  // UseMeshProgram reads these, so they are set before the first draw. Clearing current_ makes
  // each look send its view uniforms again, even if it was the last one used by the view before.
  viewEnvironment_ = &env;
  viewProjection_ = viewProjection;
  viewEye_ = view.position;
  current_ = nullptr;
  // The sea with moving waves where the shader level allows them (after what stands in it).
  const bool waves = env.shaderLevel >= 300;
  waterQueue_.clear();
  for (const Queued& q : opaque_) {
    const Placed& p = placed_[q.index];
    // Below that shader level water stays in the loop and is drawn like any opaque mesh.
    if (waves && p.item->water) {
      waterQueue_.push_back(q.index);
      continue;
    }
    DrawOpaque(p, cull, false);
  }
  for (uint32_t index : waterQueue_) DrawOpaque(placed_[index], cull, true);

  if (view.clear == RenderView::Clear::Sky && env.sky) {
    Matrix4x4 rotationOnly = view.worldToCamera;
    rotationOnly(0, 3) = rotationOnly(1, 3) = rotationOnly(2, 3) = 0.0f;
    DrawSky(env, rotationOnly, projection, SkySlope(view, zFar));
    // DrawSky has bound its own program; without this the next mesh could take its look for
    // current and draw with the sky's shader.
    current_ = nullptr;
  }

  // Transparent things: no depth writes, both faces.
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_CULL_FACE);
  // World size of one pixel at unit distance.
  const float pixelAtUnit = 2.0f * cull.tanY / static_cast<float>(std::max(1, viewportHeight_));
  for (const Queued& q : transparent_) {
    const Placed& p = placed_[q.index];
    const RenderItem& item = *p.item;
    Matrix4x4 model = item.localToWorld;
    if (item.minPixelWidth > 0.0f && p.gpu->thickness > 0.0f) {
      // Widen across (local X and Y) so that the mesh keeps its width in pixels far away.
      const float across = std::max(Vector3(model(0, 0), model(1, 0), model(2, 0)).magnitude(),
                                    Vector3(model(0, 1), model(1, 1), model(2, 1)).magnitude()) *
                           p.gpu->thickness;
      // Two pixels at depth 1000 ask for 2.14 units, so a mesh 0.5 across is widened 4.28 times.
      // The key is the depth of the centre, which can lie behind the eye; zNear keeps the width
      // positive.
      const float wanted = item.minPixelWidth * pixelAtUnit * std::max(q.key, zNear);
      const float k = across > 0.0f ? wanted / across : 1.0f;
      if (k > 1.0f) {
        for (int r = 0; r < 3; ++r) {
          // The first two columns are the local X and Y axes; the third stays, and with it the
          // length.
          model(r, 0) *= k;
          model(r, 1) *= k;
        }
      }
    }
    SetBlend(item.additive);
    // If an item is both striped and soft, the stripes win.
    DrawMesh(*p.gpu, model, p.normal.data(), item.color, item.textureOffset,
             item.stripes ? kStripes : (item.soft ? kSoftDisc : kPlain), item.lit, item.additive);
  }
  // DrawEffects starts with the trails, which count on covering blend, and the last item may have
  // been additive.
  SetBlend(false);
  DrawEffects(frame, cull);
  // Depth writes come back on for the next view, whose clear would otherwise leave the depth as it
  // is.
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
}

// Trails and particles, turned to face the view.
void GlRenderer::DrawEffects(const RenderFrame& frame, const ViewCull& cull) {
  static constexpr float kIdentityNormal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const RenderView& view = cull.view;
  // The rows of the view rotation are the camera's own axes in world space.
  const Vector3 right(view.worldToCamera(0, 0), view.worldToCamera(0, 1), view.worldToCamera(0, 2));
  const Vector3 up(view.worldToCamera(1, 0), view.worldToCamera(1, 1), view.worldToCamera(1, 2));
  // Built anew for each view, since the ribbons turn toward its eye.
  trailMesh_.Clear();
  for (const RenderTrail& trail : frame.trails) {
    if (trail.points == nullptr || trail.points->size() < 2 || !cull.ShowsLayer(trail.layer)) continue;
    Meshes::AppendTrailRibbon(trailMesh_, *trail.points, view.position);
  }
  if (!trailMesh_.indices.empty()) {
    DrawMesh(Upload(trailMesh_), Matrix4x4::identity(), kIdentityNormal, Color::white(), {}, kPlain, false);
  }
  // Particles: the covering ones (smoke, spray), then the ones that add light (fire, sparks).
  // Each is drawn pulled toward the camera by part of its size, so that a puff near the sea
  // or the ground shows round instead of cut straight where it passes into the surface.
  for (int pass = 0; pass < 2; ++pass) {
    Mesh& batch = pass == 0 ? particleMesh_ : additiveMesh_;
    batch.Clear();
    for (const RenderParticle& p : frame.particles) {
      if (p.additive != (pass == 1) || !cull.Shows(p.layer, p.position, p.size, p.position)) continue;
      const Vector3 toEye = view.position - p.position;
      const float distance = toEye.magnitude();
      // At most half the way to the eye, so a large puff close by does not end up behind the
      // camera.
      const float pull = std::min(p.size * 0.5f, distance * 0.5f);
      const Vector3 at = distance > 0.0f ? p.position + toEye * (pull / distance) : p.position;
      // The size shrinks with the distance, so it looks the same: size 4 at distance 10 is pulled
      // by 2 and becomes 3.2 at 8, and 3.2 / 8 equals 4 / 10.
      Meshes::AppendBillboard(batch, at, p.size * (distance > 0.0f ? (distance - pull) / distance : 1.0f),
                              p.rotation, p.color, right, up);
    }
    if (batch.indices.empty()) continue;
    SetBlend(pass == 1);
    DrawMesh(Upload(batch), Matrix4x4::identity(), kIdentityNormal, Color::white(), {}, kSoftDisc, false,
             pass == 1);
  }
  SetBlend(false);
}

// Gives the one colour a large sprite quad would sample, so that it can be drawn without its
// texture, or nothing if it is small, a glyph or of several colours.
std::optional<Color32> GlRenderer::FlatColor(const UIQuad& q, const Image& sprites, float pixelsPerUnit) {
  constexpr float kWorthIt = 64.0f * 64.0f;  // screen pixels: a smaller one stays in its batch
  if (q.texture != UITexture::Sprites || sprites.width() <= 0 || sprites.height() <= 0) return std::nullopt;
  const Vector2 a = q.corners[0], b = q.corners[1], c = q.corners[2];
  // The cross product of two sides is the area of the parallelogram, so turned quads are measured
  // correctly too. At 1.5 pixels per unit, 100 by 50 units make 5000 * 2.25 = 11250 pixels, above
  // the limit of 4096.
  const float area =
      std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * pixelsPerUnit * pixelsPerUnit;
  if (area < kWorthIt) return std::nullopt;
  // The texels the quad samples, with the neighbours its filtering reaches.
  const auto texel = [](float uv, int size) {
    // A coordinate of exactly 1 would give one texel past the end, hence the clamp.
    return std::clamp(static_cast<int>(std::floor(uv * static_cast<float>(size))), 0, size - 1);
  };
  const int x0 = std::max(0, texel(std::min(q.u0, q.u1), sprites.width()) - 1);
  const int x1 = std::min(sprites.width() - 1, texel(std::max(q.u0, q.u1), sprites.width()) + 1);
  const int y0 = std::max(0, texel(std::min(q.v0, q.v1), sprites.height()) - 1);
  const int y1 = std::min(sprites.height() - 1, texel(std::max(q.v0, q.v1), sprites.height()) + 1);
  // Sixteen bits for each bound, so two regions share a key only if they are the same; this holds
  // for atlases up to 65536 texels a side.
  const uint64_t key = (static_cast<uint64_t>(x0) << 48) | (static_cast<uint64_t>(x1) << 32) |
                       (static_cast<uint64_t>(y0) << 16) | static_cast<uint64_t>(y1);
  auto found = flatRegions_.find(key);
  if (found == flatRegions_.end()) {
    const Color32 first = sprites.at(x0, y0);
    bool one = first.a != 0;  // a transparent colour marks "several"
    for (int y = y0; y <= y1 && one; ++y) {
      for (int x = x0; x <= x1 && one; ++x) one = sprites.at(x, y) == first;
    }
    // Regions of several colours are remembered as well, so the scan runs once per region until
    // the atlas changes.
    found = flatRegions_.emplace(key, one ? first : Color32(0, 0, 0, 0)).first;
  }
  if (found->second.a == 0) return std::nullopt;
  return found->second;
}

// Builds four vertices per quad, then draws runs of quads that agree in texture, clip and program.
// Quads keep their list order, because later ones lie over earlier ones.
void GlRenderer::DrawUI(const UIDrawList& ui, int width, int height) {
  const std::vector<UIQuad>& quads = ui.quads();
  if (quads.empty()) return;
  const float ppu = static_cast<float>(height) / UIDrawList::kHeight;
  // The cached colours belong to one state of the atlas.
  if (flatRevision_ != ui.atlas().revision()) {
    flatRegions_.clear();
    flatRevision_ = ui.atlas().revision();
  }
  std::vector<UiVertex>& vertices = uiVertices_;
  vertices.clear();
  uiFlatQuads_.resize(quads.size());
  for (size_t i = 0; i < quads.size(); ++i) {
    const UIQuad& q = quads[i];
    const std::optional<Color32> flat = FlatColor(q, ui.atlas().image(), ppu);
    uiFlatQuads_[i] = flat.has_value() ? 1 : 0;
    // Flat: the texel's colour times the quad's, rounded as the blend stage would.
    auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    const Color32 k = flat.value_or(Color32(255, 255, 255, 255));
    const uint8_t c[4] = {times(q.color.r, k.r), times(q.color.g, k.g), times(q.color.b, k.b),
                          times(q.color.a, k.a)};
    // Corner 0 takes u0 and v1, corner 1 u0 and v0, corner 2 u1 and v0, corner 3 u1 and v1;
    // UIQuad's corners must come in that order.
    const float us[4] = {q.u0, q.u0, q.u1, q.u1}, vs[4] = {q.v1, q.v0, q.v0, q.v1};
    for (int k = 0; k < 4; ++k) {
      vertices.push_back({{q.corners[k].x, q.corners[k].y}, {us[k], vs[k]}, {c[0], c[1], c[2], c[3]}});
    }
  }
  gl::BindVertexArray(uiVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
  // The indices depend on a quad's number alone, so the buffer is refilled just when there are
  // more quads than ever. It at least doubles: from 100, a need of 120 gives 200.
  if (uiIndexCapacity_ < quads.size()) {
    uiIndexCapacity_ = std::max(quads.size(), uiIndexCapacity_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(uiIndexCapacity_ * 6);
    for (uint32_t i = 0; i < static_cast<uint32_t>(uiIndexCapacity_); ++i) {
      // Two triangles around corners 0 and 2: quad 2 uses vertices 8, 9, 10 and 8, 10, 11.
      indices.insert(indices.end(), {i * 4, i * 4 + 1, i * 4 + 2, i * 4, i * 4 + 2, i * 4 + 3});
    }
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
  }
  // SyncTexture binds to the active unit, and unit 0 is the one uTexture is set to below.
  gl::ActiveTexture(GL_TEXTURE0);
  SyncTexture(spriteTexture_, ui.atlas().image(), ui.atlas().revision());
  SyncTexture(glyphTexture_, ui.font().atlas(), ui.font().revision());

  // The textured program comes last and so stays bound, which is what flatProgram = false stands
  // for afterwards. Swapping the two would draw the first textured run with the flat shader.
  for (const Program* program : {&uiFlat_, &ui_}) {
    gl::UseProgram(program->id);
    gl::Uniform2f(program->locations[kUiScale], 1.0f / ui.halfWidth(), 2.0f / UIDrawList::kHeight);
    gl::Uniform1i(program->locations[kUiTexture], 0);
  }
  bool flatProgram = false;
  gl::Disable(GL_DEPTH_TEST);
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::Enable(GL_SCISSOR_TEST);
  const float halfWidthPx = static_cast<float>(width) * 0.5f;
  size_t start = 0;
  while (start < quads.size()) {
    size_t end = start + 1;
    while (end < quads.size() && quads[end].texture == quads[start].texture &&
           quads[end].clip == quads[start].clip && uiFlatQuads_[end] == uiFlatQuads_[start]) {
      ++end;
    }
    if (flatProgram != (uiFlatQuads_[start] != 0)) {
      flatProgram = !flatProgram;
      gl::UseProgram(flatProgram ? uiFlat_.id : ui_.id);
    }
    const UIClip& clip = ui.clips()[quads[start].clip];
    // UI coordinates start in the middle of the screen and the scissor box at its lower left,
    // hence the half width and height. Rounding outward keeps pixels that the clip covers partly.
    const auto x0 = static_cast<GLint>(std::floor(halfWidthPx + clip.min.x * ppu));
    const auto y0 = static_cast<GLint>(std::floor(static_cast<float>(height) * 0.5f + clip.min.y * ppu));
    const auto x1 = static_cast<GLint>(std::ceil(halfWidthPx + clip.max.x * ppu));
    const auto y1 = static_cast<GLint>(std::ceil(static_cast<float>(height) * 0.5f + clip.max.y * ppu));
    // A negative size is an error in OpenGL and would leave the previous box in force; an empty
    // clip becomes size 0 instead.
    gl::Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    gl::BindTexture(GL_TEXTURE_2D,
                    quads[start].texture == UITexture::Sprites ? spriteTexture_.id : glyphTexture_.id);
    // Six indices per quad at four bytes each: a run that starts at quad 3 begins at byte 72.
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(start * 6 * sizeof(uint32_t)));
    Count(static_cast<GLsizei>((end - start) * 6));
    start = end;
  }
  // The state changed for the UI is put back, so that clears and depth writes work again in the
  // next frame.
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_BLEND);
  gl::DepthMask(GL_TRUE);
  gl::BindVertexArray(0);
}

}  // namespace engine
