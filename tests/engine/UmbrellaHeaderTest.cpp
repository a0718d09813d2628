#include <gtest/gtest.h>

#include "engine/engine.h"

// The umbrella header compiles on its own and brings the engine's names.
TEST(UmbrellaHeader, Compiles) {
  engine::Vector3 v = engine::Quaternion::Euler(0, 90, 0) * engine::Vector3::forward();
  EXPECT_NEAR(v.x, 1.0f, 1e-5f);
}
