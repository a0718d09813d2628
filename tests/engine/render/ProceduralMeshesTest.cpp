#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/ProceduralMeshes.h"

namespace engine {
namespace {

using PointKey = std::tuple<uint32_t, uint32_t, uint32_t>;

PointKey Key(Vector3 p) {
  return {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)};
}

// Closed and consistently wound: every directed edge is matched by its reverse.
bool IsClosed(const Mesh& m, std::string* why) {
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
    if (reverse == edges.end() || reverse->second != count) {
      *why = "an open or doubly wound edge";
      return false;
    }
  }
  return true;
}

// Positive when the faces look outward.
double SignedVolume(const Mesh& m) {
  double v = 0.0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                  c = m.positions[m.indices[t + 2]];
    v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
  }
  return v;
}

void ExpectUnitNormals(const Mesh& m, const std::string& name) {
  ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
  ASSERT_EQ(m.colors.size(), m.positions.size()) << name;
  for (const Vector3& n : m.normals) {
    ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f) << name;
  }
  for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size()) << name;
}

std::vector<std::pair<std::string, Mesh>> Solids() {
  FighterLook swept;
  swept.scale = 2.0f;
  swept.wingSweep = 60.0f;
  swept.twinTails = true;
  swept.canards = true;
  IslandShape noRunway;
  noRunway.seed = 9;
  noRunway.runway = false;
  noRunway.resolution = 24;
  return {
      {"fighter", Meshes::Fighter({})},
      {"swept fighter", Meshes::Fighter(swept)},
      {"warship", Meshes::Warship()},
      {"carrier", Meshes::AircraftCarrier()},
      {"tower", Meshes::Building(BuildingKind::Tower)},
      {"hangar", Meshes::Building(BuildingKind::Hangar)},
      {"bunker", Meshes::Building(BuildingKind::Bunker)},
      {"command post", Meshes::Building(BuildingKind::CommandPost)},
      {"fuel tank", Meshes::Building(BuildingKind::FuelTank)},
      {"radar", Meshes::Building(BuildingKind::Radar)},
      {"island", Meshes::Island({})},
      {"island without runway", Meshes::Island(noRunway)},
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
    ASSERT_EQ(m.uvs.size(), m.vertexCount());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                    c = m.positions[m.indices[t + 2]];
      ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), m.normals[m.indices[t]]), 0.0f);
    }
  }
  EXPECT_EQ(meshes[0].second.triangleCount(), 24u);
  EXPECT_FLOAT_EQ(meshes[0].second.normals[0].z, 0.0f);    // speed lines face the axis
  EXPECT_FLOAT_EQ(meshes[2].second.uvs.back().x, 3.999f);  // four lanes
  EXPECT_FLOAT_EQ(meshes[2].second.boundsMin().z, -80.0f);
}

TEST(ProceduralMeshes, SkyDomeFacesTheViewerInside) {
  const Mesh sky = Meshes::SkyDome(12, 4);
  for (size_t t = 0; t < sky.indices.size(); t += 3) {
    const Vector3 a = sky.positions[sky.indices[t]], b = sky.positions[sky.indices[t + 1]],
                  c = sky.positions[sky.indices[t + 2]];
    ASSERT_LT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0.0f);
  }
  EXPECT_LT(sky.boundsMin().y, 0.0f);
  EXPECT_FLOAT_EQ(sky.boundsMax().y, 1.0f);
}

TEST(ProceduralMeshes, BuildsAreDeterministic) {
  const auto first = Solids();
  const auto second = Solids();
  for (size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i].first);
    ASSERT_EQ(first[i].second.positions.size(), second[i].second.positions.size());
    for (size_t v = 0; v < first[i].second.positions.size(); ++v) {
      ASSERT_EQ(Key(first[i].second.positions[v]), Key(second[i].second.positions[v]));
    }
    EXPECT_EQ(first[i].second.colors, second[i].second.colors);
    EXPECT_EQ(first[i].second.indices, second[i].second.indices);
    EXPECT_NE(first[i].second.id(), second[i].second.id());
  }
}

TEST(ProceduralMeshes, FighterLooksDiffer) {
  FighterLook wide;
  wide.wingSweep = 10.0f;
  FighterLook big;
  big.scale = 1.5f;
  const Mesh base = Meshes::Fighter({});
  EXPECT_FALSE(Meshes::Fighter(wide).positions == base.positions);
  EXPECT_NEAR(Meshes::Fighter(big).boundsMax().z, base.boundsMax().z * 1.5f, 1e-3f);
  EXPECT_GT(base.boundsMax().z, 7.0f);  // nose toward +Z
  EXPECT_GT(base.boundsMax().x, 5.0f);  // wings along X
}

TEST(ProceduralMeshes, IslandHasFlatRunwayAndSinksAtTheRim) {
  IslandShape shape;
  shape.seed = 42;
  const IslandHeightField field(shape);
  for (float x : {-200.0f, 0.0f, 150.0f}) {
    for (float z : {-15.0f, 0.0f, 19.0f}) {
      EXPECT_TRUE(field.OnRunway(x, z));
      EXPECT_FLOAT_EQ(field.Height(x, z), shape.runwayHeight);
    }
  }
  EXPECT_FALSE(field.OnRunway(0.0f, 30.0f));
  EXPECT_LT(field.Height(shape.radius, shape.radius), 0.0f);
  EXPECT_LT(field.Height(-shape.radius, 0.0f), 0.0f);

  IslandShape other = shape;
  other.seed = 43;
  const IslandHeightField otherField(other);
  bool differs = false;
  for (float x = -300.0f; x <= 300.0f; x += 50.0f)
    differs |= field.Height(x, 150.0f) != otherField.Height(x, 150.0f);
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
