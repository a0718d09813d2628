#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// World-space shapes and the exact tests the physics queries are built on:
// ray casts (a ray starting inside a shape does not hit it) and overlap tests.
namespace engine::geometry {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

struct RayHit {
  float distance = 0.0f;
  Vector3 normal;
};

// An oriented box: unit axes and half extents along them.
struct Box {
  Vector3 center;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half;
};

struct Sphere {
  Vector3 center;
  float radius = 0.0f;
};

// The segment a..b swept by a sphere of the radius.
struct Capsule {
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;
};

// The sea: everything below `height` is solid.
struct SeaPlane {
  float height = 0.0f;
};

// An island surface: heights on a regular grid in the XZ plane, solid below.
// Sample (i, j) lies at (originX + i * cell, heights[j * countX + i], originZ + j * cell).
struct HeightField {
  float originX = 0.0f;
  float originZ = 0.0f;
  float cell = 1.0f;
  int countX = 0;
  int countZ = 0;
  std::vector<float> heights;

  bool Contains(float x, float z) const;
  // Height of the surface at (x, z), interpolated on the two triangles of the cell;
  // only meaningful where Contains holds.
  float HeightAt(float x, float z) const;
};

struct Aabb {
  Vector3 min;
  Vector3 max;

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  // Entry distance of the ray into the box within [0, maxDistance], or a negative value.
  float RayEntry(const Ray& ray, float maxDistance) const;
};

Aabb BoundsOf(const Box& b);
Aabb BoundsOf(const Sphere& s);
Aabb BoundsOf(const Capsule& c);
Aabb BoundsOf(const HeightField& h);

bool Raycast(const Ray& ray, const Box& box, float maxDistance, RayHit& hit);
bool Raycast(const Ray& ray, const Sphere& sphere, float maxDistance, RayHit& hit);
bool Raycast(const Ray& ray, const Capsule& capsule, float maxDistance, RayHit& hit);
bool Raycast(const Ray& ray, const SeaPlane& sea, float maxDistance, RayHit& hit);
// `bounds` is BoundsOf(field), which the caller keeps: working it out walks every sample.
bool Raycast(const Ray& ray, const HeightField& field, const Aabb& bounds, float maxDistance, RayHit& hit);

// The point of the box closest to p (p itself when inside).
Vector3 ClosestPoint(const Box& box, Vector3 p);
// The point of segment a..b closest to p.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

bool Overlap(const Sphere& a, const Sphere& b);
bool Overlap(const Sphere& a, const Box& b);
bool Overlap(const Sphere& a, const Capsule& b);
bool Overlap(const Capsule& a, const Capsule& b);
bool Overlap(const Capsule& a, const Box& b);
bool Overlap(const Box& a, const Box& b);
// Against the static surfaces: true when any part of the shape is at or below the surface.
bool Overlap(const Sphere& s, const SeaPlane& sea);
bool Overlap(const Capsule& c, const SeaPlane& sea);
bool Overlap(const Box& b, const SeaPlane& sea);
bool Overlap(const Sphere& s, const HeightField& field);
bool Overlap(const Capsule& c, const HeightField& field);
bool Overlap(const Box& b, const HeightField& field);

}  // namespace engine::geometry
