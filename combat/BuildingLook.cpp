/*
 * Builds a building's mesh from a few coloured primitives, chosen by kind. Parts are stacked by
 * hand-set heights, so changing one part's height means moving those above it. A value outside the
 * enum gives an empty mesh.
 */
#include "combat/BuildingLook.h"

#include <cmath>
#include <numbers>

#include "engine/render/ProceduralMeshes.h"

using namespace engine;
using namespace engine::Meshes;

engine::Mesh BuildingLook::Build(BuildingKind kind) {
  Mesh m;
  const Color32 concrete{176, 170, 156, 255}, roof{120, 96, 80, 255}, steel{150, 156, 160, 255};
  const Color32 olive{100, 112, 80, 255};
  switch (kind) {
    case BuildingKind::Tower:
      // Boxes take a centre and half sizes: 14 plus or minus 14 spans 0 to 28, where the cabin
      // starts and runs up to 32.
      AddBox(m, {0.0f, 14.0f, 0.0f}, {4.0f, 14.0f, 4.0f}, concrete);
      AddBox(m, {0.0f, 30.0f, 0.0f}, {6.0f, 2.0f, 6.0f}, Shade(steel, 0.8f));
      AddBox(m, {0.0f, 33.0f, 0.0f}, {0.3f, 3.0f, 0.3f}, steel);
      break;
    case BuildingKind::Hangar: {
      Ring front, back;
      // Nine points trace a half ellipse from one side to the other; j = 4 is the ridge at height
      // 10.
      for (int j = 0; j <= 8; ++j) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(j) / 8.0f;
        front.emplace_back(std::cos(a) * 14.0f, std::sin(a) * 10.0f, 18.0f);
        back.emplace_back(std::cos(a) * 14.0f, std::sin(a) * 10.0f, -18.0f);
      }
      AddTube(m, {back, front}, olive);
      break;
    }
    case BuildingKind::Bunker: {
      auto rect = [](float y, float half) {
        return Ring{{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
      };
      // The walls lean inward, from a half width of 10 at the ground to 7 at the top.
      AddTube(m, {rect(0.0f, 10.0f), rect(5.0f, 7.0f)}, Shade(concrete, 0.85f));
      AddBox(m, {0.0f, 5.5f, 0.0f}, {2.0f, 0.5f, 2.0f}, roof);
      break;
    }
    case BuildingKind::CommandPost:
      AddBox(m, {0.0f, 5.0f, 0.0f}, {12.0f, 5.0f, 8.0f}, concrete);
      AddBox(m, {4.0f, 12.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, roof);
      AddBox(m, {-6.0f, 16.0f, 2.0f}, {0.2f, 6.0f, 0.2f}, steel);
      break;
    case BuildingKind::FuelTank:
      AddColumn(m, {0.0f, 0.0f, 0.0f}, 7.0f, 9.0f, 12, steel);
      // The cap starts at 9, the height of the tank below it.
      AddColumn(m, {0.0f, 9.0f, 0.0f}, 5.0f, 1.2f, 12, Shade(steel, 0.8f));
      break;
    case BuildingKind::Radar:
      AddColumn(m, {0.0f, 0.0f, 0.0f}, 1.2f, 12.0f, 8, steel);
      AddBox(m, {0.0f, 13.0f, 0.0f}, {6.0f, 2.5f, 0.4f}, Shade(steel, 1.15f));
      break;
  }
  return m;
}
