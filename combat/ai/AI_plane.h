#pragma once

#include "combat/ai/AIController.h"

// An enemy fighter.
class AI_plane : public AIController {};
