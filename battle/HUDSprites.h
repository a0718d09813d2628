#pragma once

#include "engine/render/SpriteAtlas.h"

// The battle HUD's own pictures (markers, lock frames, buttons and their icons, dial ticks,
// radar disc and marks, bullet holes), painted into the atlas at start-up.
class HUDSprites {
 public:
  static void Paint(engine::SpriteAtlas& atlas);
};
