/*
 * Tests a mesh for closedness, outward winding and well-formed vertex data. Points are compared by
 * the exact bits of their coordinates, so vertices duplicated for separate normals still count as
 * one corner.
 */
#pragma once

// Checks of procedural meshes shared by the engine's and the game's mesh tests.

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/Mesh.h"

namespace engine::mesh_checks {

using PointKey = std::tuple<uint32_t, uint32_t, uint32_t>;

// Bits give the map a strict order for whatever value comes in, but 0.0 and -0.0 become different
// points.
inline PointKey Key(Vector3 p) {
  return {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)};
}

// Closed and consistently wound: every directed edge is matched by its reverse.
inline bool IsClosed(const Mesh& m, std::string* why) {
  // Counts how often each directed edge occurs. Two neighbouring faces wound alike run along their
  // common edge in opposite directions, a to b and b to a.
  std::map<std::pair<PointKey, PointKey>, int> edges;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      const PointKey a = Key(m.positions[m.indices[t + e]]);
      const PointKey b = Key(m.positions[m.indices[t + (e + 1) % 3]]);
      ++edges[{a, b}];
    }
  }
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    // Equal counts let several faces meet at one edge, as long as both directions are used equally
    // often.
    if (reverse == edges.end() || reverse->second != count) {
      *why = "an open or doubly wound edge";
      return false;
    }
  }
  return true;
}

// Positive when the faces look outward.
inline double SignedVolume(const Mesh& m) {
  double v = 0.0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                  c = m.positions[m.indices[t + 2]];
    // The signed volume of the tetrahedron from the origin to this face. Parts outside the solid
    // cancel in the sum, so the total is independent of the origin only for a closed mesh.
    v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
  }
  return v;
}

// A failed ASSERT returns from this function alone; the calling test carries on.
inline void ExpectUnitNormals(const Mesh& m, const std::string& name) {
  ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
  ASSERT_EQ(m.colors.size(), m.positions.size()) << name;
  for (const Vector3& n : m.normals) {
    ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f) << name;
  }
  for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size()) << name;
}

}  // namespace engine::mesh_checks
