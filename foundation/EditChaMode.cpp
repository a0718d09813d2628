/*
 * Reads one challenge map from the object's transform and writes it into the gcinfo of one record
 * in the data store. The switch makes Update call Run once; MapMarkers::ReadMap fills a
 * GameChaInfo, challmode picks the list and modetype the record in it.
 */
#include "foundation/EditChaMode.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/MapMarkers.h"

namespace {

// False means modetype is outside the list; the list is not grown to fit.
template <class T>
bool Store(std::vector<T>& records, int modetype, const GameChaInfo& info) {
  if (modetype < 0 || static_cast<size_t>(modetype) >= records.size()) return false;
  records[static_cast<size_t>(modetype)].gcinfo = info;
  return true;
}

}  // namespace

void EditChaMode::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void EditChaMode::Run() {
  DataController* store = MapMarkers::Store();
  if (!store) return;
  GameChaInfo info;
  // Set before ReadMap, which gets these three by reference.
  info.island = -1;
  info.jidi1id = -1;
  info.jidi2id = -1;
  MapMarkers::ReadMap(*transform(), info.center, info.start_pr, info.jidi1id, info.jidi2id, info.island);
  bool stored = true;
  switch (challmode) {
    case 0:
      stored = Store(store->tdmdata, modetype, info);
      break;
    case 1:
      stored = Store(store->surdata, modetype, info);
      break;
    case 2:
      stored = Store(store->dtbdata, modetype, info);
      break;
    case 3:
      stored = Store(store->ffadata, modetype, info);
      break;
    default:
      break;
  }
  if (!stored) {
    engine::Debug::LogError("challenge mode " + std::to_string(challmode) + " has no record " +
                            std::to_string(modetype) + "; nothing written");
  }
}
