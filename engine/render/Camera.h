#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// A perspective view from its object's transform (scale ignored), over the whole screen.
class Camera : public Behaviour {
 public:
  // Vertical, in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Per layer: objects further away are not drawn; 0 uses farClipPlane.
  std::array<float, 32> layerCullDistances{};
  // Cameras draw in ascending depth.
  float depth = 0.0f;
  // Bit i set: layer i is drawn.
  int cullingMask = -1;

  // The first enabled camera on an active object tagged "MainCamera"; null when none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  float aspect() const;
  // View space of the OpenGL convention (looking down -Z) and the matching projection.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // Pixels from the bottom-left, z = depth in front of the camera. Points behind the camera
  // come out mirrored through the screen centre with a negative z.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The inverse: x, y in pixels, z = depth in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // As the screen forms, with x and y in [0, 1] over the screen.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
