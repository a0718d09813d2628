#pragma once

#include "engine/core/Object.h"

class Piece_item;

// A blueprint won on a result screen: shown in its icon and stored at once.
class ResultDrop {
 public:
  // Stores blueprint `dropid` and shows it in `icon` with count 1; false when the store has no
  // such blueprint.
  static bool Grant(int dropid, const engine::Ref<Piece_item>& icon);
};
