/*
 * Builds the end screen of a battle, shows the result and leads back to the menu. Build creates
 * the widgets and leaves the screen inactive; enable activates it, fills in the texts and plays
 * the matching sound. Start ties the button to OnClickmenuBtn, which leaves through the transition
 * scene. The flag isshow is set by enable and cleared by the first click.
 */
#include "battle/BattleEndUI.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"

using engine::GameObject;

namespace {

engine::Label* Text(GameObject* parent, const char* name, float y, float size, engine::Color color) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition({0.0f, y, 0.0f});
  auto* label = go->AddComponent<engine::Label>();
  label->fontSize = size;
  label->alignment = engine::TextAlignment::Center;
  label->color = color;
  // The box is 1.4 times the font size high, so size 40 gets a height of 56.
  label->SetDimensions(700.0f, size * 1.4f);
  return label;
}

}  // namespace

void BattleEndUI::Start() {
  if (menubtn) menubtn->onClick.Set([this](GameObject* btn) { OnClickmenuBtn(btn); });
}

void BattleEndUI::enable(const std::string& title, bool won) {
  // Build sets uiobj; a component added in another way falls back to its own object.
  if (!uiobj) uiobj = gameObject();
  uiobj->SetActive(true);
  isshow = true;
  if (titlelabel) titlelabel->text = title;
  if (outcomelabel) {
    outcomelabel->text = won ? "Mission Complete" : "Mission Failed";
    outcomelabel->color =
        won ? engine::Color(1.0f, 0.85f, 0.3f, 1.0f) : engine::Color(0.9f, 0.3f, 0.25f, 1.0f);
  }
  if (AudioController* audio = AudioController::instance)
    audio->play(won ? AudioType::UI_gameover_suc : AudioType::UI_gameover_fail, 0.0f);
  engine::Debug::Log("Battle over: " + title + (won ? " won" : " lost"));
}

void BattleEndUI::OnClickmenuBtn(GameObject* btn) {
  if (!isshow) return;
  // Cleared before the scene load is requested, so a second tap while the scene is changing does
  // nothing.
  isshow = false;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  MenuUIController::beginshow = BeginShow::main;
  // timeScale is static and would carry a slowed or stopped clock into the next scene.
  engine::Time::timeScale = 1.0f;
  // The transition scene goes on to the scene stored here, and 0 is the menu.
  MidLoading::loadlevel = 0;
  engine::SceneManager::LoadScene(1);
}

BattleEndUI* BattleEndUI::Build(engine::Transform* uiroot) {
  GameObject* root = GameObject::Create("BattleEndUI", uiroot);
  root->AddComponent<engine::Panel>()->depth = 20;
  GameObject* shade = GameObject::Create("shade", root->transform());
  auto* back = shade->AddComponent<engine::Sprite>();
  back->spriteName = "white";
  back->color = engine::Color(0.04f, 0.07f, 0.12f, 0.78f);
  back->SetDimensions(4000.0f, 4000.0f);
  BattleEndUI* ui = root->AddComponent<BattleEndUI>();
  ui->uiobj = root;
  ui->titlelabel = Text(root, "title", 110.0f, 40.0f, engine::Color::white());
  ui->outcomelabel = Text(root, "outcome", 30.0f, 56.0f, engine::Color::white());
  GameObject* button = GameObject::Create("menubtn", root->transform());
  button->transform()->SetLocalPosition({0.0f, -110.0f, 0.0f});
  auto* face = button->AddComponent<engine::Sprite>();
  face->spriteName = "button";
  face->SetDimensions(240.0f, 64.0f);
  Text(button, "caption", 0.0f, 28.0f, engine::Color(0.15f, 0.1f, 0.05f, 1.0f))->text = "Main Menu";
  ui->menubtn = engine::EventListener::Get(button);
  root->SetActive(false);
  return ui;
}
