#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Rigidbody;

// A shape on an object. Enabled colliders on active objects take part in ray casts
// (unless they are triggers) and in trigger contacts.
class Collider : public Behaviour {
 public:
  enum class Kind : int { Box, Sphere, Capsule, Sea, Terrain };

  bool isTrigger = false;

  Kind kind() const { return kind_; }
  // The nearest Rigidbody on this object or above it; null for static scenery.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(Kind kind) : kind_(kind) {}
  Collider(const Collider&) = default;

 private:
  Kind kind_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Kind::Box) {}
  BoxCollider(const BoxCollider&) = default;

  Vector3 center;
  Vector3 size = Vector3::one();

  geometry::Box WorldShape() const;
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Kind::Sphere) {}
  SphereCollider(const SphereCollider&) = default;

  Vector3 center;
  float radius = 0.5f;

  geometry::Sphere WorldShape() const;
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Kind::Capsule) {}
  CapsuleCollider(const CapsuleCollider&) = default;

  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  // Axis of the capsule: 0 X, 1 Y, 2 Z.
  int direction = 1;

  geometry::Capsule WorldShape() const;
};

// The sea: solid below the object's height, everywhere.
class SeaCollider : public Collider {
 public:
  SeaCollider() : Collider(Kind::Sea) {}
  SeaCollider(const SeaCollider&) = default;

  geometry::SeaPlane WorldShape() const;
};

// An island surface. The height field is in the object's space; the object is moved, not
// turned or scaled.
class TerrainCollider : public Collider {
 public:
  TerrainCollider() : Collider(Kind::Terrain) {}
  TerrainCollider(const TerrainCollider&) = default;

  geometry::HeightField heightField;

  // The field's bounds in the object's space, worked out once; call HeightsChanged after
  // changing the field of a collider that is in use.
  const geometry::Aabb& LocalBounds() const;
  void HeightsChanged();
  uint32_t heightsRevision() const { return heightsRevision_; }

  void OnEnable() override;

 private:
  mutable geometry::Aabb bounds_;
  mutable bool boundsValid_ = false;
  uint32_t heightsRevision_ = 0;
};

// Marks a moving body: its colliders and those of its children belong to it. Trigger
// contacts need at least one body, and colliders of the same body never touch.
class Rigidbody : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  bool isKinematic = true;
};

}  // namespace engine
