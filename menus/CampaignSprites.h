#pragma once

#include "engine/render/SpriteAtlas.h"

// The campaign map's island pictures ("island_1" .. "island_8"), painted into the atlas.
class CampaignSprites {
 public:
  static void Paint(engine::SpriteAtlas& atlas);
};
