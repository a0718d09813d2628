/*
 * Builds rotations from angles, axes and directions, blends between them and turns them back into
 * angles. The builders end in AngleAxis or in the basis conversion, and the blends finish with
 * Normalize, so their results stay unit length. Zero axes, forwards and quaternions give the
 * identity rather than a division by zero. Since q and -q are the same rotation, the blends, Angle
 * and ToAngleAxis each settle the sign before they mix or measure.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Rotation from an orthonormal basis given as the images of right, up and forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  Quaternion q;
  const float trace = m00 + m11 + m22;
  // Each branch divides by four times one component of the result, and the tests pick a component
  // that is not near zero. With r = (-1, 0, 0), u = (0, 1, 0), f = (0, 0, -1) the trace is -1 and
  // m11 is largest, so s = 4 and y = 1: half a turn about Y.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

// An angle in degrees folded into [0, 360).
float Fold360(float deg) {
  if (deg < 0.0f) deg += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360, so this test has to follow the first one
  // to bring it back to 0.
  if (deg >= 360.0f) deg -= 360.0f;
  return deg == 0.0f ? 0.0f : deg;  // no negative zero
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
         AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  // A quaternion holds the half angle: 90 degrees about Y gives y = w = 0.707.
  const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // Up runs along forward, or is close to zero, so it cannot fix the roll; the shortest turn from
  // +Z is taken instead.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r = r.normalized();
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const Vector3 axis = Vector3::Cross(a, b);
  const float d = Vector3::Dot(a, b);
  if (axis.sqrMagnitude() < 1e-12f) {
    if (d > 0.0f) return identity();
    // Opposite: half a turn about any axis perpendicular to a.
    Vector3 perp = Vector3::Cross(Vector3::right(), a);
    if (perp.sqrMagnitude() < 1e-6f) perp = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, perp);
  }
  // The cross product's length is the sine and d the cosine; atan2 of both stays accurate near 0
  // and 180 degrees, where acos alone does not.
  return AngleAxis(std::atan2(axis.magnitude(), d) * Mathf::Rad2Deg, axis);
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float m = std::sqrt(Dot(q, q));
  if (m < 1e-12f) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa = 1.0f - t;
  float wb = t;
  // Close to 1 the sine in the divisor nears zero, and rounding could push d past 1, where acos
  // gives NaN, so the plain linear weights stay in use.
  if (d < 0.9995f) {
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  const float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  const float wb = t * s;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Angle returns 0 for nearly equal rotations, so this also avoids dividing by zero.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = Normalize(*this);
  const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
  const float ex = std::asin(sinX);
  float ey;
  float ez;
  if (std::fabs(sinX) > 0.999999f) {
    // Looking straight up or down: yaw and roll share one axis; keep roll at 0.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  } else {
    // With the order Y, X, Z these pairs are the sine and cosine of yaw and of roll, both scaled
    // by the cosine of pitch, which cancels in atan2.
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  }
  return {Fold360(ex * Mathf::Rad2Deg), Fold360(ey * Mathf::Rad2Deg), Fold360(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Picking w >= 0 keeps the angle within 0 to 180: 270 degrees about Y comes out as 90 about -Y.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  angleDeg = 2.0f * std::acos(Mathf::Min(q.w, 1.0f)) * Mathf::Rad2Deg;
  const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
  axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

}  // namespace engine
