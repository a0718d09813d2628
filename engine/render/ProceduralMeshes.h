#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine {

// A point of a trail ribbon, oldest first.
struct TrailPoint {
  Vector3 position;
  float width = 1.0f;
  Color32 color{255, 255, 255, 255};
};

// Deterministic low-poly meshes and the builders the game's recipes are made of. Solids are
// closed; projectiles point their nose along +Z with +Y up.
namespace Meshes {

using Ring = std::vector<Vector3>;

// A face wound to look away from `inside`; degenerate faces are dropped.
void AddSolidFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector3 inside);
// A closed solid lofted through rings of equal size (convex cross-sections), both ends
// capped by a fan from their centre.
void AddTube(Mesh& m, const std::vector<Ring>& rings, Color32 color);
// An ellipse across the Z axis at depth z.
Ring Ellipse(float x, float y, float z, float rx, float ry, int sides);
// A solid of revolution about an axis parallel to Z through (x, y): (z, rx, ry) stations.
struct Station {
  float z, rx, ry;
};
void AddLathe(Mesh& m, float x, float y, const std::vector<Station>& stations, int sides, Color32 color);
// A cylinder standing on the XZ plane.
void AddColumn(Mesh& m, Vector3 base, float radius, float height, int sides, Color32 color);
void AddBox(Mesh& m, Vector3 centre, Vector3 half, Color32 color);
// A flat plate: a convex outline in the XZ plane, `thickness` thick about height y.
void AddPlateXZ(Mesh& m, const std::vector<Vector2>& outline, float y, float thickness, Color32 color);
// A fin: a convex outline (z, y) at side x, `thickness` thick, leaning out by `cant` degrees.
void AddFin(Mesh& m, const std::vector<Vector2>& outlineZY, float x, float thickness, float cant,
            Color32 color);
// A colour a little lighter (f > 1) or darker (f < 1).
Color32 Shade(Color32 c, float f);
// A hash of a grid cell and a seed in [0, 1).
float Hash01(int32_t x, int32_t z, uint32_t seed);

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
// The unit sky sphere seen from inside (the sky below the horizon has the horizon's colour),
// reaching `lowest` degrees below the horizon: the whole sphere at -90, else open below a
// skirt ring at that elevation.
Mesh SkyDome(int segments = 24, int rings = 12, float lowest = -90.0f);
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
