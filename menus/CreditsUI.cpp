/*
 * Builds and runs a static credits pop-up. Build() lays out the text and leaves the pop-up hidden,
 * Start() binds the close button, and enable() shows it. Closing goes through disable(), which
 * hides it, pops the back stack and then reopens the settings; isshow makes sure this happens once
 * per opening.
 */
#include "menus/CreditsUI.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "foundation/AudioController.h"
#include "menus/MenuBackController.h"
#include "menus/MenuPopup.h"
#include "menus/MenuUIController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void CreditsUI::Start() {
  if (closebtn) closebtn->onClick.Set(this, [this](GameObject* go) { OnClickcloseBtn(go); });
}

void CreditsUI::enable() {
  Show(true);
  // disable() does nothing unless this is set.
  isshow = true;
}

void CreditsUI::OnClickcloseBtn(GameObject*) {
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  disable();
}

void CreditsUI::disable() {
  // A repeated call, or one while the pop-up is hidden, would otherwise pop another menu's entry
  // from the back stack and open the settings unasked.
  if (!isshow) return;
  isshow = false;
  Show(false);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  if (MenuUIController::instance) MenuUIController::instance->enable_optionui();
}

CreditsUI* CreditsUI::Build(engine::Transform* parent) {
  GameObject* root = GameObject::Create("CreditsUI", parent);
  root->AddComponent<engine::Panel>()->depth = 41;
  CreditsUI* ui = root->AddComponent<CreditsUI>();
  ui->uiobj = root;
  engine::Transform* t = root->transform();
  MenuPopup::Shade(t);
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 480.0f, 370.0f);
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  const Color pale(0.8f, 0.86f, 0.95f, 1.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 149.0f, 0.0f), 300.0f, 30.0f, "Credits", gold);
  struct Line {
    const char* heading;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {"Tidewing", "An air-combat game over sea and islands"},
      {"Game design and programming", "The Tidewing team"},
      {"Engine", "Our own, on SDL2 and OpenGL"},
      {"Pictures and sounds", "Made by the game as it starts"},
      {"Lettering", "DejaVu fonts"},
  };
  // Headings start at y = 100 and step down by 50, each with its text 22 below. The fifth row's
  // text lands at -122, inside the frame, whose lower edge is at -185.
  float y = 100.0f;
  for (const Line& line : kLines) {
    ResultLayout::Text("heading", t, Vector3(0.0f, y, 0.0f), 440.0f, 17.0f, line.heading, pale);
    ResultLayout::Text("text", t, Vector3(0.0f, y - 22.0f, 0.0f), 440.0f, 21.0f, line.text);
    y -= 50.0f;
  }
  engine::Sprite* close =
      ResultLayout::Picture("closebtn", t, "close", Vector3(210.0f, 155.0f, 0.0f), 44.0f, 44.0f);
  // Only the listener is stored here; the click itself is bound in Start().
  ui->closebtn = engine::EventListener::Get(close->gameObject());
  root->SetActive(false);
  return ui;
}
