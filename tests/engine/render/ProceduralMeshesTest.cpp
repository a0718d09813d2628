/*
 * Runs the procedural builders and checks geometry that rendering relies on: winding, unit
 * normals, valid indices, bounds and repeatable output. Closed solids come from one shared list,
 * used by both the solidity test and the determinism test. Open surfaces can't be tested by
 * volume, so their winding is compared with their normals or, for the sky, with the direction to
 * the centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/ProceduralMeshes.h"
#include "tests/engine/render/MeshChecks.h"

namespace engine {
namespace {

using namespace mesh_checks;

// Takes a plain function pointer, so the lambdas passed in can't capture; the builders append to
// the mesh they are given.
Mesh Build(void (*add)(Mesh&)) {
  Mesh m;
  add(m);
  return m;
}

// Builds new meshes on each call, which the determinism test needs. A solid added here is covered
// by both tests.
std::vector<std::pair<std::string, Mesh>> Solids() {
  return {
      {"box", Build([](Mesh& m) {
         Meshes::AddBox(m, {1, 2, 3}, {4, 5, 6}, {});
       })},
      {"column", Build([](Mesh& m) {
         Meshes::AddColumn(m, {0, 1, 0}, 3.0f, 7.0f, 9, {});
       })},
      {"lathe", Build([](Mesh& m) {
         Meshes::AddLathe(m, 1, 2, {{-3, 1, 2}, {0, 2, 1}, {4, 0.5f, 0.5f}}, 7, {});
       })},
      {"plate", Build([](Mesh& m) {
         Meshes::AddPlateXZ(m, {{0, 0}, {4, -1}, {4, -3}, {0, -3}}, 1, 0.2f, {});
       })},
      {"canted fin", Build([](Mesh& m) {
         Meshes::AddFin(m, {{0, 1}, {-2, 3}, {-3, 3}, {-3, 1}}, 0.5f, 0.1f, 20, {});
       })},
      {"tracer", Meshes::BulletTracer()},
      {"missile", Meshes::Missile()},
  };
}

TEST(ProceduralMeshes, SolidsAreClosedOutwardAndUnitNormalled) {
  for (const auto& [name, mesh] : Solids()) {
    SCOPED_TRACE(name);
    ASSERT_GT(mesh.triangleCount(), 0u);
    std::string why;
    EXPECT_TRUE(IsClosed(mesh, &why)) << why;
    // A closed mesh may still be wound inside out throughout; the sign of its volume shows that.
    EXPECT_GT(SignedVolume(mesh), 0.0);
    ExpectUnitNormals(mesh, name);
  }
}

TEST(ProceduralMeshes, OpenMeshesHaveUnitNormals) {
  std::vector<TrailPoint> trail{{{0, 0, 0}, 1.0f, {}}, {{0, 0, 5}, 0.5f, {}}, {{1, 0, 10}, 0.2f, {}}};
  Mesh ribbon;
  Meshes::AppendTrailRibbon(ribbon, trail, {10.0f, 5.0f, 0.0f});
  const std::vector<std::pair<std::string, Mesh>> open{
      {"sea", Meshes::SeaPlane(1000.0f, 8, {30, 80, 140, 255})},
      {"sky", Meshes::SkyDome()},
      {"billboard", Meshes::BillboardQuad()},
      {"ribbon", ribbon},
      {"stripe tube", Meshes::StripeTube(5.0f, 40.0f, 12, {255, 255, 255, 120})},
      {"stripe ring", Meshes::StripeRing(600.0f, 640.0f, 48, {255, 255, 255, 200})},
      {"stripe strip", Meshes::StripeStrip(12.0f, 80.0f, 4, {255, 255, 255, 200})},
  };
  for (const auto& [name, mesh] : open) ExpectUnitNormals(mesh, name);
  // Three trail points give two vertices each, and the two stretches between them two triangles
  // each.
  EXPECT_EQ(ribbon.vertexCount(), 6u);
  EXPECT_EQ(ribbon.triangleCount(), 4u);
  EXPECT_EQ(ribbon.uvs.size(), ribbon.vertexCount());
}

TEST(ProceduralMeshes, StripeSurfacesFaceTheirNormalsAndCountLanes) {
  const std::pair<const char*, Mesh> meshes[] = {
      {"tube", Meshes::StripeTube(5.0f, 40.0f, 12, {})},
      {"ring", Meshes::StripeRing(600.0f, 640.0f, 48, {})},
      {"strip", Meshes::StripeStrip(12.0f, 80.0f, 4, {})},
  };
  for (const auto& [name, m] : meshes) {
    SCOPED_TRACE(name);
    // This must hold before the loop, which reads a normal for the first corner of each triangle.
    ASSERT_EQ(m.uvs.size(), m.vertexCount());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                    c = m.positions[m.indices[t + 2]];
      // The cross product is the direction the winding faces; a positive dot product puts it on
      // the same side as the stored normal.
      ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), m.normals[m.indices[t]]), 0.0f);
    }
  }
  // Twelve segments of two triangles.
  EXPECT_EQ(meshes[0].second.triangleCount(), 24u);
  EXPECT_FLOAT_EQ(meshes[0].second.normals[0].z, 0.0f);    // speed lines face the axis
  // The last coordinate stops just short of 4, so its whole part is still 3, the last of lanes 0
  // to 3.
  EXPECT_FLOAT_EQ(meshes[2].second.uvs.back().x, 3.999f);  // four lanes
  EXPECT_FLOAT_EQ(meshes[2].second.boundsMin().z, -80.0f);
}

// Whole, or open below a skirt at the elevation asked for: inward faces from the zenith down.
TEST(ProceduralMeshes, SkyDomeFacesTheViewerInsideDownToItsLowestRing) {
  // The lowest point is the sine of the elevation on a unit sphere: -1 for the whole sphere, -0.5
  // at -30 degrees and about -0.017 at -1.
  for (const float lowest : {-90.0f, -30.0f, -1.0f}) {
    SCOPED_TRACE(lowest);
    const Mesh sky = Meshes::SkyDome(12, 4, lowest);
    for (size_t t = 0; t < sky.indices.size(); t += 3) {
      const Vector3 a = sky.positions[sky.indices[t]], b = sky.positions[sky.indices[t + 1]],
                    c = sky.positions[sky.indices[t + 2]];
      // The sum of the corners points from the centre to the face, three times its middle; a
      // negative product means the face looks back at the centre.
      ASSERT_LT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0.0f);
    }
    EXPECT_NEAR(sky.boundsMin().y, std::sin(lowest * Mathf::Deg2Rad), 1e-5f);
    EXPECT_FLOAT_EQ(sky.boundsMax().y, 1.0f);
  }
}

TEST(ProceduralMeshes, BuildsAreDeterministic) {
  const auto first = Solids();
  const auto second = Solids();
  for (size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i].first);
    // The sizes are asserted first because the loop indexes both lists with the same number.
    ASSERT_EQ(first[i].second.positions.size(), second[i].second.positions.size());
    for (size_t v = 0; v < first[i].second.positions.size(); ++v) {
      // Compared bit for bit, so even a rounding difference between two builds fails.
      ASSERT_EQ(Key(first[i].second.positions[v]), Key(second[i].second.positions[v]));
    }
    EXPECT_EQ(first[i].second.colors, second[i].second.colors);
    EXPECT_EQ(first[i].second.indices, second[i].second.indices);
    // Equal content doesn't mean equal identity: two builds have different ids.
    EXPECT_NE(first[i].second.id(), second[i].second.id());
  }
}

}  // namespace
}  // namespace engine
