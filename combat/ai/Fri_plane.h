#pragma once

#include "combat/ai/Fri_AIController.h"

// A friendly fighter.
class Fri_plane : public Fri_AIController {};
