/*
 * Ties resource paths to the functions that build the menu panels, so that
 * MenuUIController::loadui_res can create a panel from its path alone. The paths registered here
 * must match that method's table letter for letter, including the mixed capitals such as
 * "garageUI" and "ChargeUI".
 */
#include "menus/MenuTemplates.h"

#include "battle/ShowBlueprintUI.h"
#include "engine/core/Resources.h"
#include "menus/BattleUI.h"
#include "menus/Chall_infoUI.h"
#include "menus/ChallengeUI.h"
#include "menus/ChargeUI.h"
#include "menus/GarageUI.h"
#include "menus/BlueprintSourcesUI.h"
#include "menus/JikuCamera.h"
#include "menus/JunxianUI.h"
#include "menus/LevelUI.h"
#include "menus/RewardUI.h"
#include "menus/ShowController.h"
#include "menus/StartUI.h"
#include "menus/UpgradeUI.h"

void MenuTemplates::Register() {
  using engine::Resources;
  // The Build functions are passed, not called, so this line creates no panel itself; a panel
  // added here also needs a table entry and a switch case in loadui_res.
  Resources::Register("UI/menuui/garageUI", GarageUI::Build);
  Resources::Register("UI/menuui/ChargeUI", ChargeUI::Build);
  Resources::Register("UI/menuui/challengeUI", ChallengeUI::Build);
  Resources::Register("UI/menuui/BattleUI", BattleUI::Build);
  Resources::Register("UI/menuui/LevelUI", LevelUI::Build);
  Resources::Register("UI/menuui/StartUI", StartUI::Build);
  Resources::Register("UI/menuui/rewardUI", RewardUI::Build);
  Resources::Register("UI/menuui/upgradeUI", UpgradeUI::Build);
  // The piece pop-up is the battle's own.
  Resources::Register("UI/menuui/PieceUI", [] { return ShowPieceUI::Build(nullptr)->gameObject(); });
  Resources::Register("UI/menuui/JunxianUI", JunxianUI::Build);
  Resources::Register("UI/menuui/GetPieceUI", GetPieceUI::Build);
  Resources::Register("UI/menuui/chall_infoUI", Chall_infoUI::Build);
  ShowController::RegisterTemplates();
  JikuCamera::RegisterTemplates();
}
