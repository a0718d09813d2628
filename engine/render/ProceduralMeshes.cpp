#include "engine/render/ProceduralMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Ring = std::vector<Vector3>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector3 Centre(const Ring& ring) {
  Vector3 c;
  for (const Vector3& p : ring) c += p;
  return c / static_cast<float>(ring.size());
}

void AddSolidFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector3 inside) {
  if (Vector3::Cross(b - a, c - a).sqrMagnitude() < 1e-12f) return;  // degenerate
  m.AddFaceOutward(a, b, c, color, inside);
}

// A closed solid lofted through rings of equal size (convex cross-sections), both ends
// capped by a fan from their centre.
void AddTube(Mesh& m, const std::vector<Ring>& rings, Color32 color) {
  const size_t n = rings.front().size();
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const Vector3 inside = (Centre(rings[i]) + Centre(rings[i + 1])) * 0.5f;
    for (size_t j = 0; j < n; ++j) {
      const size_t k = (j + 1) % n;
      AddSolidFace(m, rings[i][j], rings[i][k], rings[i + 1][k], color, inside);
      AddSolidFace(m, rings[i][j], rings[i + 1][k], rings[i + 1][j], color, inside);
    }
  }
  auto cap = [&](const Ring& ring, const Ring& neighbour) {
    const Vector3 c = Centre(ring);
    const Vector3 inside = Centre(neighbour);
    for (size_t j = 0; j < n; ++j) AddSolidFace(m, c, ring[j], ring[(j + 1) % n], color, inside);
  };
  cap(rings.front(), rings[1]);
  cap(rings.back(), rings[rings.size() - 2]);
}

// An ellipse across the Z axis at depth z.
Ring Ellipse(float x, float y, float z, float rx, float ry, int sides) {
  Ring ring;
  for (int j = 0; j < sides; ++j) {
    const float a =
        2.0f * std::numbers::pi_v<float> * (static_cast<float>(j) + 0.5f) / static_cast<float>(sides);
    ring.emplace_back(x + std::cos(a) * rx, y + std::sin(a) * ry, z);
  }
  return ring;
}

// A solid of revolution about an axis parallel to Z: (z, rx, ry) stations.
struct Station {
  float z, rx, ry;
};
void AddLathe(Mesh& m, float x, float y, const std::vector<Station>& stations, int sides, Color32 color) {
  std::vector<Ring> rings;
  for (const Station& s : stations) rings.push_back(Ellipse(x, y, s.z, s.rx, s.ry, sides));
  AddTube(m, rings, color);
}

// A cylinder standing on the XZ plane.
void AddColumn(Mesh& m, Vector3 base, float radius, float height, int sides, Color32 color) {
  auto ring = [&](float y) {
    Ring r;
    for (int j = 0; j < sides; ++j) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(sides);
      r.emplace_back(base.x + std::cos(a) * radius, base.y + y, base.z + std::sin(a) * radius);
    }
    return r;
  };
  AddTube(m, {ring(0.0f), ring(height)}, color);
}

void AddBox(Mesh& m, Vector3 centre, Vector3 half, Color32 color) {
  auto rect = [&](float y) {
    return Ring{{centre.x - half.x, y, centre.z - half.z},
                {centre.x + half.x, y, centre.z - half.z},
                {centre.x + half.x, y, centre.z + half.z},
                {centre.x - half.x, y, centre.z + half.z}};
  };
  AddTube(m, {rect(centre.y - half.y), rect(centre.y + half.y)}, color);
}

// A flat plate: a convex outline in the XZ plane, `thickness` thick about height y.
void AddPlateXZ(Mesh& m, const std::vector<Vector2>& outline, float y, float thickness, Color32 color) {
  Ring bottom, top;
  for (const Vector2& p : outline) {
    bottom.emplace_back(p.x, y - thickness * 0.5f, p.y);
    top.emplace_back(p.x, y + thickness * 0.5f, p.y);
  }
  AddTube(m, {bottom, top}, color);
}

// A fin: a convex outline (z, y) at side x, `thickness` thick, leaning out by `cant` degrees.
void AddFin(Mesh& m, const std::vector<Vector2>& outlineZY, float x, float thickness, float cant,
            Color32 color) {
  const float c = std::cos(cant * kDegToRad);
  const float s = std::sin(cant * kDegToRad);
  const float baseY = outlineZY.front().y;
  auto ring = [&](float dx) {
    Ring r;
    for (const Vector2& p : outlineZY) {
      const float up = p.y - baseY;
      r.emplace_back(x + dx * c + up * s, baseY - dx * s + up * c, p.x);
    }
    return r;
  };
  AddTube(m, {ring(-thickness * 0.5f), ring(thickness * 0.5f)}, color);
}

// Colours a little lighter or darker.
Color32 Shade(Color32 c, float f) {
  auto ch = [f](uint8_t v) {
    return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

uint32_t Hash(int32_t x, int32_t z, uint32_t seed) {
  uint32_t h =
      seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(z) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float Hash01(int32_t x, int32_t z, uint32_t seed) {
  return static_cast<float>(Hash(x, z, seed) >> 8) / static_cast<float>(1u << 24);
}

float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

IslandHeightField::IslandHeightField(const IslandShape& shape) : shape_(shape) {}

float IslandHeightField::Noise(float x, float z) const {
  float sum = 0.0f;
  float amplitude = 0.55f;
  float frequency = 2.5f / shape_.radius;
  for (int octave = 0; octave < 4; ++octave) {
    const float fx = x * frequency + 100.0f;
    const float fz = z * frequency + 100.0f;
    const auto ix = static_cast<int32_t>(std::floor(fx));
    const auto iz = static_cast<int32_t>(std::floor(fz));
    const float tx = SmoothStep(0.0f, 1.0f, fx - static_cast<float>(ix));
    const float tz = SmoothStep(0.0f, 1.0f, fz - static_cast<float>(iz));
    const uint32_t seed = shape_.seed + static_cast<uint32_t>(octave) * 101u;
    const float a = Hash01(ix, iz, seed), b = Hash01(ix + 1, iz, seed);
    const float c = Hash01(ix, iz + 1, seed), d = Hash01(ix + 1, iz + 1, seed);
    sum += amplitude * ((a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz);
    amplitude *= 0.5f;
    frequency *= 2.0f;
  }
  return sum;
}

bool IslandHeightField::OnRunway(float x, float z) const {
  return shape_.runway && std::abs(x) <= shape_.runwayLength * 0.5f &&
         std::abs(z) <= shape_.runwayWidth * 0.5f;
}

float IslandHeightField::Height(float x, float z) const {
  const float r = std::sqrt(x * x + z * z) / shape_.radius;
  const float falloff = 1.0f - SmoothStep(0.5f, 0.95f, r);
  float h = shape_.height * Noise(x, z) * falloff + 10.0f * falloff - 14.0f * (1.0f - falloff);
  if (shape_.runway) {
    const float d =
        std::max(std::abs(x) - shape_.runwayLength * 0.5f, std::abs(z) - shape_.runwayWidth * 0.5f);
    const float blend = SmoothStep(0.0f, 80.0f, d);
    h = shape_.runwayHeight + (h - shape_.runwayHeight) * blend;
  }
  return h;
}

namespace Meshes {

Mesh Fighter(const FighterLook& look) {
  Mesh m;
  const float s = look.scale;
  // Fuselage from the nozzle to the nose.
  AddLathe(m, 0.0f, 0.0f,
           {{-7.5f * s, 0.75f * s, 0.6f * s},
            {-6.0f * s, 0.95f * s, 0.8f * s},
            {-2.0f * s, 1.05f * s, 0.9f * s},
            {2.5f * s, 0.9f * s, 0.85f * s},
            {5.0f * s, 0.55f * s, 0.55f * s},
            {6.8f * s, 0.22f * s, 0.22f * s},
            {7.8f * s, 0.0f, 0.0f}},
           8, look.body);
  AddLathe(m, 0.0f, 0.0f, {{-8.0f * s, 0.6f * s, 0.5f * s}, {-7.3f * s, 0.65f * s, 0.55f * s}}, 8,
           Shade(look.accent, 0.7f));
  // Canopy.
  AddLathe(m, 0.0f, 0.65f * s,
           {{1.6f * s, 0.05f * s, 0.05f * s},
            {2.6f * s, 0.42f * s, 0.45f * s},
            {4.0f * s, 0.36f * s, 0.35f * s},
            {5.0f * s, 0.05f * s, 0.05f * s}},
           8, look.canopy);
  // Wings: the leading edge swept back by wingSweep.
  const float span = 5.2f * s * look.wingSpan;
  const float sweep = std::tan(std::clamp(look.wingSweep, 0.0f, 70.0f) * kDegToRad);
  const float rootLead = 1.8f * s, rootTrail = -4.2f * s;
  const float tipLead = rootLead - span * sweep;
  const float tipTrail = std::min(tipLead - 1.1f * s, rootTrail);
  for (float side : {1.0f, -1.0f}) {
    AddPlateXZ(m,
               {{side * 0.8f * s, rootLead},
                {side * (0.8f * s + span), tipLead},
                {side * (0.8f * s + span), tipTrail},
                {side * 0.8f * s, rootTrail}},
               -0.1f * s, 0.16f * s, look.wing);
    // Tailplanes.
    AddPlateXZ(m,
               {{side * 0.6f * s, -4.9f * s},
                {side * 2.9f * s, -6.6f * s},
                {side * 2.9f * s, -7.4f * s},
                {side * 0.6f * s, -7.4f * s}},
               0.0f, 0.12f * s, look.wing);
    if (look.canards) {
      AddPlateXZ(m,
                 {{side * 0.8f * s, 4.2f * s},
                  {side * 2.2f * s, 3.2f * s},
                  {side * 2.2f * s, 2.8f * s},
                  {side * 0.8f * s, 2.9f * s}},
                 0.1f * s, 0.1f * s, look.accent);
    }
  }
  // Fins.
  const std::vector<Vector2> fin{
      {-4.4f * s, 0.5f * s}, {-6.9f * s, 3.1f * s}, {-7.6f * s, 3.1f * s}, {-7.4f * s, 0.5f * s}};
  if (look.twinTails) {
    AddFin(m, fin, 0.7f * s, 0.12f * s, 18.0f, look.accent);
    AddFin(m, fin, -0.7f * s, 0.12f * s, -18.0f, look.accent);
  } else {
    AddFin(m, fin, 0.0f, 0.14f * s, 0.0f, look.accent);
  }
  return m;
}

Mesh Warship(float length) {
  Mesh m;
  const float l = length, w = length * 0.13f;
  const Color32 hull{112, 118, 126, 255}, deck{92, 96, 102, 255}, metal{150, 154, 160, 255};
  auto outline = [&](float y, float shrink) {
    return Ring{{0.0f, y, l * 0.5f * shrink},
                {w * 0.5f * shrink, y, l * 0.22f},
                {w * 0.5f * shrink, y, -l * 0.38f},
                {w * 0.35f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.35f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.5f * shrink, y, -l * 0.38f},
                {-w * 0.5f * shrink, y, l * 0.22f}};
  };
  AddTube(m, {outline(-w * 0.35f, 0.7f), outline(w * 0.3f, 1.0f)}, hull);
  AddBox(m, {0.0f, w * 0.55f, -l * 0.05f}, {w * 0.3f, w * 0.25f, l * 0.16f}, deck);
  AddBox(m, {0.0f, w * 0.95f, l * 0.05f}, {w * 0.22f, w * 0.18f, l * 0.06f}, metal);
  AddColumn(m, {0.0f, w * 0.8f, -l * 0.12f}, w * 0.12f, w * 0.6f, 8, Shade(deck, 0.7f));
  AddBox(m, {0.0f, w * 1.4f, l * 0.03f}, {w * 0.03f, w * 0.45f, w * 0.03f}, metal);
  for (float z : {l * 0.3f, -l * 0.3f}) {
    AddColumn(m, {0.0f, w * 0.3f, z}, w * 0.17f, w * 0.16f, 8, metal);
    const float dir = z > 0.0f ? 1.0f : -1.0f;
    AddBox(m, {0.0f, w * 0.4f, z + dir * w * 0.35f}, {w * 0.03f, w * 0.03f, w * 0.25f}, Shade(metal, 0.8f));
  }
  return m;
}

Mesh AircraftCarrier(float length) {
  Mesh m;
  const float l = length, w = length * 0.12f;
  const Color32 hull{104, 110, 118, 255}, deck{70, 74, 80, 255}, island{140, 146, 152, 255},
      paint{230, 230, 220, 255};
  auto outline = [&](float y, float shrink) {
    return Ring{{0.0f, y, l * 0.5f * shrink},
                {w * 0.5f * shrink, y, l * 0.3f},
                {w * 0.5f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.5f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.5f * shrink, y, l * 0.3f}};
  };
  AddTube(m, {outline(-w * 0.3f, 0.8f), outline(w * 0.35f, 1.0f)}, hull);
  // Flight deck, wider than the hull, with an angled landing strip.
  AddPlateXZ(m,
             {{-w * 0.5f, l * 0.52f},
              {w * 0.75f, l * 0.45f},
              {w * 0.75f, -l * 0.52f},
              {-w * 0.9f, -l * 0.52f},
              {-w * 0.9f, -l * 0.1f}},
             w * 0.42f, w * 0.1f, deck);
  AddBox(m, {w * 0.55f, w * 0.8f, -l * 0.08f}, {w * 0.12f, w * 0.32f, l * 0.07f}, island);
  AddBox(m, {w * 0.55f, w * 1.25f, -l * 0.07f}, {w * 0.02f, w * 0.2f, w * 0.02f}, island);
  for (int i = 0; i < 8; ++i) {
    const float z = l * (0.42f - 0.1f * static_cast<float>(i));
    AddBox(m, {0.0f, w * 0.475f, z}, {w * 0.02f, w * 0.005f, l * 0.025f}, paint);
  }
  return m;
}

Mesh Building(BuildingKind kind) {
  Mesh m;
  const Color32 concrete{176, 170, 156, 255}, roof{120, 96, 80, 255}, steel{150, 156, 160, 255};
  const Color32 olive{100, 112, 80, 255};
  switch (kind) {
    case BuildingKind::Tower:
      AddBox(m, {0.0f, 14.0f, 0.0f}, {4.0f, 14.0f, 4.0f}, concrete);
      AddBox(m, {0.0f, 30.0f, 0.0f}, {6.0f, 2.0f, 6.0f}, Shade(steel, 0.8f));
      AddBox(m, {0.0f, 33.0f, 0.0f}, {0.3f, 3.0f, 0.3f}, steel);
      break;
    case BuildingKind::Hangar: {
      Ring front, back;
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
      AddColumn(m, {0.0f, 9.0f, 0.0f}, 5.0f, 1.2f, 12, Shade(steel, 0.8f));
      break;
    case BuildingKind::Radar:
      AddColumn(m, {0.0f, 0.0f, 0.0f}, 1.2f, 12.0f, 8, steel);
      AddBox(m, {0.0f, 13.0f, 0.0f}, {6.0f, 2.5f, 0.4f}, Shade(steel, 1.15f));
      break;
  }
  return m;
}

Mesh Island(const IslandShape& shape) {
  Mesh m;
  const IslandHeightField field(shape);
  const int n = std::max(2, shape.resolution);
  const float step = 2.0f * shape.radius / static_cast<float>(n);
  std::vector<Vector3> grid(static_cast<size_t>(n + 1) * (n + 1));
  auto at = [&](int i, int k) -> Vector3& { return grid[static_cast<size_t>(k) * (n + 1) + i]; };
  for (int k = 0; k <= n; ++k) {
    for (int i = 0; i <= n; ++i) {
      const float x = -shape.radius + step * static_cast<float>(i);
      const float z = -shape.radius + step * static_cast<float>(k);
      at(i, k) = {x, field.Height(x, z), z};
    }
  }
  const Color32 sand{214, 198, 150, 255}, grass{92, 140, 70, 255}, forest{64, 108, 58, 255};
  const Color32 rock{128, 120, 108, 255}, asphalt{64, 66, 70, 255};
  auto ground = [&](Vector3 c, int i, int k) {
    if (field.OnRunway(c.x, c.z)) return asphalt;
    const float t = c.y / std::max(1.0f, shape.height);
    Color32 base = c.y < 2.5f ? sand : t < 0.35f ? grass : t < 0.6f ? forest : rock;
    return Shade(base, 0.92f + 0.16f * Hash01(i, k, shape.seed + 17u));
  };
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < n; ++i) {
      const Vector3 a = at(i, k), b = at(i + 1, k), c = at(i + 1, k + 1), d = at(i, k + 1);
      const Vector3 centre = (a + b + c + d) * 0.25f;
      const Color32 color = ground(centre, i, k);
      const Vector3 below = centre - Vector3(0.0f, 1000.0f, 0.0f);
      m.AddFaceOutward(a, b, c, color, below);
      m.AddFaceOutward(a, c, d, color, below);
    }
  }
  // The border loop, then walls down to the underside and the underside itself.
  std::vector<Vector3> border;
  for (int i = 0; i < n; ++i) border.push_back(at(i, 0));
  for (int k = 0; k < n; ++k) border.push_back(at(n, k));
  for (int i = n; i > 0; --i) border.push_back(at(i, n));
  for (int k = n; k > 0; --k) border.push_back(at(0, k));
  const Color32 cliff{90, 84, 76, 255};
  const Vector3 bottomCentre(0.0f, -shape.depth, 0.0f);
  for (size_t j = 0; j < border.size(); ++j) {
    const Vector3 p = border[j], q = border[(j + 1) % border.size()];
    const Vector3 pb(p.x, -shape.depth, p.z), qb(q.x, -shape.depth, q.z);
    const Vector3 inside(0.0f, (p.y + q.y) * 0.25f - shape.depth * 0.5f, 0.0f);
    AddSolidFace(m, p, q, qb, cliff, inside);
    AddSolidFace(m, p, qb, pb, cliff, inside);
    AddSolidFace(m, bottomCentre, pb, qb, cliff, Vector3());
  }
  if (shape.runway) {
    const Color32 paint{235, 235, 225, 255};
    const float y = shape.runwayHeight + 0.15f;
    for (float x = -shape.runwayLength * 0.5f + 20.0f; x < shape.runwayLength * 0.5f - 20.0f; x += 40.0f) {
      AddBox(m, {x + 10.0f, y, 0.0f}, {8.0f, 0.15f, 0.6f}, paint);
    }
  }
  return m;
}

Mesh SeaPlane(float size, int cells, Color32 color, uint32_t seed) {
  Mesh m;
  cells = std::max(1, cells);
  const float step = size / static_cast<float>(cells);
  for (int k = 0; k <= cells; ++k) {
    for (int i = 0; i <= cells; ++i) {
      const float f = 0.95f + 0.1f * Hash01(i, k, seed);
      m.AddVertex(
          {-size * 0.5f + step * static_cast<float>(i), 0.0f, -size * 0.5f + step * static_cast<float>(k)},
          Vector3::up(), Shade(color, f));
      m.uvs.emplace_back(static_cast<float>(i), static_cast<float>(k));
    }
  }
  const auto row = static_cast<uint32_t>(cells + 1);
  for (uint32_t k = 0; k < static_cast<uint32_t>(cells); ++k) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
      const uint32_t a = k * row + i;
      m.indices.insert(m.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
  }
  return m;
}

namespace {

// Quads between two rows of points (a[i], b[i]), lane i of u, v from va to vb, facing
// `normal` (or the Z axis when `inward`).
void AddLanes(Mesh& m, const std::vector<Vector3>& a, const std::vector<Vector3>& b, float va, float vb,
              Color32 color, Vector3 normal, bool inward) {
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    const Vector3 quad[4] = {a[i], b[i], b[i + 1], a[i + 1]};
    const float lane = static_cast<float>(i);
    const Vector2 uv[4] = {{lane, va}, {lane, vb}, {lane + 0.999f, vb}, {lane + 0.999f, va}};
    for (int k = 0; k < 4; ++k) {
      m.AddVertex(quad[k], inward ? Vector3(-quad[k].x, -quad[k].y, 0.0f).normalized() : normal, color);
      m.uvs.push_back(uv[k]);
    }
    const Vector3 mid = (quad[0] + quad[2]) * 0.5f;
    const Vector3 facing = inward ? Vector3(-mid.x, -mid.y, 0.0f) : normal;
    if (Vector3::Dot(Vector3::Cross(quad[1] - quad[0], quad[2] - quad[0]), facing) >= 0.0f) {
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
      m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
  }
}

std::vector<Vector3> Circle(float radius, float y, float z, int segments, bool aroundZ) {
  std::vector<Vector3> out;
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back(aroundZ ? Vector3(std::cos(a) * radius, std::sin(a) * radius, z)
                          : Vector3(std::cos(a) * radius, y, std::sin(a) * radius));
  }
  return out;
}

}  // namespace

Mesh StripeTube(float radius, float length, int segments, Color32 color) {
  Mesh m;
  segments = std::max(3, segments);
  AddLanes(m, Circle(radius, 0.0f, 0.0f, segments, true), Circle(radius, 0.0f, length, segments, true), 0.0f,
           length, color, Vector3(), true);
  return m;
}

Mesh StripeRing(float innerRadius, float outerRadius, int segments, Color32 color) {
  Mesh m;
  segments = std::max(3, segments);
  AddLanes(m, Circle(innerRadius, 0.0f, 0.0f, segments, false),
           Circle(outerRadius, 0.0f, 0.0f, segments, false), 0.0f, outerRadius - innerRadius, color,
           Vector3::up(), false);
  return m;
}

Mesh StripeStrip(float width, float length, int lanes, Color32 color) {
  Mesh m;
  lanes = std::max(1, lanes);
  std::vector<Vector3> front, back;
  for (int i = 0; i <= lanes; ++i) {
    const float x = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(lanes);
    front.emplace_back(x, 0.0f, 0.0f);
    back.emplace_back(x, 0.0f, -length);
  }
  AddLanes(m, front, back, 0.0f, length, color, Vector3::up(), false);
  return m;
}

Mesh SkyDome(int segments, int rings) {
  Mesh m;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  const float lowest = -15.0f * kDegToRad;
  for (int r = 0; r <= rings; ++r) {
    const float elevation = lowest + (std::numbers::pi_v<float> * 0.5f - lowest) * static_cast<float>(r) /
                                         static_cast<float>(rings + 1);
    for (int s = 0; s < segments; ++s) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 p(std::cos(elevation) * std::cos(a), std::sin(elevation),
                      std::cos(elevation) * std::sin(a));
      m.AddVertex(p, -p, {255, 255, 255, 255});
    }
  }
  const uint32_t top = m.AddVertex(Vector3::up(), Vector3::down(), {255, 255, 255, 255});
  auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Front faces look inward, toward the viewer at the centre.
    const Vector3 n = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (Vector3::Dot(n, m.positions[a]) > 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  };
  const auto seg = static_cast<uint32_t>(segments);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
    for (uint32_t s = 0; s < seg; ++s) {
      const uint32_t a = r * seg + s, b = r * seg + (s + 1) % seg;
      tri(a, b, b + seg);
      tri(a, b + seg, a + seg);
    }
  }
  const uint32_t last = static_cast<uint32_t>(rings) * seg;
  for (uint32_t s = 0; s < seg; ++s) tri(last + s, last + (s + 1) % seg, top);
  return m;
}

Mesh BulletTracer(float length, float width, Color32 color) {
  Mesh m;
  AddLathe(m, 0.0f, 0.0f,
           {{-length * 0.5f, width * 0.2f, width * 0.2f},
            {length * 0.3f, width * 0.5f, width * 0.5f},
            {length * 0.5f, width * 0.1f, width * 0.1f}},
           6, color);
  return m;
}

Mesh Missile(float length, Color32 body, Color32 fins) {
  Mesh m;
  const float l = length, r = length * 0.045f;
  AddLathe(m, 0.0f, 0.0f,
           {{-l * 0.5f, r * 0.8f, r * 0.8f}, {-l * 0.45f, r, r}, {l * 0.3f, r, r}, {l * 0.5f, 0.0f, 0.0f}}, 8,
           body);
  for (int i = 0; i < 4; ++i) {
    const float cant = 90.0f * static_cast<float>(i) + 45.0f;
    AddFin(m, {{-l * 0.32f, 0.0f}, {-l * 0.45f, r * 2.6f}, {-l * 0.5f, r * 2.6f}, {-l * 0.5f, 0.0f}}, 0.0f,
           r * 0.25f, cant, fins);
  }
  return m;
}

Mesh BillboardQuad() {
  Mesh m;
  AppendBillboard(m, Vector3(), 1.0f, 0.0f, {255, 255, 255, 255}, Vector3::right(), Vector3::up());
  return m;
}

void AppendBillboard(Mesh& out, Vector3 centre, float size, float rotationDegrees, Color32 color,
                     Vector3 cameraRight, Vector3 cameraUp) {
  const float c = std::cos(rotationDegrees * kDegToRad) * size * 0.5f;
  const float s = std::sin(rotationDegrees * kDegToRad) * size * 0.5f;
  const Vector3 right = cameraRight * c + cameraUp * s;
  const Vector3 up = cameraUp * c - cameraRight * s;
  const Vector3 normal = Vector3::Cross(cameraUp, cameraRight).normalized();  // toward the camera
  if (out.uvs.size() < out.positions.size()) out.uvs.resize(out.positions.size());
  const uint32_t base = out.AddVertex(centre - right - up, normal, color);
  out.AddVertex(centre - right + up, normal, color);
  out.AddVertex(centre + right + up, normal, color);
  out.AddVertex(centre + right - up, normal, color);
  out.uvs.insert(out.uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
  out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AppendTrailRibbon(Mesh& out, const std::vector<TrailPoint>& points, Vector3 viewPosition) {
  if (points.size() < 2) return;
  if (out.uvs.size() < out.positions.size()) out.uvs.resize(out.positions.size());
  const auto base = static_cast<uint32_t>(out.positions.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector3 p = points[i].position;
    const Vector3 tangent =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vector3 toView = (viewPosition - p).normalized();
    Vector3 side = Vector3::Cross(tangent, toView).normalized();
    if (side.sqrMagnitude() == 0.0f) side = Vector3::right();
    side *= points[i].width * 0.5f;
    const Vector3 normal = toView.sqrMagnitude() > 0.0f ? toView : Vector3::up();
    out.AddVertex(p - side, normal, points[i].color);
    out.AddVertex(p + side, normal, points[i].color);
    const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    out.uvs.insert(out.uvs.end(), {{u, 0.0f}, {u, 1.0f}});
  }
  for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(points.size()); ++i) {
    const uint32_t a = base + 2 * i;
    out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace Meshes
}  // namespace engine
