/*
 * Answers two questions about collision shapes: where a ray first enters one, and whether two of
 * them touch. Ray directions must be unit length for the distances to hold. The Raycast functions
 * fill hit only when they return true, and report no hit for a ray that starts inside the shape.
 * Boxes are handled in their own axes, capsules as a segment with a radius, and height fields by
 * sampling HeightAt at chosen points, so those tests are approximate.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine::geometry {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// First entry of the ray into a sphere; the origin must lie outside it.
bool EntrySphere(const Ray& ray, Vector3 center, float radius, float& t) {
  const Vector3 oc = ray.origin - center;
  // With a unit direction the hit solves t * t + 2bt + c = 0, and the smaller root is the entry.
  // From (0, 0, -5) along +Z at a unit sphere on the origin: b = -5, c = 24, disc = 1, t = 4.
  const float b = Vector3::Dot(oc, ray.direction);
  const float c = oc.sqrMagnitude() - radius * radius;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

Vector3 BoxLocal(const Box& box, Vector3 p) {
  const Vector3 d = p - box.center;
  return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

// Finds the closest points p1 + d1 * s and p2 + d2 * t with s and t in [0, 1]. Segments shrunk to
// a point get their own branches because a or e would be a zero divisor.
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = d1.sqrMagnitude();
  const float e = d2.sqrMagnitude();
  const float f = Vector3::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  constexpr float eps = 1e-12f;
  if (a <= eps && e <= eps) return r.sqrMagnitude();
  if (a <= eps) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= eps) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // denom is zero for parallel segments, where s may start anywhere; 0 is taken and t follows
      // from it.
      s = denom > eps ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // When t leaves the segment it is pinned to that end, and s has to be solved again for the
      // pinned point.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// Lowest point of the box along Y.
float BoxBottom(const Box& b) {
  float extent = 0.0f;
  // An axis may point up or down, so its reach along Y is taken as an absolute value: a cube of
  // half size 1 turned 45 degrees about Z reaches 0.707 + 0.707 = 1.414 below its centre.
  for (int i = 0; i < 3; ++i) extent += std::fabs(b.axis[i].y) * b.half[i];
  return b.center.y - extent;
}

bool SphereBelowField(Vector3 c, float r, const HeightField& field) {
  // The centre and eight points around it at 0.7 of the radius.
  constexpr float kRing = 0.7f;
  // The sphere's underside is higher on the ring than under the centre: about 0.714 of r below the
  // centre's height.
  const float lift = r * std::sqrt(1.0f - kRing * kRing);
  if (field.Contains(c.x, c.z) && c.y - r <= field.HeightAt(c.x, c.z)) return true;
  for (int k = 0; k < 8; ++k) {
    const float angle = static_cast<float>(k) * 0.7853982f;
    const float x = c.x + std::cos(angle) * r * kRing;
    const float z = c.z + std::sin(angle) * r * kRing;
    if (field.Contains(x, z) && c.y - lift <= field.HeightAt(x, z)) return true;
  }
  return false;
}

}  // namespace

bool HeightField::Contains(float x, float z) const {
  // One cell needs two samples each way; HeightAt depends on this, as its clamp limits would cross
  // with fewer.
  if (countX < 2 || countZ < 2) return false;
  const float maxX = originX + cell * static_cast<float>(countX - 1);
  const float maxZ = originZ + cell * static_cast<float>(countZ - 1);
  return x >= originX && x <= maxX && z >= originZ && z <= maxZ;
}

float HeightField::HeightAt(float x, float z) const {
  const float gx = (x - originX) / cell;
  const float gz = (z - originZ) / cell;
  // Stopping at countX - 2 keeps sample i + 1 in the array; at the far edge i is the last cell and
  // fx is 1. Points outside extend the slope of the edge cell.
  const int i = std::clamp(static_cast<int>(std::floor(gx)), 0, countX - 2);
  const int j = std::clamp(static_cast<int>(std::floor(gz)), 0, countZ - 2);
  const float fx = gx - static_cast<float>(i);
  const float fz = gz - static_cast<float>(j);
  const auto h = [this](int a, int b) { return heights[static_cast<size_t>(b * countX + a)]; };
  const float h00 = h(i, j);
  const float h10 = h(i + 1, j);
  const float h01 = h(i, j + 1);
  const float h11 = h(i + 1, j + 1);
  // Each cell is two flat triangles that share the edge from h10 to h01. With h00 = 0, h10 = 2,
  // h01 = 4, h11 = 10, the point (0.25, 0.5) gives 0.5 + 2 = 2.5 and (0.75, 0.5) gives 10 - 1.5 -
  // 4 = 4.5.
  if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
  return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

float Aabb::RayEntry(const Ray& ray, float maxDistance) const {
  // Starting at 0 makes a ray that begins inside the box return 0, so a miss needs a negative
  // value.
  float tmin = 0.0f;
  float tmax = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i];
    const float d = ray.direction[i];
    if (std::fabs(d) < 1e-12f) {
      if (o < min[i] || o > max[i]) return -1.0f;
      continue;
    }
    float t0 = (min[i] - o) / d;
    float t1 = (max[i] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return -1.0f;
  }
  return tmin;
}

Aabb BoundsOf(const Box& b) {
  Vector3 extent;
  for (int i = 0; i < 3; ++i) {
    extent.x += std::fabs(b.axis[i].x) * b.half[i];
    extent.y += std::fabs(b.axis[i].y) * b.half[i];
    extent.z += std::fabs(b.axis[i].z) * b.half[i];
  }
  return {b.center - extent, b.center + extent};
}

Aabb BoundsOf(const Sphere& s) {
  const Vector3 r(s.radius, s.radius, s.radius);
  return {s.center - r, s.center + r};
}

Aabb BoundsOf(const Capsule& c) {
  const Vector3 r(c.radius, c.radius, c.radius);
  return {Vector3::Min(c.a, c.b) - r, Vector3::Max(c.a, c.b) + r};
}

Aabb BoundsOf(const HeightField& h) {
  float low = kInf;
  float high = -kInf;
  for (float v : h.heights) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (h.heights.empty()) low = high = 0.0f;
  const float sizeX = h.cell * static_cast<float>(std::max(0, h.countX - 1));
  const float sizeZ = h.cell * static_cast<float>(std::max(0, h.countZ - 1));
  return {{h.originX, low, h.originZ}, {h.originX + sizeX, high, h.originZ + sizeZ}};
}

bool Raycast(const Ray& ray, const Box& box, float maxDistance, RayHit& hit) {
  const Vector3 o = BoxLocal(box, ray.origin);
  const Vector3 d(Vector3::Dot(ray.direction, box.axis[0]), Vector3::Dot(ray.direction, box.axis[1]),
                  Vector3::Dot(ray.direction, box.axis[2]));
  if (std::fabs(o.x) <= box.half.x && std::fabs(o.y) <= box.half.y && std::fabs(o.z) <= box.half.z) {
    return false;  // starts inside
  }
  // Left unbounded, unlike in RayEntry, so that a box behind the origin shows up as a negative
  // tmin and is refused below.
  float tmin = -kInf;
  float tmax = kInf;
  int entryAxis = -1;
  float entrySign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > box.half[i]) return false;
      continue;
    }
    const float t0 = (-box.half[i] - o[i]) / d[i];
    const float t1 = (box.half[i] - o[i]) / d[i];
    const float nearT = std::min(t0, t1);
    const float farT = std::max(t0, t1);
    // The ray is inside the box once it has passed into all three slabs, so the last slab entered
    // names the face hit; the normal points back against the ray.
    if (nearT > tmin) {
      tmin = nearT;
      entryAxis = i;
      entrySign = d[i] > 0.0f ? -1.0f : 1.0f;
    }
    tmax = std::min(tmax, farT);
    if (tmin > tmax) return false;
  }
  if (entryAxis < 0 || tmin < 0.0f || tmin > maxDistance) return false;
  hit.distance = tmin;
  hit.normal = box.axis[entryAxis] * entrySign;
  return true;
}

bool Raycast(const Ray& ray, const Sphere& sphere, float maxDistance, RayHit& hit) {
  if ((ray.origin - sphere.center).sqrMagnitude() <= sphere.radius * sphere.radius) return false;
  float t = 0.0f;
  if (!EntrySphere(ray, sphere.center, sphere.radius, t) || t > maxDistance) return false;
  hit.distance = t;
  hit.normal = (ray.origin + ray.direction * t - sphere.center).normalized();
  return true;
}

bool Raycast(const Ray& ray, const Capsule& capsule, float maxDistance, RayHit& hit) {
  const Vector3 o = ray.origin;
  const Vector3 d = ray.direction;
  const float r = capsule.radius;
  if ((ClosestPointOnSegment(capsule.a, capsule.b, o) - o).sqrMagnitude() <= r * r) return false;
  // The capsule is the union of its two end spheres and the cylinder between them; from
  // outside, the first entry is the nearest entry into any of the three.
  float best = kInf;
  Vector3 normal;
  float t = 0.0f;
  for (Vector3 end : {capsule.a, capsule.b}) {
    if (EntrySphere(ray, end, r, t) && t < best) {
      best = t;
      normal = (o + d * t - end).normalized();
    }
  }
  const Vector3 ba = capsule.b - capsule.a;
  const Vector3 oa = o - capsule.a;
  const float baba = ba.sqrMagnitude();
  const float bard = Vector3::Dot(ba, d);
  const float baoa = Vector3::Dot(ba, oa);
  // k2 falls to zero when the ray runs along the axis; it can then enter only through an end
  // sphere, so the cylinder is skipped.
  const float k2 = baba - bard * bard;
  if (baba > 1e-12f && k2 > 1e-9f * baba) {
    const float k1 = baba * Vector3::Dot(oa, d) - baoa * bard;
    const float k0 = baba * oa.sqrMagnitude() - baoa * baoa - r * r * baba;
    const float h = k1 * k1 - k2 * k0;
    if (h >= 0.0f) {
      t = (-k1 - std::sqrt(h)) / k2;
      // y is the position along the axis times baba, so 0 < y < baba means between the end
      // centres. For a = (0, -1, 0), b = (0, 1, 0), r = 0.5 and a ray from (-3, 0, 0) along +X: k2
      // = 4, k1 = -12, k0 = 35, h = 4, t = 2.5, y = 2.
      const float y = baoa + t * bard;
      if (t >= 0.0f && y > 0.0f && y < baba && t < best) {
        best = t;
        normal = (oa + d * t - ba * (y / baba)) / r;
      }
    }
  }
  if (best > maxDistance) return false;
  hit.distance = best;
  hit.normal = normal.normalized();
  return true;
}

bool Raycast(const Ray& ray, const SeaPlane& sea, float maxDistance, RayHit& hit) {
  if (ray.origin.y <= sea.height || ray.direction.y >= 0.0f) return false;
  const float t = (sea.height - ray.origin.y) / ray.direction.y;
  if (t > maxDistance) return false;
  hit.distance = t;
  hit.normal = Vector3::up();
  return true;
}

bool Raycast(const Ray& ray, const HeightField& field, const Aabb& bounds, float maxDistance, RayHit& hit) {
  const auto below = [&field](Vector3 p) {
    return field.Contains(p.x, p.z) && p.y <= field.HeightAt(p.x, p.z);
  };
  if (below(ray.origin)) return false;
  const float enter = bounds.RayEntry(ray, maxDistance);
  if (enter < 0.0f) return false;
  // Clip to the part of the ray inside the field's bounds, then march half a cell at a
  // time and narrow the first crossing down by bisection.
  float exit = maxDistance;
  {
    // Entering the bounds backwards from the far end gives the way out: with maxDistance 100 and
    // an exit at 30, fromEnd is 70. The far end must be a real point, so maxDistance has to be
    // finite.
    Ray back{ray.origin + ray.direction * maxDistance, -ray.direction};
    const float fromEnd = bounds.RayEntry(back, maxDistance - enter);
    if (fromEnd < 0.0f) return false;
    exit = maxDistance - fromEnd;
  }
  const float step = field.cell * 0.5f;
  float prev = enter;
  for (float t = enter;; t += step) {
    const float at = std::min(t, exit);
    if (below(ray.origin + ray.direction * at)) {
      // hi stays at or below the surface throughout, and 24 halvings shrink the gap from half a
      // cell to a few hundred-millionths of one. If the first sample is already below, lo equals
      // hi and the hit is at the entry.
      float lo = prev;
      float hi = at;
      for (int k = 0; k < 24; ++k) {
        const float mid = 0.5f * (lo + hi);
        (below(ray.origin + ray.direction * mid) ? hi : lo) = mid;
      }
      const Vector3 p = ray.origin + ray.direction * hi;
      const float e = field.cell * 0.25f;
      // Height differences over a span of 2e give the slope: rising 1 per unit along X with e =
      // 0.25, dx = 0.5 and the normal is (-0.707, 0.707, 0).
      const float dx = field.HeightAt(p.x + e, p.z) - field.HeightAt(p.x - e, p.z);
      const float dz = field.HeightAt(p.x, p.z + e) - field.HeightAt(p.x, p.z - e);
      hit.distance = hi;
      hit.normal = Vector3(-dx, 2.0f * e, -dz).normalized();
      return true;
    }
    prev = at;
    if (at >= exit) return false;
  }
}

Vector3 ClosestPoint(const Box& box, Vector3 p) {
  const Vector3 local = BoxLocal(box, p);
  Vector3 out = box.center;
  for (int i = 0; i < 3; ++i) out += box.axis[i] * std::clamp(local[i], -box.half[i], box.half[i]);
  return out;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len = ab.sqrMagnitude();
  if (len < 1e-12f) return a;
  return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len);
}

bool Overlap(const Sphere& a, const Sphere& b) {
  const float r = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= r * r;
}

bool Overlap(const Sphere& a, const Box& b) {
  return (ClosestPoint(b, a.center) - a.center).sqrMagnitude() <= a.radius * a.radius;
}

bool Overlap(const Sphere& a, const Capsule& b) {
  const float r = a.radius + b.radius;
  return (ClosestPointOnSegment(b.a, b.b, a.center) - a.center).sqrMagnitude() <= r * r;
}

bool Overlap(const Capsule& a, const Capsule& b) {
  const float r = a.radius + b.radius;
  return SegmentSegmentSqrDistance(a.a, a.b, b.a, b.b) <= r * r;
}

bool Overlap(const Capsule& a, const Box& b) {
  // The distance from the box to a point moving along the segment is convex: a golden
  // section search finds its minimum.
  const auto dist = [&](float t) {
    const Vector3 p = Vector3::LerpUnclamped(a.a, a.b, t);
    return (ClosestPoint(b, p) - p).sqrMagnitude();
  };
  const float r2 = a.radius * a.radius;
  constexpr float g = 0.618034f;
  float lo = 0.0f;
  float hi = 1.0f;
  float x1 = hi - g * (hi - lo);
  float x2 = lo + g * (hi - lo);
  float f1 = dist(x1);
  float f2 = dist(x2);
  // Either probe within the radius settles the answer, so the search stops early; otherwise 40
  // rounds narrow the range to about 4e-9 of the segment.
  for (int k = 0; k < 40 && f1 > r2 && f2 > r2; ++k) {
    if (f1 < f2) {
      // The minimum lies left of x2. Because g * g = 1 - g, the old x1 is just where the new x2
      // belongs, so each round costs one new distance.
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = dist(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = dist(x2);
    }
  }
  // The probes approach the ends of the segment but do not reach them, so both are tested as well.
  return std::min({f1, f2, dist(0.0f), dist(1.0f)}) <= r2;
}

bool Overlap(const Box& a, const Box& b) {
  // Separating axis test over the 15 candidate axes.
  float R[3][3];
  float AbsR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
      // Near-parallel edges have a cross product close to zero, where rounding alone could look
      // like a gap; the small addition prevents that.
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
  // First a's own axes: the boxes are apart if the centre distance exceeds both reaches. With half
  // sizes of 1 and centres 3 apart on X, 3 > 1 + 1 ends the test.
  for (int i = 0; i < 3; ++i) {
    const float rb = b.half.x * AbsR[i][0] + b.half.y * AbsR[i][1] + b.half.z * AbsR[i][2];
    if (std::fabs(t[i]) > a.half[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = a.half.x * AbsR[0][j] + a.half.y * AbsR[1][j] + a.half.z * AbsR[2][j];
    const float proj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::fabs(proj) > ra + b.half[j]) return false;
  }
  // Last come the nine cross products of an edge of a with an edge of b, which find the gap
  // between boxes that pass edge to edge.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = a.half[i1] * AbsR[i2][j] + a.half[i2] * AbsR[i1][j];
      const float rb = b.half[j1] * AbsR[i][j2] + b.half[j2] * AbsR[i][j1];
      const float proj = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      if (std::fabs(proj) > ra + rb) return false;
    }
  }
  return true;
}

bool Overlap(const Sphere& s, const SeaPlane& sea) {
  return s.center.y - s.radius <= sea.height;
}

bool Overlap(const Capsule& c, const SeaPlane& sea) {
  return std::min(c.a.y, c.b.y) - c.radius <= sea.height;
}

bool Overlap(const Box& b, const SeaPlane& sea) {
  return BoxBottom(b) <= sea.height;
}

bool Overlap(const Sphere& s, const HeightField& field) {
  return SphereBelowField(s.center, s.radius, field);
}

bool Overlap(const Capsule& c, const HeightField& field) {
  constexpr int kSamples = 5;
  for (int k = 0; k < kSamples; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(kSamples - 1);
    if (SphereBelowField(Vector3::LerpUnclamped(c.a, c.b, t), c.radius, field)) return true;
  }
  return false;
}

bool Overlap(const Box& b, const HeightField& field) {
  // The corners and the centre of the box.
  if (field.Contains(b.center.x, b.center.z) && BoxBottom(b) <= field.HeightAt(b.center.x, b.center.z)) {
    return true;
  }
  for (int k = 0; k < 8; ++k) {
    // The bits of k choose the signs: k = 5 is +X, -Y, +Z, so 0 to 7 covers each corner once.
    const Vector3 corner = b.center + b.axis[0] * ((k & 1) ? b.half.x : -b.half.x) +
                           b.axis[1] * ((k & 2) ? b.half.y : -b.half.y) +
                           b.axis[2] * ((k & 4) ? b.half.z : -b.half.z);
    if (field.Contains(corner.x, corner.z) && corner.y <= field.HeightAt(corner.x, corner.z)) return true;
  }
  return false;
}

}  // namespace engine::geometry
