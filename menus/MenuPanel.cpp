/*
 * Gives the menu panels their shared parts: showing and hiding, and a shell with background, title
 * and back button. ShellObject builds on Text and Button, which derived panels can also use for
 * their own content. Clicks on these buttons pass through ClickSound before their action runs.
 */
#include "menus/MenuPanel.h"

#include <algorithm>

#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "menus/MenuBackController.h"

using engine::GameObject;

// A panel may keep its visuals in uiobj; without one, its own object is switched.
void MenuPanel::Show(bool show) {
  GameObject* go = uiobj ? uiobj.get() : gameObject();
  if (go) go->SetActive(show);
}

// A hidden parent counts too, so this can be false right after Show(true).
bool MenuPanel::IsShown() const {
  const GameObject* go = uiobj ? uiobj.get() : gameObject();
  return go && go->activeInHierarchy();
}

// Returns the shell and hands the title label back through titlelabel. The back button calls
// BackFun, which acts on the current menu state and not on this panel, so the panel's state needs
// a case there.
GameObject* MenuPanel::ShellObject(const std::string& name, const std::string& title, int depth,
                                   engine::Transform* parent, engine::Label*& titlelabel) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::Panel>()->depth = depth;
  auto* back = go->AddComponent<engine::Sprite>();
  back->spriteName = "panel_dark";
  back->SetDimensions(GlobalInf::screenRatioWidth, 480.0f);
  titlelabel = Text(go, "title", title, 0.0f, 135.0f, 40.0f);
  Button(go, "backbtn", "Back", -GlobalInf::screenRatioWidth * 0.5f + 90.0f, 195.0f, [] {
    if (MenuBackController::instance) MenuBackController::instance->BackFun();
  });
  return go;
}

// The action is called without a check, so onclick must not be empty.
GameObject* MenuPanel::Button(GameObject* panel, const std::string& name, const std::string& caption, float x,
                              float y, std::function<void()> onclick) {
  GameObject* button = GameObject::Create(name, panel->transform());
  button->transform()->SetLocalPosition({x, y, 0.0f});
  auto* sprite = button->AddComponent<engine::Sprite>();
  sprite->spriteName = "button";
  // The width grows with the caption but stays at least 150: "Back" needs 4 * 17 + 40 = 108 and
  // gets 150, while ten characters get 210.
  sprite->SetDimensions(std::max(150.0f, static_cast<float>(caption.size()) * 17.0f + 40.0f), 56.0f);
  sprite->depth = 1;
  GameObject* text = GameObject::Create("caption", button->transform());
  auto* label = text->AddComponent<engine::Label>();
  label->text = caption;
  label->fontSize = 26.0f;
  label->alignment = engine::TextAlignment::Center;
  label->color = engine::Color(0.15f, 0.1f, 0.05f, 1.0f);
  label->SetDimensions(sprite->width, 34.0f);
  label->depth = 2;
  engine::EventListener::Get(button)->onClick.Set([onclick = std::move(onclick)](GameObject* clicked) {
    ClickSound(clicked, AudioType::UI_BTN);
    onclick();
  });
  return button;
}

// A null object means the call did not come from a real click, so no sound is played.
void MenuPanel::ClickSound(GameObject* clicked, AudioType type) {
  if (clicked && AudioController::instance) AudioController::instance->play(type, 0.0f);
}

engine::Label* MenuPanel::Text(GameObject* panel, const std::string& name, const std::string& text, float x,
                               float y, float size) {
  GameObject* go = GameObject::Create(name, panel->transform());
  go->transform()->SetLocalPosition({x, y, 0.0f});
  auto* label = go->AddComponent<engine::Label>();
  label->text = text;
  label->fontSize = size;
  label->alignment = engine::TextAlignment::Center;
  // Leaves 20 on each side of the screen when x is 0. The height follows the font: size 40 gives
  // 52.
  label->SetDimensions(GlobalInf::screenRatioWidth - 40.0f, size * 1.3f);
  label->depth = 1;
  return label;
}
