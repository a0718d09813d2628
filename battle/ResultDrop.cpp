/*
 * Looks a blueprint up by its id, shows it and adds one to the player's pieces, or changes nothing
 * when the lookup fails.
 */
#include "battle/ResultDrop.h"

#include "foundation/DataController.h"
#include "foundation/GamePlayerprefs.h"
#include "menus/Blueprint_item.h"

bool ResultDrop::Grant(int dropid, const engine::Ref<Piece_item>& icon) {
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  const PieceData* pd = DataController::instance ? DataController::instance->Getpiece(dropid) : nullptr;
  if (!prefs || !pd) return false;
  prefs->readpiece();
  // A null icon skips the display and the piece is still stored.
  if (icon) icon->enable(*pd, 1);
  prefs->addpiece(pd->id, 1);
  return true;
}
