#pragma once

#include "combat/ai/Fri_AIController.h"

// A friendly building; its parts carry the colliders.
class Fri_building : public Fri_AIController {};
