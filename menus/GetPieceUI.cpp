#include "menus/GetPieceUI.h"

#include "foundation/RewardRecords.h"
#include "menus/MenuBackController.h"

void GetPieceUI::enable(const PieceData& pd) {
  pieceid = pd.id;
  Show(true);
}

void GetPieceUI::disable() {
  Show(false);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

engine::GameObject* GetPieceUI::Build() {
  return Shell<GetPieceUI>("GetPieceUI", "Where to get", 20)->gameObject();
}
