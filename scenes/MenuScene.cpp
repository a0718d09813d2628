/*
 * Builds the menu scene in one pass: camera, data objects and audio first, then the UI root with
 * its hub, and finally the panels. The hub, a MenuUIController, is the meeting point: the panels
 * are stored in its fields or are built by calls that receive it. Most of the order follows from
 * that, since the hub and its parent transform must exist before a panel can be attached.
 */
#include "scenes/MenuScene.h"

#include "CommonBase/Platform.h"
#include "CommonBase/SelectAgePlix.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/BoxPopups.h"
#include "menus/EffectUI.h"
#include "menus/ExitUI.h"
#include "menus/GetRewards.h"
#include "menus/GuideUI.h"
#include "menus/MainUI.h"
#include "menus/MenuBackController.h"
#include "menus/MenuLoad.h"
#include "menus/MenuPopups.h"
#include "menus/MenuUIController.h"
#include "menus/ShowController.h"
#include "menus/UplineUI.h"

using engine::GameObject;

namespace {

// For panels whose Build takes no parent and returns a bare object: hangs it under parent and
// returns its T component, or null if it has none.
template <class T>
T* Under(GameObject* go, engine::Transform* parent) {
  go->transform()->SetParent(parent, false);
  return go->GetComponent<T>();
}

}  // namespace

void BuildMenuScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  // It paints the sky behind the menu; the showcase and the hangar draw with their own cameras.
  camera->AddComponent<engine::Camera>()->cullingMask = 0;
  GameObject::Create("MenuDataController")->AddComponent<MenuDataController>();
  GameObject::Create("MenuPlayerprefs")->AddComponent<MenuPlayerprefs>();
  AudioController::Build();

  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  GameObject* hubobj = GameObject::Create("MenuUIController", root->transform());
  // Shares the hub's object and is added before any panel, since panels such as the hint toast
  // report their state to it.
  hubobj->AddComponent<MenuBackController>();
  MenuUIController* hub = hubobj->AddComponent<MenuUIController>();
  // Set before loadui_res is called below, as that call is given only a state and no parent.
  hub->UIrootParent = root->transform();
  GameObject* showarea = nullptr;
  // MainUI::Build also fills showarea, so it has to run before ShowController::Build, which builds
  // into that object.
  hub->mainui = Under<MainUI>(MainUI::Build(&showarea), root->transform());
  hub->showui = ShowController::Build(showarea);
  hub->exitui = ExitUI::Build(root->transform());
  hub->getreward = Under<GetRewards>(GetRewards::Build(), root->transform());
  hub->uplineui = UplineUI::Build(root->transform());
  hub->menuload = MenuLoad::Build(root->transform());
  // Takes the hub itself instead of returning one panel, as BoxPopups::Build does at the end.
  MenuPopups::Build(hub, root->transform());
  hub->effectui = EffectUI::Build(root->transform());
  hub->selectAge = SelectAgePlix::Build(root->transform());
  // The platform facade's object (kept across scenes; a later menu's copy removes itself).
  GameObject::Create("Platform")->AddComponent<Platform>();
  hub->guideui = GuideUI::Build(root->transform());
  // The campaign map and an island's levels load when first opened; the rest are in the scene.
  for (MenuUIState state :
       {MenuUIState::garageui, MenuUIState::chargeui, MenuUIState::challengeui, MenuUIState::startui,
        MenuUIState::rewardui, MenuUIState::upgradeui, MenuUIState::showpieceui, MenuUIState::showjunxian,
        MenuUIState::getpiece, MenuUIState::challinfo})
    hub->loadui_res(state);
  BoxPopups::Build(hub, root->transform());
}
