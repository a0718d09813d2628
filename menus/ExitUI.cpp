/*
 * Asks whether to leave the game and acts on the answer. enable shows the pop-up together with its
 * ad, and disable takes both away and returns to the previous menu state. The yes handler quits;
 * the no handler goes through disable, so the ad and the menu state are handled in one place.
 */
#include "menus/ExitUI.h"

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "foundation/AudioController.h"
#include "menus/MenuBackController.h"
#include "menus/MenuPopup.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ExitUI::Start() {
  if (yesbtn) yesbtn->onClick.Set(this, [this](GameObject* go) { onclickYesBtn(go); });
  if (nobtn) nobtn->onClick.Set(this, [this](GameObject* go) { onclicknoBtn(go); });
}

void ExitUI::enable() {
  Show(true);
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowMREC();
}

// The test comes first because the calls after it undo one opening: running them twice would go
// back one menu state too many.
void ExitUI::disable() {
  if (!IsShown()) return;
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideMREC();
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  Show(false);
}

// Starts from the closed-up layout, so a call without the ad also undoes an earlier spread. With
// frames centred on their positions, the upper one ends at 167 + 10 - 58 = 119 and the lower one
// begins at -182 - 10 + 35 = -157, which leaves 276 units between them for the ad.
void ExitUI::init_ui_info() {
  if (uptra) uptra->SetLocalPosition({0.0f, 40.0f, 0.0f});
  if (downtra) downtra->SetLocalPosition({0.0f, -30.0f, 0.0f});
  if (Platform::IsFullScreenSmallReady()) {
    Platform::ShowFullScreenExitSmall();
    if (uptra) uptra->SetLocalPosition({0.0f, 167.0f, 0.0f});
    if (downtra) downtra->SetLocalPosition({0.0f, -182.0f, 0.0f});
  }
}

// QuitHandler has to run before Quit, while the application is still up.
void ExitUI::onclickYesBtn(GameObject*) {
  if (Platform* platform = Platform::Instance()) platform->QuitHandler();
  engine::Application::Quit();
}

void ExitUI::onclicknoBtn(GameObject*) {
  disable();
  if (Platform::IsFullScreenSmallShowing()) Platform::HideFullScreenSmall();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

void ExitUI::onclickmoregameBtn(GameObject*) {
  Platform::ShowMoreGames();
}

ExitUI* ExitUI::Build(engine::Transform* parent) {
  GameObject* root = GameObject::Create("ExitUI", parent);
  root->AddComponent<engine::Panel>()->depth = 30;
  ExitUI* ui = root->AddComponent<ExitUI>();
  ui->uiobj = root;
  engine::Transform* t = root->transform();
  MenuPopup::Shade(t);
  // The upper part asks, the lower part answers.
  GameObject* up = GameObject::Create("uptra", t);
  ResultLayout::Picture("frame", up->transform(), "panel", Vector3(0.0f, 10.0f, 0.0f), 440.0f, 116.0f);
  ResultLayout::Text("title", up->transform(), Vector3(0.0f, 38.0f, 0.0f), 400.0f, 28.0f, "Quit",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Text("message", up->transform(), Vector3(0.0f, -8.0f, 0.0f), 420.0f, 20.0f,
                     "Do you really want to leave the game?");
  GameObject* down = GameObject::Create("downtra", t);
  ResultLayout::Picture("frame", down->transform(), "panel", Vector3(0.0f, -10.0f, 0.0f), 440.0f, 70.0f);
  ui->yesbtn = ResultLayout::Button("yesbtn", down->transform(), Vector3(-100.0f, -10.0f, 0.0f), 150.0f,
                                    50.0f, "Quit", "button");
  ui->nobtn = ResultLayout::Button("nobtn", down->transform(), Vector3(100.0f, -10.0f, 0.0f), 150.0f, 50.0f,
                                   "Stay", "button_blue");
  // The same resting positions as in init_ui_info; change both together.
  up->transform()->SetLocalPosition({0.0f, 40.0f, 0.0f});
  down->transform()->SetLocalPosition({0.0f, -30.0f, 0.0f});
  ui->uptra = up->transform();
  ui->downtra = down->transform();
  // The pop-up starts hidden and waits for enable.
  root->SetActive(false);
  return ui;
}
