#pragma once

#include "combat/ai/Fri_AIController.h"

// A friendly warship; its parts carry the colliders.
class Fri_ship : public Fri_AIController {};
