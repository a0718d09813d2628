/*
 * Pins down the conventions of rotations and matrices: the order in which Euler angles apply, the
 * ranges they read back in, which way interpolation goes, and what degenerate directions give. A
 * rotation is mostly judged by what it does to a vector or by its angle to another rotation,
 * because different angles, and q and -q, can stand for the same turn. The tolerances follow
 * single precision, with looser ones where degrees or a matrix inverse come in.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/ExpectNear.h"

namespace engine {
namespace {

constexpr ExpectNearVector ExpectNear{1e-5f};

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{90, 0, 0}, Vector3::forward(), {0, -1, 0}},
      {{0, 90, 0}, Vector3::forward(), {1, 0, 0}},
      {{0, 0, 90}, Vector3::right(), {0, 1, 0}},
      // Roll first, then pitch, then yaw: right -> up -> forward -> right.
      {{90, 90, 90}, Vector3::right(), {1, 0, 0}},
  };
  for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(QuaternionTest, EulerAnglesReadBackInRange) {
  struct Case {
    Vector3 set;
    Vector3 read;
  };
  // In the fourth case a pitch past 90 reads back as 180 - 120 = 60 with yaw and roll turned by
  // 180, which is the same rotation.
  const Case cases[] = {
      {{-30, 0, 0}, {330, 0, 0}},    {{0, -90, 0}, {0, 270, 0}}, {{0, 0, -45}, {0, 0, 315}},
      {{120, 0, 0}, {60, 180, 180}}, {{0, 360, 0}, {0, 0, 0}},   {{10, 20, 30}, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.set).eulerAngles();
    ExpectNear(e, c.read, 1e-3f);
  }
}

TEST(QuaternionTest, EulerRoundTripOverManyAngles) {
  for (float x = -180; x <= 180; x += 15) {
    for (float y = -180; y <= 180; y += 20) {
      for (float z = -180; z <= 180; z += 25) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        for (float v : {e.x, e.y, e.z}) {
          EXPECT_GE(v, 0.0f);
          EXPECT_LT(v, 360.0f);
        }
        EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
        // The rotations are compared, not the angles: the steps land on x = -90 and 90, where yaw
        // and roll turn about one axis and no longer have a single answer.
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(e)), 0.1f) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(QuaternionTest, LookRotation) {
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
  const Quaternion q = Quaternion::LookRotation({1, 0, 0});
  ExpectNear(q * Vector3::forward(), {1, 0, 0});
  ExpectNear(q * Vector3::up(), {0, 1, 0});
  // Forward parallel to up still looks along forward.
  ExpectNear(Quaternion::LookRotation({0, 5, 0}) * Vector3::forward(), {0, 1, 0});
}

TEST(QuaternionTest, InterpolationIsClampedShorterAndNormalised) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  for (auto lerp : {&Quaternion::Slerp, &Quaternion::Lerp}) {
    EXPECT_TRUE(lerp(a, b, -1.0f) == a);
    EXPECT_TRUE(lerp(a, b, 2.0f) == b);
    const Quaternion mid = lerp(a, b, 0.5f);
    // A plain mix of two unit quaternions comes out shorter than 1, so Lerp has to rescale it.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    // The shorter way passes through 0, not 180.
    EXPECT_LT(Quaternion::Angle(mid, Quaternion::identity()), 0.01f);
  }
}

TEST(QuaternionTest, InverseAndAngle) {
  const Quaternion q = Quaternion::Euler(20, 40, 60);
  EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
  // The axis is not of unit length, and that must not change the angle.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(70, {1, 1, 0})), 70.0f, 1e-3f);
}

TEST(MatrixTest, TrsInverseRoundTrip) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  const Vector3 p(5, -6, 7);
  // The inverse has to undo the move, then the turn, then the scale; an uneven scale exposes a
  // wrong order.
  ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f);
  ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), {1, 2, 3});
}

}  // namespace
}  // namespace engine
