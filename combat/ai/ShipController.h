#pragma once

#include "combat/ai/AIController.h"

// An enemy warship; its parts carry the colliders.
class ShipController : public AIController {};
