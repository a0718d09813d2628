#pragma once

#include <cstdint>

// State of an AI pilot.
enum class AIPLANESTATE : int32_t { patrol = 0, flyto = 1, fight = 2, avoid = 3, guide = 4 };
