/*
 * Checks the meshes that the look builders and the island height field generate. Looks gathers the
 * solid ones as named pairs and builds them afresh on each call, so one test can compare two
 * builds and check closure, winding and normals. The island has its own tests, since its ground is
 * an open surface: they compare the mesh with the heights behind it and probe the runway, the rim
 * and the seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "combat/BuildingLook.h"
#include "combat/FighterLook.h"
#include "combat/IslandHeightField.h"
#include "combat/PlayerFighters.h"
#include "combat/ai/ShipLook.h"
#include "tests/engine/render/MeshChecks.h"

namespace {

using engine::Mesh;
using engine::Vector3;
using namespace engine::mesh_checks;

// Without a runway the mesh is bare ground, which allows the stricter checks: each face points up
// and the triangle count is exact. Resolution 24 means 24 * 24 = 576 cells to test.
IslandShape NoRunway() {
  IslandShape shape;
  shape.seed = 9;
  shape.runway = false;
  shape.resolution = 24;
  return shape;
}

std::vector<std::pair<std::string, Mesh>> Looks() {
  FighterLook swept;
  swept.scale = 2.0f;
  swept.wingSweep = 60.0f;
  swept.twinTails = true;
  swept.canards = true;
  std::vector<std::pair<std::string, Mesh>> looks{
      {"fighter", FighterLook{}.Build()},
      {"swept fighter", swept.Build()},
      {"warship", ShipLook::Warship()},
      {"carrier", ShipLook::AircraftCarrier()},
      {"tower", BuildingLook::Build(BuildingKind::Tower)},
      {"hangar", BuildingLook::Build(BuildingKind::Hangar)},
      {"bunker", BuildingLook::Build(BuildingKind::Bunker)},
      {"command post", BuildingLook::Build(BuildingKind::CommandPost)},
      {"fuel tank", BuildingLook::Build(BuildingKind::FuelTank)},
      {"radar", BuildingLook::Build(BuildingKind::Radar)},
  };
  for (int i = 0; i < PlayerFighters::kCount; ++i)
    looks.emplace_back(PlayerFighters::playernames[static_cast<size_t>(i)], PlayerFighters::Look(i).Build());
  return looks;
}

TEST(Looks, SolidsAreClosedOutwardUnitNormalledAndDeterministic) {
  const auto first = Looks();
  // A second, separate build. Both lists come out in the same order, so index i pairs a mesh with
  // its own rebuild.
  const auto second = Looks();
  for (size_t i = 0; i < first.size(); ++i) {
    const auto& [name, mesh] = first[i];
    SCOPED_TRACE(name);
    ASSERT_GT(mesh.triangleCount(), 0u);
    std::string why;
    EXPECT_TRUE(IsClosed(mesh, &why)) << why;
    // The sign tells the winding: outward faces give a positive volume, a solid turned inside out
    // a negative one. It means this only for a closed mesh, hence the closure check before it.
    EXPECT_GT(SignedVolume(mesh), 0.0);
    ExpectUnitNormals(mesh, name);
    EXPECT_EQ(mesh.positions, second[i].second.positions);
    EXPECT_EQ(mesh.colors, second[i].second.colors);
  }
}

TEST(Looks, FighterLooksDiffer) {
  FighterLook wide;
  wide.wingSweep = 10.0f;
  FighterLook big;
  big.scale = 1.5f;
  const Mesh base = FighterLook{}.Build();
  EXPECT_FALSE(wide.Build().positions == base.positions);
  EXPECT_NEAR(big.Build().boundsMax().z, base.boundsMax().z * 1.5f, 1e-3f);
  EXPECT_GT(base.boundsMax().z, 7.0f);  // nose toward +Z
  EXPECT_GT(base.boundsMax().x, 5.0f);  // wings along X
}

// The ground mesh holds what shows above the sea: every cell that reaches above it (the
// coast's cells reach below it too), none that lies wholly under it.
TEST(Looks, IslandMeshIsTheGroundAboveTheSea) {
  for (const IslandShape& shape : {IslandShape{}, NoRunway()}) {
    SCOPED_TRACE(shape.seed);
    const IslandHeightField field(shape);
    const Mesh mesh = field.BuildMesh();
    const Mesh again = field.BuildMesh();
    EXPECT_EQ(mesh.positions, again.positions);
    ExpectUnitNormals(mesh, "island");
    bool coast = false;
    float top = -1.0f;  // of the cell: each is two faces in a row
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      const Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    c = mesh.positions[mesh.indices[t + 2]];
      // The first face of a pair resets top and the second completes the cell: t = 0 resets, t = 3
      // checks, t = 6 resets again. A cell wholly under water leaves top negative and fails. With
      // a runway, the slab and dash faces pass through the same pairing.
      top = std::max({t % 6 == 0 ? -1.0f : top, a.y, b.y, c.y});
      if (t % 6 == 3) {
        ASSERT_GE(top, 0.0f) << "a cell under the sea";
      }
      coast |= std::min({a.y, b.y, c.y}) < 0.0f;
      if (!shape.runway) {
        EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0.0f) << "the ground faces up";
      }
    }
    EXPECT_TRUE(coast);
    // Recounts the cells straight from the height function at their corners, so that on bare
    // ground a dropped or extra cell shows up as a wrong triangle count.
    const float step = 2.0f * shape.radius / static_cast<float>(shape.resolution);
    size_t cells = 0;
    for (int k = 0; k < shape.resolution; ++k) {
      for (int i = 0; i < shape.resolution; ++i) {
        const float x = -shape.radius + step * static_cast<float>(i),
                    z = -shape.radius + step * static_cast<float>(k);
        // The comparison adds 1 or 0. A corner at exactly 0 counts as above the sea, as it does in
        // the check on top.
        cells += std::max({field.Height(x, z), field.Height(x + step, z), field.Height(x, z + step),
                           field.Height(x + step, z + step)}) >= 0.0f;
      }
    }
    EXPECT_GT(cells, 0u);
    // Two faces a cell; a runway adds its asphalt slab and flat dashes.
    if (shape.runway) {
      EXPECT_GT(mesh.triangleCount(), 2 * cells);
    } else {
      EXPECT_EQ(mesh.triangleCount(), 2 * cells);
    }
  }
}

TEST(Looks, IslandHasFlatRunwayAndSinksAtTheRim) {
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

  // Only the seed differs. The samples run along z = 150, off the runway, whose fixed height would
  // hide the difference; one differing point of the 13 is enough.
  IslandShape other = shape;
  other.seed = 43;
  const IslandHeightField otherField(other);
  bool differs = false;
  for (float x = -300.0f; x <= 300.0f; x += 50.0f)
    differs |= field.Height(x, 150.0f) != otherField.Height(x, 150.0f);
  EXPECT_TRUE(differs);
}

}  // namespace
