#include "menus/MainUI.h"

#include "engine/core/GameObject.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuUIController.h"

void MainUI::enable() {
  Show(true);
}

void MainUI::disable() {
  Show(false);
  PlaceLoadout();
}

void MainUI::PlaceLoadout() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  prefs->readstartplane();
  if (MenuDataController::instance) MenuDataController::instance->SetGlobalWeapon(prefs->StartPlane);
}

void MainUI::PlaceStoredLoadout() {
  engine::GameObject* stores = engine::GameObject::Create("MenuStores");
  stores->AddComponent<MenuDataController>();
  stores->AddComponent<MenuPlayerprefs>();
  PlaceLoadout();
  engine::Object::Destroy(stores);
}

void MainUI::OnClickbattleBtn(engine::GameObject*) {
  MenuUIController* hub = MenuUIController::instance;
  if (!hub) return;
  hub->disable_mainui();
  hub->enable_battleui();
}

void MainUI::OnClickstoreBtn(engine::GameObject*) {
  MenuUIController* hub = MenuUIController::instance;
  if (!hub) return;
  hub->disable_mainui();
  hub->enable_garage(MenuPlayerprefs::instance ? MenuPlayerprefs::instance->StartPlane : 0);
}

void MainUI::OnClickchallengeBtn(engine::GameObject*) {
  MenuUIController* hub = MenuUIController::instance;
  if (!hub) return;
  hub->disable_mainui();
  hub->enable_challengeui(0);
}

engine::GameObject* MainUI::Build() {
  MainUI* panel = Shell<MainUI>("MainUI", "Tidewing", 5);
  engine::GameObject* go = panel->gameObject();
  // The main menu has no way back but the quit pop-up, which its back step opens.
  if (engine::Transform* back = go->transform()->Find("backbtn")) back->gameObject()->SetActive(false);
  Button(go, "battlebtn", "Campaign", 0.0f, 40.0f, [panel] { panel->OnClickbattleBtn(nullptr); });
  Button(go, "storebtn", "Hangar", 0.0f, -40.0f, [panel] { panel->OnClickstoreBtn(nullptr); });
  Button(go, "challengebtn", "Challenges", 0.0f, -120.0f, [panel] { panel->OnClickchallengeBtn(nullptr); });
  return go;
}
