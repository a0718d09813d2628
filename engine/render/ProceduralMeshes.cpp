/*
 * Builds meshes from formulas. Solids are reduced to rings of points that AddTube joins and caps,
 * while AddSolidFace turns each triangle away from an interior point, so the direction a ring runs
 * in does not matter. Open surfaces write their vertices and indices directly and settle their own
 * winding. The Add and Append functions extend the mesh they are given, so several shapes can
 * share one.
 */
#include "engine/render/ProceduralMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::Meshes {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The mean of the points, which lies inside a convex ring. The ring must not be empty, since the
// sum is divided by its size.
Vector3 Centre(const Ring& ring) {
  Vector3 c;
  for (const Vector3& p : ring) c += p;
  return c / static_cast<float>(ring.size());
}

uint32_t Hash(int32_t x, int32_t z, uint32_t seed) {
  // Unsigned arithmetic wraps, so negative cells and large products are well defined. The shifts
  // and multiplications below then mix the bits, so that neighbouring cells get unrelated values.
  uint32_t h =
      seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(z) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}
}  // namespace

void AddSolidFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector3 inside) {
  // The cross product is twice the area, so this drops triangles under about 5e-7 square units,
  // such as those collapsed at a zero-radius tip, which have no usable normal.
  if (Vector3::Cross(b - a, c - a).sqrMagnitude() < 1e-12f) return;  // degenerate
  m.AddFaceOutward(a, b, c, color, inside);
}

// Needs at least two rings, each with as many points as the first. Point j of one ring is joined
// to point j of the next, so the rings must start at the same corner and run the same way round or
// the sides twist.
void AddTube(Mesh& m, const std::vector<Ring>& rings, Color32 color) {
  const size_t n = rings.front().size();
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    // With convex sections this midpoint is inside the segment, so the side faces can be turned
    // away from it.
    const Vector3 inside = (Centre(rings[i]) + Centre(rings[i + 1])) * 0.5f;
    for (size_t j = 0; j < n; ++j) {
      const size_t k = (j + 1) % n;
      AddSolidFace(m, rings[i][j], rings[i][k], rings[i + 1][k], color, inside);
      AddSolidFace(m, rings[i][j], rings[i + 1][k], rings[i + 1][j], color, inside);
    }
  }
  auto cap = [&](const Ring& ring, const Ring& neighbour) {
    const Vector3 c = Centre(ring);
    // The neighbouring ring's centre is on the solid's side of the cap, so the cap faces out of
    // the end.
    const Vector3 inside = Centre(neighbour);
    for (size_t j = 0; j < n; ++j) AddSolidFace(m, c, ring[j], ring[(j + 1) % n], color, inside);
  };
  cap(rings.front(), rings[1]);
  cap(rings.back(), rings[rings.size() - 2]);
}

Ring Ellipse(float x, float y, float z, float rx, float ry, int sides) {
  Ring ring;
  for (int j = 0; j < sides; ++j) {
    // The half step lays a flat side across +X instead of a corner: four sides have their corners
    // at 45, 135, 225 and 315 degrees.
    const float a =
        2.0f * std::numbers::pi_v<float> * (static_cast<float>(j) + 0.5f) / static_cast<float>(sides);
    ring.emplace_back(x + std::cos(a) * rx, y + std::sin(a) * ry, z);
  }
  return ring;
}

void AddLathe(Mesh& m, float x, float y, const std::vector<Station>& stations, int sides, Color32 color) {
  std::vector<Ring> rings;
  for (const Station& s : stations) rings.push_back(Ellipse(x, y, s.z, s.rx, s.ry, sides));
  AddTube(m, rings, color);
}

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
    // The corners go round the rectangle in order; swapping two would cross the sides.
    return Ring{{centre.x - half.x, y, centre.z - half.z},
                {centre.x + half.x, y, centre.z - half.z},
                {centre.x + half.x, y, centre.z + half.z},
                {centre.x - half.x, y, centre.z + half.z}};
  };
  AddTube(m, {rect(centre.y - half.y), rect(centre.y + half.y)}, color);
}

void AddPlateXZ(Mesh& m, const std::vector<Vector2>& outline, float y, float thickness, Color32 color) {
  Ring bottom, top;
  for (const Vector2& p : outline) {
    // The outline's y is the Z coordinate here.
    bottom.emplace_back(p.x, y - thickness * 0.5f, p.y);
    top.emplace_back(p.x, y + thickness * 0.5f, p.y);
  }
  AddTube(m, {bottom, top}, color);
}

void AddFin(Mesh& m, const std::vector<Vector2>& outlineZY, float x, float thickness, float cant,
            Color32 color) {
  const float c = std::cos(cant * kDegToRad);
  const float s = std::sin(cant * kDegToRad);
  // The first outline point sets the height of the hinge line, so the outline should begin at the
  // root of the fin.
  const float baseY = outlineZY.front().y;
  auto ring = [&](float dx) {
    Ring r;
    for (const Vector2& p : outlineZY) {
      const float up = p.y - baseY;
      // Turns the section about the line through (x, baseY) parallel to Z. At a cant of 0 the fin
      // stands upright; at 90 a point 2 above the base lands at x + 2, level with the base.
      r.emplace_back(x + dx * c + up * s, baseY - dx * s + up * c, p.x);
    }
    return r;
  };
  AddTube(m, {ring(-thickness * 0.5f), ring(thickness * 0.5f)}, color);
}

Color32 Shade(Color32 c, float f) {
  auto ch = [f](uint8_t v) {
    // Clamped before the cast, because converting a float beyond the byte range is undefined: 250
    // at f = 1.05 is 262.5 and becomes 255. Fractions are cut off.
    return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

float Hash01(int32_t x, int32_t z, uint32_t seed) {
  // Dropping the low 8 bits leaves a value that a float holds exactly, so rounding cannot reach 1.
  return static_cast<float>(Hash(x, z, seed) >> 8) / static_cast<float>(1u << 24);
}

Mesh SeaPlane(float size, int cells, Color32 color, uint32_t seed) {
  Mesh m;
  cells = std::max(1, cells);
  const float step = size / static_cast<float>(cells);
  for (int k = 0; k <= cells; ++k) {
    for (int i = 0; i <= cells; ++i) {
      // Varies the brightness by up to 5 percent either way; the same seed gives the same pattern.
      const float f = 0.95f + 0.1f * Hash01(i, k, seed);
      m.AddVertex(
          {-size * 0.5f + step * static_cast<float>(i), 0.0f, -size * 0.5f + step * static_cast<float>(k)},
          Vector3::up(), Shade(color, f));
      m.uvs.emplace_back(static_cast<float>(i), static_cast<float>(k));
    }
  }
  // A row has one more vertex than cells, and cells share their corners: 2 cells across make 9
  // vertices and 8 triangles.
  const auto row = static_cast<uint32_t>(cells + 1);
  for (uint32_t k = 0; k < static_cast<uint32_t>(cells); ++k) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
      const uint32_t a = k * row + i;
      // From a, a + row lies along +Z and a + 1 along +X. Z cross X is up, so both triangles face
      // up.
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
  // Both rows need the same number of points, and n points give n - 1 lanes. Lanes do not share
  // vertices, because u jumps at their common edge.
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    const Vector3 quad[4] = {a[i], b[i], b[i + 1], a[i + 1]};
    const float lane = static_cast<float>(i);
    // Ending just short of the next integer keeps the whole part of u equal to i right across the
    // lane.
    const Vector2 uv[4] = {{lane, va}, {lane, vb}, {lane + 0.999f, vb}, {lane + 0.999f, va}};
    for (int k = 0; k < 4; ++k) {
      m.AddVertex(quad[k], inward ? Vector3(-quad[k].x, -quad[k].y, 0.0f).normalized() : normal, color);
      m.uvs.push_back(uv[k]);
    }
    const Vector3 mid = (quad[0] + quad[2]) * 0.5f;
    const Vector3 facing = inward ? Vector3(-mid.x, -mid.y, 0.0f) : normal;
    // The test picks the index order that faces the wanted way, so callers may pass their rows in
    // either direction.
    if (Vector3::Dot(Vector3::Cross(quad[1] - quad[0], quad[2] - quad[0]), facing) >= 0.0f) {
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
      m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
  }
}

std::vector<Vector3> Circle(float radius, float y, float z, int segments, bool aroundZ) {
  std::vector<Vector3> out;
  // One point more than segments: the last falls on the first again, which closes the loop for
  // AddLanes, as that does not wrap round.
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
  // The empty normal is not used, since inward lanes work out their own from each vertex.
  AddLanes(m, Circle(radius, 0.0f, 0.0f, segments, true), Circle(radius, 0.0f, length, segments, true), 0.0f,
           length, color, Vector3(), true);
  return m;
}

Mesh StripeRing(float innerRadius, float outerRadius, int segments, Color32 color) {
  Mesh m;
  segments = std::max(3, segments);
  // v covers the width of the ring: radii of 10 and 14 give 0 to 4.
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
    // A width of 4 in 2 lanes puts points at x = -2, 0 and 2.
    const float x = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(lanes);
    front.emplace_back(x, 0.0f, 0.0f);
    back.emplace_back(x, 0.0f, -length);
  }
  AddLanes(m, front, back, 0.0f, length, color, Vector3::up(), false);
  return m;
}

// Vertices go in as the rings from the horizon up, then the top pole, then the bottom pole or
// skirt. The index arithmetic further down relies on that order.
Mesh SkyDome(int segments, int rings, float lowest) {
  Mesh m;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  auto ring = [&](float elevation) {
    for (int s = 0; s < segments; ++s) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 p(std::cos(elevation) * std::cos(a), std::sin(elevation),
                      std::cos(elevation) * std::sin(a));
      m.AddVertex(p, -p, {255, 255, 255, 255});
    }
  };
  // Rings from the horizon up, their height rising with the square: closest low down, where
  // the sky's colour changes fastest.
  for (int r = 0; r < rings; ++r) {
    const float step = static_cast<float>(r) / static_cast<float>(rings);
    // Halfway through 12 rings the step is 0.5 and the height 0.25, an elevation of about 14.5
    // degrees. The step stays below 1, so no ring collapses into the pole.
    ring(std::asin(step * step));
  }
  const uint32_t top = m.AddVertex(Vector3::up(), Vector3::down(), {255, 255, 255, 255});
  // Below the horizon (all in the horizon's colour): down to the pole, or to a skirt ring.
  const bool whole = lowest <= -90.0f;
  const auto bottom = static_cast<uint32_t>(m.positions.size());
  if (whole) {
    m.AddVertex(Vector3::down(), Vector3::up(), {255, 255, 255, 255});
  } else {
    // The minimum keeps the skirt from rising above the horizon ring.
    ring(std::min(lowest, 0.0f) * std::numbers::pi_v<float> / 180.0f);
  }
  auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Front faces look inward, toward the viewer at the centre.
    const Vector3 n = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // The sum of the corners points away from the centre, so a positive dot product means the face
    // looks outward and two corners must swap.
    if (Vector3::Dot(n, m.positions[a] + m.positions[b] + m.positions[c]) > 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  };
  const auto seg = static_cast<uint32_t>(segments);
  // Joins neighbouring rings; with a single ring this does nothing and the fan below reaches from
  // the horizon to the top.
  for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rings); ++r) {
    for (uint32_t s = 0; s < seg; ++s) {
      const uint32_t a = r * seg + s, b = r * seg + (s + 1) % seg;
      tri(a, b, b + seg);
      tri(a, b + seg, a + seg);
    }
  }
  const uint32_t last = static_cast<uint32_t>(rings - 1) * seg;
  for (uint32_t s = 0; s < seg; ++s) {
    tri(last + s, last + (s + 1) % seg, top);
    if (whole) {
      // Ring 0 is the horizon and begins at vertex 0, so s indexes it directly.
      tri(s, (s + 1) % seg, bottom);
    } else {
      tri(s, (s + 1) % seg, bottom + (s + 1) % seg);
      tri(s, bottom + (s + 1) % seg, bottom + s);
    }
  }
  return m;
}

Mesh BulletTracer(float length, float width, Color32 color) {
  Mesh m;
  // Thin at the tail, widest at 0.3 of the length ahead of the middle, and narrowest at the nose.
  // The radii are fractions of width, so 0.5 gives the full width.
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
  // The last station has no radius, so the nose is a point and its collapsed cap is dropped.
  AddLathe(m, 0.0f, 0.0f,
           {{-l * 0.5f, r * 0.8f, r * 0.8f}, {-l * 0.45f, r, r}, {l * 0.3f, r, r}, {l * 0.5f, 0.0f, 0.0f}}, 8,
           body);
  for (int i = 0; i < 4; ++i) {
    // Cants of 45, 135, 225 and 315 degrees set the fins in an X. Their outlines start at height 0
    // on the missile's axis, so each turns about that axis and its root is buried in the body.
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
  // Half the size, since corners are measured from the centre. At 90 degrees c is 0, so right
  // becomes the camera's up and up becomes its left.
  const float c = std::cos(rotationDegrees * kDegToRad) * size * 0.5f;
  const float s = std::sin(rotationDegrees * kDegToRad) * size * 0.5f;
  const Vector3 right = cameraRight * c + cameraUp * s;
  const Vector3 up = cameraUp * c - cameraRight * s;
  const Vector3 normal = Vector3::Cross(cameraUp, cameraRight).normalized();  // toward the camera
  // Pads vertices added earlier without texture coordinates, so that the four added below line up
  // with their own vertices.
  if (out.uvs.size() < out.positions.size()) out.uvs.resize(out.positions.size());
  const uint32_t base = out.AddVertex(centre - right - up, normal, color);
  out.AddVertex(centre - right + up, normal, color);
  out.AddVertex(centre + right + up, normal, color);
  out.AddVertex(centre + right - up, normal, color);
  out.uvs.insert(out.uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
  out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AppendTrailRibbon(Mesh& out, const std::vector<TrailPoint>& points, Vector3 viewPosition) {
  // One point has no direction, and the division for u below needs at least two.
  if (points.size() < 2) return;
  if (out.uvs.size() < out.positions.size()) out.uvs.resize(out.positions.size());
  const auto base = static_cast<uint32_t>(out.positions.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector3 p = points[i].position;
    // Runs from the previous point to the next, which smooths the bends; at either end the point
    // itself stands in for the missing neighbour.
    const Vector3 tangent =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vector3 toView = (viewPosition - p).normalized();
    Vector3 side = Vector3::Cross(tangent, toView).normalized();
    // A trail running straight at the viewer, or with coinciding points, gives no sideways
    // direction, so a fixed one keeps its width.
    if (side.sqrMagnitude() == 0.0f) side = Vector3::right();
    side *= points[i].width * 0.5f;
    const Vector3 normal = toView.sqrMagnitude() > 0.0f ? toView : Vector3::up();
    out.AddVertex(p - side, normal, points[i].color);
    out.AddVertex(p + side, normal, points[i].color);
    // Spaced by point number, not distance: five points get 0, 0.25, 0.5, 0.75 and 1.
    const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    out.uvs.insert(out.uvs.end(), {{u, 0.0f}, {u, 1.0f}});
  }
  for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(points.size()); ++i) {
    // Each point added two vertices, so a and a + 1 are the edges at point i, a + 2 and a + 3
    // those at the next.
    const uint32_t a = base + 2 * i;
    out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace engine::Meshes
