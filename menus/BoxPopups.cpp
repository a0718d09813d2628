/*
 * Creates three pop-ups for the menu hub and passes banner requests to the ads manager, if there
 * is one.
 */
#include "menus/BoxPopups.h"

#include "CommonBase/AdsManager.h"
#include "menus/ADrewards.h"
#include "menus/DailyBonusUI.h"
#include "menus/MenuUIController.h"
#include "menus/boxinfoUI.h"

void BoxPopups::Build(MenuUIController* hub, engine::Transform* uiroot) {
  hub->boxinfoui = boxinfoUI::Build(uiroot);
  hub->dailybonusui = DailyBonusUI::Build(uiroot);
  hub->AdReward = ADrewards::Build(uiroot);
}

// No count of open pop-ups is kept; each call is passed straight on.
void BoxPopups::Banner(bool show) {
  AdsManager* ads = Korv::Singleton<AdsManager>::Instance();
  if (!ads) return;
  if (show)
    ads->ShowBanner();
  else
    ads->HideBanner();
}
