#pragma once

#include <cstdint>

// The kind of a unit; set on each unit's object template.
enum class AI_TYPE : int32_t {
  aiplane = 0,
  aihgtw = 1,
  aibunker = 2,
  building = 3,
  aiship = 4,
  aiboss = 5,
  smallbuild = 6
};
