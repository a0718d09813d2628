#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

// Level ground: the heights within `radius` of (x, z) (island space) are `height`, blending
// back into the hills over 80 units.
struct IslandPad {
  float x = 0.0f;
  float z = 0.0f;
  float radius = 0.0f;
  float height = 10.0f;
};

// The island's ground: seeded value noise under a radial fall-off (the rim dips below
// the sea, y = 0) with a flat runway strip along X through the centre and flat pads.
struct IslandShape {
  uint32_t seed = 1;
  float radius = 600.0f;  // half the side of the square it covers
  float height = 120.0f;  // highest hills
  int resolution = 64;    // cells along a side
  bool runway = true;
  float runwayLength = 420.0f;
  float runwayWidth = 40.0f;
  float runwayHeight = 8.0f;
  float apronWidth = 0.0f;  // the flat grass strip the runway lies on (at least its width)
  float depth = 30.0f;      // how far walls reach below the sea
  std::vector<IslandPad> pads;
};

// An island's heights, and its ground mesh: what shows above the sea (cells wholly under it
// are left out).
class IslandHeightField {
 public:
  explicit IslandHeightField(const IslandShape& shape);
  float Height(float x, float z) const;
  bool OnRunway(float x, float z) const;
  const IslandShape& shape() const { return shape_; }
  engine::Mesh BuildMesh() const;

 private:
  float Noise(float x, float z) const;
  IslandShape shape_;
};
