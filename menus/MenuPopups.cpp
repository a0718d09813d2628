/*
 * Fills three of the hub's pop-up fields at build time; loadui_res has no entry for these panels.
 */
#include "menus/MenuPopups.h"

#include "menus/CreditsUI.h"
#include "menus/MenuUIController.h"
#include "menus/hitinfoUI.h"
#include "menus/optionUI.h"

void MenuPopups::Build(MenuUIController* hub, engine::Transform* uiroot) {
  hub->optionui = optionUI::Build(uiroot, true);
  hub->creditsui = CreditsUI::Build(uiroot);
  hub->hitinfoui = hitinfoUI::Build(uiroot);
}
