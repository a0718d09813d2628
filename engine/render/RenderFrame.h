#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProceduralMeshes.h"

namespace engine {

class UIDrawList;

// One camera's view of the frame.
struct RenderView {
  enum class Clear : int32_t { Sky, SolidColor, Depth, Nothing };

  Matrix4x4 worldToCamera;  // left-handed: the camera looks along its +Z
  Vector3 position;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  std::array<float, 32> layerCullDistances{};  // 0: the far clip
  uint32_t cullingMask = 0xFFFFFFFFu;
  float depth = 0.0f;  // views draw in ascending depth
  Clear clear = Clear::Sky;
  Color background{0.19f, 0.3f, 0.47f, 1.0f};
};

// A mesh with its material, as a renderer draws it.
struct RenderItem {
  const Mesh* mesh = nullptr;
  Matrix4x4 localToWorld;
  Color color = Color::white();
  Vector2 textureOffset;  // scrolls the stripe pattern
  int layer = 0;
  bool transparent = false;
  bool lit = true;
  bool stripes = false;
  bool additive = false;
  bool soft = false;
  bool water = false;
  float minPixelWidth = 0.0f;
};

struct RenderParticle {
  Vector3 position;
  float size = 1.0f;
  float rotation = 0.0f;
  Color32 color{255, 255, 255, 255};
  int layer = 0;
  bool additive = false;
};

struct RenderTrail {
  const std::vector<TrailPoint>* points = nullptr;
  int layer = 0;
};

struct RenderEnvironment {
  bool sky = true;
  Color skyTop{0.33f, 0.57f, 0.88f, 1.0f};
  Color skyHorizon{0.74f, 0.84f, 0.95f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
  Color lightColor = Color::white();
  Vector3 lightDirection{0.3f, -0.8f, 0.5f};  // the way the light travels
  float time = 0.0f;                          // scaled seconds: moves the waves
  int shaderLevel = 0;                        // Shader::globalMaximumLOD
};

// Everything one frame draws: the views of the 3D scene, then the 2D pass on top.
struct RenderFrame {
  RenderEnvironment environment;
  std::vector<RenderView> views;
  std::vector<RenderItem> items;
  std::vector<RenderParticle> particles;
  std::vector<RenderTrail> trails;
  const UIDrawList* ui = nullptr;

  void Clear() {
    views.clear();
    items.clear();
    particles.clear();
    trails.clear();
    ui = nullptr;
  }
};

}  // namespace engine
