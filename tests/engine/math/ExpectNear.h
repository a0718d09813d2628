#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace engine {

// Expects two vectors to agree component by component within `tolerance`, or within the
// tolerance a call gives. Each suite makes one with the tolerance its sums allow.
struct ExpectNearVector {
  float tolerance;

  void operator()(Vector3 a, Vector3 b) const { (*this)(a, b, tolerance); }
  void operator()(Vector3 a, Vector3 b, float tol) const {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
  }
};

}  // namespace engine
