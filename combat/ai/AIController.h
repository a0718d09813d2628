#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The kind of a unit.
enum class AI_TYPE : int32_t {
  aiplane = 0,
  aihgtw = 1,
  aibunker = 2,
  building = 3,
  aiship = 4,
  aiboss = 5,
  smallbuild = 6,
};

// Base of the enemy units. Only what the player's fighter and its shots use so far.
class AIController : public engine::Behaviour {
 public:
  AI_TYPE ai_type = AI_TYPE::aiplane;
};
