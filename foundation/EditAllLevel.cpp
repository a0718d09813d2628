/*
 * Passes the work to MapMarkers::CollectAndRun once for each time the switch is found on.
 */
#include "foundation/EditAllLevel.h"

#include "foundation/MapMarkers.h"

void EditAllLevel::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void EditAllLevel::Run() {
  MapMarkers::CollectAndRun(*transform(), alllevel);
}
