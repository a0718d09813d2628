#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// A piece won on a result screen: shown in its box and stored at once.
class ResultPiece {
 public:
  // Stores one piece `dropid` and shows its picture; false when the store has no such piece.
  static bool Grant(int dropid, const engine::Ref<engine::Sprite>& picture);
};
