/*
 * Looks a piece up by its id, puts its picture into the box and adds one to the player's pieces;
 * an unknown id changes nothing.
 */
#include "battle/ResultPiece.h"

#include <string>

#include "foundation/DataController.h"
#include "foundation/GamePlayerprefs.h"

bool ResultPiece::Grant(int dropid, const engine::Ref<engine::Sprite>& picture) {
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  const PieceData* pd = DataController::instance ? DataController::instance->Getpiece(dropid) : nullptr;
  if (!prefs || !pd) return false;
  prefs->readpiece();
  // The sprite name is built from the id, so piece 12 shows "GY_SP_12"; without a picture the
  // piece is still stored.
  if (picture) picture->spriteName = "GY_SP_" + std::to_string(pd->id);
  prefs->addpiece(pd->id, 1);
  return true;
}
