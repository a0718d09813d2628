#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// A fighter's look. Ten fighters differ by these alone.
struct FighterLook {
  float scale = 1.0f;       // 1: about 15 units nose to tail
  float wingSweep = 40.0f;  // degrees of the leading edge
  float wingSpan = 1.0f;    // relative span
  bool twinTails = false;
  bool canards = false;
  Color32 body{150, 158, 168, 255};
  Color32 wing{128, 136, 146, 255};
  Color32 accent{70, 80, 96, 255};
  Color32 canopy{40, 60, 90, 255};
};

enum class BuildingKind : int32_t { Tower, Hangar, Bunker, CommandPost, FuelTank, Radar };

// The island's ground: seeded value noise under a radial fall-off (the rim dips below
// the sea, y = 0) with a flat runway strip along X through the centre.
struct IslandShape {
  uint32_t seed = 1;
  float radius = 600.0f;  // half the side of the square it covers
  float height = 120.0f;  // highest hills
  int resolution = 64;    // cells along a side
  bool runway = true;
  float runwayLength = 420.0f;
  float runwayWidth = 40.0f;
  float runwayHeight = 8.0f;
  float depth = 30.0f;  // the underside, below the sea
};

class IslandHeightField {
 public:
  explicit IslandHeightField(const IslandShape& shape);
  float Height(float x, float z) const;
  bool OnRunway(float x, float z) const;
  const IslandShape& shape() const { return shape_; }

 private:
  float Noise(float x, float z) const;
  IslandShape shape_;
};

// A point of a trail ribbon, oldest first.
struct TrailPoint {
  Vector3 position;
  float width = 1.0f;
  Color32 color{255, 255, 255, 255};
};

// Deterministic low-poly meshes. Solids are closed; the fighter, ships and projectiles
// point their nose along +Z with +Y up.
namespace Meshes {

Mesh Fighter(const FighterLook& look);
Mesh Warship(float length = 120.0f);
Mesh AircraftCarrier(float length = 300.0f);
Mesh Building(BuildingKind kind);
Mesh Island(const IslandShape& shape);
// A flat grid at y = 0, `size` across, with texture coordinates one per cell.
Mesh SeaPlane(float size, int cells, Color32 color, uint32_t seed = 7);
// Surfaces for scrolling stripe materials, with texture coordinates: u counts lanes
// (one per segment), v runs along the stripes (one per unit of `length`).
// A tube along +Z seen from inside (speed lines around the view).
Mesh StripeTube(float radius, float length, int segments, Color32 color);
// A flat ring at y = 0, v running outward (foam around a shore).
Mesh StripeRing(float innerRadius, float outerRadius, int segments, Color32 color);
// A flat strip at y = 0 from z = 0 back to -length (a ship's wake), v running back.
Mesh StripeStrip(float width, float length, int lanes, Color32 color);
// The unit sky dome seen from inside, reaching a little below the horizon.
Mesh SkyDome(int segments = 24, int rings = 8);
Mesh BulletTracer(float length = 6.0f, float width = 0.3f, Color32 color = {255, 230, 120, 255});
Mesh Missile(float length = 4.0f, Color32 body = {225, 225, 230, 255}, Color32 fins = {200, 60, 50, 255});
// A unit quad in the XY plane facing -Z, with texture coordinates.
Mesh BillboardQuad();
// Appends a quad around `centre` spanned by the camera's right and up axes.
void AppendBillboard(Mesh& out, Vector3 centre, float size, float rotationDegrees, Color32 color,
                     Vector3 cameraRight, Vector3 cameraUp);
// Appends a ribbon through the points, turned to face `viewPosition`.
void AppendTrailRibbon(Mesh& out, const std::vector<TrailPoint>& points, Vector3 viewPosition);

}  // namespace Meshes
}  // namespace engine
