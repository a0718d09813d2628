/*
 * Writes the map data under this object into the store's level record, once per switch-on: Update
 * clears the flag, then calls Run.
 */
#include "foundation/editlevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/MapMarkers.h"

void editlevel::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void editlevel::Run() {
  // The rename happens even when no record is found.
  gameObject()->name = "level" + std::to_string(level);
  DataController* store = MapMarkers::Store();
  if (!store || level < 0 || static_cast<size_t>(level) >= store->DataLevel.size()) {
    engine::Debug::LogError("edit level:" + std::to_string(level) + " has no level record; nothing written");
    return;
  }
  GameLevel& l = store->DataLevel[static_cast<size_t>(level)];
  // Ids from an earlier run are dropped before ReadMap receives the fields.
  l.jidi1id = -1;
  l.jidi2id = -1;
  l.island = -1;
  MapMarkers::ReadMap(*transform(), l.center, l.start_pr, l.jidi1id, l.jidi2id, l.island);
  engine::Debug::Log("edit level:" + std::to_string(level) + "  over!");
}
