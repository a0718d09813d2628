#pragma once

#include "engine/render/Mesh.h"

// The warships' looks: bow along +Z, +Y up, the waterline at y = 0.
struct ShipLook {
  static engine::Mesh Warship(float length = 120.0f);
  static engine::Mesh AircraftCarrier(float length = 300.0f);
};
