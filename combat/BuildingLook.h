#pragma once

#include <cstdint>

#include "engine/render/Mesh.h"

enum class BuildingKind : int32_t { Tower, Hangar, Bunker, CommandPost, FuelTank, Radar };

// The buildings' looks, standing on y = 0.
struct BuildingLook {
  static engine::Mesh Build(BuildingKind kind);
};
