#pragma once

#include <limits>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  GameObject* gameObject = nullptr;
};

// Queries over the colliders of the scene and the trigger contacts of every fixed step.
// The shapes are taken from the transforms at every fixed step, at the first query of a
// frame, whenever colliders come or go, and on SyncTransforms.
class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

  // The closest hit within maxDistance on the layers of the mask. Triggers are not hit, and a
  // ray that starts inside a collider does not hit that collider.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = DefaultRaycastLayers);

  // Takes the shapes from the transforms now.
  static void SyncTransforms();
  // One fixed step: shapes from the transforms, then OnTriggerEnter/Stay/Exit for every pair
  // of touching colliders of different bodies of which at least one is a trigger.
  static void FixedStep();
  // Forgets every collider and contact (engine start and shutdown).
  static void Reset();

 private:
  friend class Collider;
  static void Register(Collider* c);
  static void Unregister(Collider* c);
};

}  // namespace engine
