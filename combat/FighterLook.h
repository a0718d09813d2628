#pragma once

#include "engine/render/Mesh.h"

// A fighter's look: the ten fighters differ by these alone. The mesh points its nose along +Z
// with +Y up, about 15 units nose to tail at scale 1.
struct FighterLook {
  float scale = 1.0f;
  float wingSweep = 40.0f;  // degrees of the leading edge
  float wingSpan = 1.0f;    // relative span
  bool twinTails = false;
  bool canards = false;
  engine::Color32 body{150, 158, 168, 255};
  engine::Color32 wing{128, 136, 146, 255};
  engine::Color32 accent{70, 80, 96, 255};
  engine::Color32 canopy{40, 60, 90, 255};

  engine::Mesh Build() const;
};
