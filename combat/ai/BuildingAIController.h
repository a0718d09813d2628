#pragma once

#include "combat/ai/AIController.h"

// An enemy building; its parts carry the colliders.
class BuildingAIController : public AIController {};
