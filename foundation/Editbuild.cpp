/*
 * Copies marker groups from the scene into the building and ship lists of the data store when the
 * switch is found on. A sea map replaces the four sea lists and returns; a land map replaces the
 * start poses and both land lists.
 */
#include "foundation/Editbuild.h"

#include "foundation/DataController.h"
#include "foundation/MapMarkers.h"

void Editbuild::Update() {
  if (!isrunflag) return;
  isrunflag = false;
  Run();
}

void Editbuild::Run() {
  DataController* store = MapMarkers::Store();
  if (!store) return;
  if (issea) {
    store->DataBuild_AI_sea = MapMarkers::Groups(roots);
    store->DataBuild_Fri_sea = MapMarkers::Groups(roots_fri);
    store->sea_ship_AI = MapMarkers::Groups(roots_ship);
    store->sea_ship_Fri = MapMarkers::Groups(roots_ship_fri);
    return;
  }
  // Cleared first, so that without a root_start no poses of an earlier run remain.
  store->AIStartPos.clear();
  if (root_start) store->AIStartPos = MapMarkers::ChildPoses(*root_start);
  // Defend the base spawns its land-map buildings from these lists.
  readinfo();
  readinfo_fri();
}

void Editbuild::readinfo() {
  if (DataController* store = MapMarkers::Store()) store->DataBuild_AI = MapMarkers::Groups(roots);
}

void Editbuild::readinfo_fri() {
  if (DataController* store = MapMarkers::Store()) store->DataBuild_Fri = MapMarkers::Groups(roots_fri);
}
