#include <gtest/gtest.h>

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
using namespace engine::mesh_checks;

std::vector<std::pair<std::string, Mesh>> Looks() {
  FighterLook swept;
  swept.scale = 2.0f;
  swept.wingSweep = 60.0f;
  swept.twinTails = true;
  swept.canards = true;
  IslandShape noRunway;
  noRunway.seed = 9;
  noRunway.runway = false;
  noRunway.resolution = 24;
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
      {"island", IslandHeightField(IslandShape{}).BuildMesh()},
      {"island without runway", IslandHeightField(noRunway).BuildMesh()},
  };
  for (int i = 0; i < PlayerFighters::kCount; ++i)
    looks.emplace_back(PlayerFighters::playernames[static_cast<size_t>(i)], PlayerFighters::Look(i).Build());
  return looks;
}

TEST(Looks, SolidsAreClosedOutwardUnitNormalledAndDeterministic) {
  const auto first = Looks();
  const auto second = Looks();
  for (size_t i = 0; i < first.size(); ++i) {
    const auto& [name, mesh] = first[i];
    SCOPED_TRACE(name);
    ASSERT_GT(mesh.triangleCount(), 0u);
    std::string why;
    EXPECT_TRUE(IsClosed(mesh, &why)) << why;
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

  IslandShape other = shape;
  other.seed = 43;
  const IslandHeightField otherField(other);
  bool differs = false;
  for (float x = -300.0f; x <= 300.0f; x += 50.0f)
    differs |= field.Height(x, 150.0f) != otherField.Height(x, 150.0f);
  EXPECT_TRUE(differs);
}

}  // namespace
