/*
 * Builds transform and projection matrices and applies them to points and vectors. Elements lie in
 * m column by column, the layout glm uses, so ToGlm and FromGlm are plain memory copies around
 * glm's inverse, transpose and product. The Multiply methods go through the Vector4 product and
 * differ in the w they put in and in what they do with the w that comes out.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& a) {
  glm::mat4 g;
  std::memcpy(&g[0][0], a.m, sizeof a.m);
  return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
  Matrix4x4 a;
  std::memcpy(a.m, &g[0][0], sizeof a.m);
  return a;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Vector3 r = rotation * Vector3::right() * scale.x;
  const Vector3 u = rotation * Vector3::up() * scale.y;
  const Vector3 f = rotation * Vector3::forward() * scale.z;
  Matrix4x4 a;
  // Each row of four here is two columns of the matrix: the scaled axes, then the position. Points
  // are therefore scaled first, then rotated, then moved.
  const float cols[16] = {r.x, r.y, r.z, 0, u.x,        u.y,        u.z,        0,
                          f.x, f.y, f.z, 0, position.x, position.y, position.z, 1};
  std::memcpy(a.m, cols, sizeof cols);
  return a;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 a;
  // Only five elements are set below; the others have to be zero.
  std::memset(a.m, 0, sizeof a.m);
  a(0, 0) = f / aspect;
  a(1, 1) = f;
  // Looks down -z and maps depth to [-1, 1]. With zNear 1 and zFar 3 these are -2 and -3: z = -1
  // gives -1 / 1 = -1, z = -3 gives 3 / 3 = 1.
  a(2, 2) = (zFar + zNear) / (zNear - zFar);
  a(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  a(3, 2) = -1.0f;
  return a;
}

Matrix4x4 Matrix4x4::inverse() const {
  const glm::mat4 g = ToGlm(*this);
  // A singular matrix yields all zeros instead of a division by zero. The test is exact, so a
  // nearly singular one is still inverted.
  if (glm::determinant(g) == 0.0f) {
    Matrix4x4 zero;
    std::memset(zero.m, 0, sizeof zero.m);
    return zero;
  }
  return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
  return FromGlm(glm::transpose(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  return FromGlm(ToGlm(*this) * ToGlm(b));
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  Vector4 r;
  for (int row = 0; row < 4; ++row) {
    r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  // The divide is what makes projections work; with w = 0 the undivided result is returned.
  return r.w != 0.0f ? Vector3(r.x / r.w, r.y / r.w, r.z / r.w) : r.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  // Skips the divide, which is right when the bottom row is 0, 0, 0, 1, as TRS builds it.
  return (*this * Vector4(p, 1.0f)).xyz();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // w = 0 cancels the translation column, so directions turn and scale but do not move.
  return (*this * Vector4(v, 0.0f)).xyz();
}

}  // namespace engine
