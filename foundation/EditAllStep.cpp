/*
 * Clears its switch before the run, so one click gives one MapMarkers::CollectAndRun pass.
 */
#include "foundation/EditAllStep.h"

#include "foundation/MapMarkers.h"

void EditAllStep::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void EditAllStep::Run() {
  MapMarkers::CollectAndRun(*transform(), allsteps);
}
