/*
 * Tries rays and overlaps on plain shape values, with no engine running, against distances and
 * normals worked out by hand. Most ray cases go as tables through CheckRays, which normalises the
 * direction, casts and compares the hit; the height field, which also needs its bounds, is cast at
 * directly. Many overlap checks come in pairs, one just inside touching distance and one just
 * outside. Small builders make the boxes and the hill, and nothing is shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Geometry.h"
#include "tests/engine/math/ExpectNear.h"

namespace engine::geometry {
namespace {

constexpr ExpectNearVector ExpectNear{1e-3f};

Box AxisBox(Vector3 center, Vector3 half) {
  Box b;
  b.center = center;
  b.half = half;
  return b;
}

// A box turned 45 degrees about Y.
Box TurnedBox(Vector3 center, Vector3 half) {
  // axis[1] is left as it was; the two replaced axes have unit length, since s * s + s * s = 1,
  // and stay at right angles.
  Box b = AxisBox(center, half);
  const float s = std::sqrt(0.5f);
  b.axis[0] = {s, 0, -s};
  b.axis[2] = {s, 0, s};
  return b;
}

HeightField Hill() {
  // 5 x 5 samples, 10 units apart, a peak of 20 in the middle, 0 at the rim.
  HeightField f;
  f.originX = -20;
  f.originZ = -20;
  f.cell = 10;
  f.countX = 5;
  f.countZ = 5;
  f.heights.assign(25, 0.0f);
  // Index 12 is row 2, column 2 of 5, the sample at x = -20 + 2 * 10 = 0 and z = 0.
  f.heights[12] = 20.0f;
  return f;
}

// One ray and what it should find. For a miss, distance and normal are not looked at; for a hit, a
// zero normal leaves the normal unchecked.
struct RayCase {
  std::string name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  bool hits;
  float distance;
  Vector3 normal;
};

template <typename Shape>
void CheckRays(const Shape& shape, const std::vector<RayCase>& cases) {
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    RayHit hit;
    const bool got = Raycast(Ray{c.origin, c.direction.normalized()}, shape, c.maxDistance, hit);
    // A failure here leaves CheckRays only: the rest of this table is skipped, but the calling
    // test goes on.
    ASSERT_EQ(got, c.hits);
    if (got) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
      if (c.normal == Vector3::zero()) continue;  // an edge: either face will do
      ExpectNear(hit.normal, c.normal);
    }
  }
}

TEST(GeometryRay, Box) {
  CheckRays(AxisBox({0, 0, 10}, {1, 1, 1}),
            {
                {"front face", {0, 0, 0}, {0, 0, 1}, 100, true, 9, {0, 0, -1}},
                {"too short", {0, 0, 0}, {0, 0, 1}, 8.9f, false, 0, {}},
                {"pointing away", {0, 0, 0}, {0, 0, -1}, 100, false, 0, {}},
                {"passes beside", {1.5f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
                {"starts inside", {0, 0, 10}, {0, 0, 1}, 100, false, 0, {}},
                {"from above", {0, 5, 10}, {0, -1, 0}, 100, true, 4, {0, 1, 0}},
            });
  // The first ray starts 5 out along the turned axis and meets the face at 1, hence 4. The second
  // meets the upright edge, which a 45 degree turn brings sqrt(2) in front of the centre.
  CheckRays(TurnedBox({0, 0, 10}, {1, 1, 1}),
            {{"turned face",
              Vector3(0, 0, 10) + Vector3(std::sqrt(0.5f), 0, -std::sqrt(0.5f)) * 5,
              {-1, 0, 1},
              100,
              true,
              4,
              {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
             {"corner in the way", {0, 0, 0}, {0, 0, 1}, 100, true, 10 - std::sqrt(2.0f), {}}});
}

TEST(GeometryRay, SphereAndCapsule) {
  CheckRays(Sphere{{0, 0, 10}, 2}, {
                                       {"front", {0, 0, 0}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
                                       {"starts inside", {0, 0, 9}, {0, 0, 1}, 100, false, 0, {}},
                                       {"behind", {0, 0, 20}, {0, 0, 1}, 100, false, 0, {}},
                                       {"grazing miss", {2.01f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
                                   });
  // The caps reach one radius past the segment, so from y = 20 the top at 5 + 1 = 6 is 14 away.
  // Along the axis the ray runs parallel to the body's side, so a cap has to give the hit.
  CheckRays(Capsule{{0, -5, 10}, {0, 5, 10}, 1},
            {
                {"side of the body", {0, 0, 0}, {0, 0, 1}, 100, true, 9, {0, 0, -1}},
                {"end cap from above", {0, 20, 10}, {0, -1, 0}, 100, true, 14, {0, 1, 0}},
                {"along the axis from below", {0, -20, 10}, {0, 1, 0}, 100, true, 14, {0, -1, 0}},
                {"starts inside", {0, 3, 10}, {1, 0, 0}, 100, false, 0, {}},
                {"misses", {0, 7, 0}, {0, 0, 1}, 100, false, 0, {}},
            });
}

TEST(GeometryRay, SeaAndHeightField) {
  CheckRays(SeaPlane{0}, {
                             {"straight down", {0, 10, 0}, {0, -1, 0}, 100, true, 10, {0, 1, 0}},
                             {"upwards", {0, 10, 0}, {0, 1, 0}, 100, false, 0, {}},
                             {"under water", {0, -1, 0}, {0, -1, 0}, 100, false, 0, {}},
                         });
  const HeightField hill = Hill();
  EXPECT_NEAR(hill.HeightAt(0, 0), 20, 1e-4f);
  EXPECT_NEAR(hill.HeightAt(5, 0), 10, 1e-4f);
  RayHit hit;
  ASSERT_TRUE(Raycast(Ray{{0, 100, 0}, {0, -1, 0}}, hill, BoundsOf(hill), 200, hit));
  EXPECT_NEAR(hit.distance, 80, 1e-2f);
  ASSERT_TRUE(Raycast(Ray{{-100, 5, 0}, {1, 0, 0}}, hill, BoundsOf(hill), 200, hit));
  EXPECT_NEAR(hit.distance, 100 - 7.5f, 1e-2f);  // the slope reaches 5 at x = -7.5
  EXPECT_LT(hit.normal.x, 0.0f);
  EXPECT_FALSE(Raycast(Ray{{-100, 25, 0}, {1, 0, 0}}, hill, BoundsOf(hill), 200, hit))
      << "passes over the peak";
  EXPECT_FALSE(Raycast(Ray{{0, 1, 0}, {0, -1, 0}}, hill, BoundsOf(hill), 200, hit)) << "starts inside";
}

TEST(GeometryOverlap, Pairs) {
  const Box unit = AxisBox({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(Overlap(Sphere{{0, 0, 0}, 1}, Sphere{{1.9f, 0, 0}, 1}));
  EXPECT_FALSE(Overlap(Sphere{{0, 0, 0}, 1}, Sphere{{2.1f, 0, 0}, 1}));
  EXPECT_TRUE(Overlap(Sphere{{1.5f, 0, 0}, 0.6f}, unit));
  EXPECT_FALSE(Overlap(Sphere{{1.5f, 1.5f, 0}, 0.6f}, unit)) << "corner is sqrt(0.5) away";
  EXPECT_TRUE(Overlap(Sphere{{0, 0, 3}, 1}, Capsule{{-5, 0, 1.5f}, {5, 0, 1.5f}, 0.6f}));
  EXPECT_TRUE(Overlap(Capsule{{-5, 0, 0}, {5, 0, 0}, 0.5f}, Capsule{{0, -5, 0.9f}, {0, 5, 0.9f}, 0.5f}));
  EXPECT_FALSE(Overlap(Capsule{{-5, 0, 0}, {5, 0, 0}, 0.5f}, Capsule{{0, -5, 1.1f}, {0, 5, 1.1f}, 0.5f}));
  EXPECT_TRUE(Overlap(Capsule{{-5, 1.4f, 0}, {5, 1.4f, 0}, 0.5f}, unit)) << "passes just above";
  EXPECT_FALSE(Overlap(Capsule{{-5, 1.6f, 0}, {5, 1.6f, 0}, 0.5f}, unit));
  // Both ends lie outside the box, so testing the end points alone would miss this.
  EXPECT_TRUE(Overlap(Capsule{{3, 3, 0}, {-3, -3, 0}, 0.1f}, unit)) << "crosses the box";
  // Turned, the second box reaches sqrt(2), about 1.414, towards the first: from 2.3 that is
  // 0.886, inside the face at 1; from 2.5 it is 1.086, outside.
  EXPECT_TRUE(Overlap(unit, TurnedBox({2.3f, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(Overlap(unit, TurnedBox({2.5f, 0, 0}, {1, 1, 1})));
}

TEST(GeometryOverlap, StaticSurfaces) {
  const HeightField hill = Hill();
  EXPECT_TRUE(Overlap(Sphere{{0, 20.5f, 0}, 1}, hill));
  EXPECT_FALSE(Overlap(Sphere{{0, 21.5f, 0}, 1}, hill));
  // Lower than the rim's height of 0, yet no ground lies past x = 20, so there is nothing to
  // touch.
  EXPECT_FALSE(Overlap(Sphere{{100, -5, 0}, 1}, hill)) << "outside the field";
  EXPECT_TRUE(Overlap(AxisBox({5, 11, 0}, {1, 1.5f, 1}), hill));
  // The ends hang over ground at 0; the contact is at the middle, 0.5 above the peak and within
  // the radius of 1.
  EXPECT_TRUE(Overlap(Capsule{{-10, 20.5f, 0}, {10, 20.5f, 0}, 1}, hill));
  EXPECT_TRUE(Overlap(Sphere{{0, 0.5f, 0}, 1}, SeaPlane{0}));
  EXPECT_FALSE(Overlap(AxisBox({0, 2, 0}, {1, 1, 1}), SeaPlane{0.5f}));
}

}  // namespace
}  // namespace engine::geometry
