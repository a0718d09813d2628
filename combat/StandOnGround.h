#pragma once

#include "engine/core/Component.h"

// Puts its object's foot (its origin) on the ground under it when it starts: houses and base
// buildings stand on the island's slopes instead of floating over them or sinking in.
class StandOnGround : public engine::Behaviour {
 public:
  int groundLayers = 1;  // the Default layer: the islands' ground and runways

  void Start() override;
};
