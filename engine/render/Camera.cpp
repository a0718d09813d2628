/*
 * Keeps the list of enabled cameras and converts points between world, viewport (0 to 1 across the
 * screen) and screen pixels. The camera looks along its local +z, and a converted point's z is its
 * depth along that axis. The screen conversions scale the viewport ones, and all of them read the
 * current Screen size through aspect or directly.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/EnabledList.h"

namespace engine {
namespace {

// Depth that is never exactly 0, keeping its side.
float SafeDepth(float z) {
  // A depth of 0 becomes 1e-6 and -5e-7 becomes -1e-6, so WorldToViewportPoint can divide by it.
  return std::fabs(z) < 1e-6f ? (z < 0.0f ? -1e-6f : 1e-6f) : z;
}

}  // namespace

// The first enabled camera with the tag, or null when there is none.
Camera* Camera::main() {
  for (Camera* c : EnabledList<Camera>::all()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return EnabledList<Camera>::all();
}

void Camera::OnEnable() {
  EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
  EnabledList<Camera>::Remove(this);
}

float Camera::aspect() const {
  return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // Flips z because OpenGL's view looks along -z: a point 5 ahead gets z = -5. The object's scale
  // is left out on purpose of a rigid view.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
         Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = transform();
  const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  const float z = SafeDepth(local.z);
  const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  // At depth 10 with a field of view of 90 degrees, tanHalf is 1, so a height of 5 gives y = 0.5
  // and viewport 0.75. Behind the camera the negative z mirrors x and y; callers can tell by the
  // returned z.
  const float x = local.x / (z * tanHalf * aspect());
  const float y = local.y / (z * tanHalf);
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  const float z = viewport.z;
  // Undoes WorldToViewportPoint. With z = 0 every viewport point gives the camera's own position.
  const Vector3 local((viewport.x * 2.0f - 1.0f) * z * tanHalf * aspect(),
                      (viewport.y * 2.0f - 1.0f) * z * tanHalf, z);
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width), v.y * static_cast<float>(Screen::height), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float w = static_cast<float>(std::max(Screen::width, 1));
  const float h = static_cast<float>(std::max(Screen::height, 1));
  return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

}  // namespace engine
