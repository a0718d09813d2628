#pragma once

#include "engine/render/SpriteAtlas.h"

// The game's sprites, painted into the atlas at start-up: every name the HUD, the menus
// and the pop-ups ask for, plus generic pieces for the scene builders' widgets.
class UISprites {
 public:
  static void Paint(engine::SpriteAtlas& atlas);
};
