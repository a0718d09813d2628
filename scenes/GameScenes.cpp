/*
 * Tells the engine which scenes exist and how each is built. The battle gets the real step list;
 * the menu and the transition get simple placeholder scenes with a camera and turning objects. The
 * menu adds a title, a button and a key that both load the battle. RegisterGameScenes also
 * registers the object templates, which the battle's steps load by path.
 */
#include "scenes/GameScenes.h"

#include "combat/CombatTemplates.h"
#include "combat/PlayerFighters.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/GlobalInf.h"
#include "scenes/BattleScene.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Vector3;

// Stand-in content until the game's own scene builders land: a few turning objects.
class Turntable : public Behaviour {
 public:
  explicit Turntable(float degreesPerSecond) : speed_(degreesPerSecond) {}
  // Scaled by the frame time, so the speed does not depend on the frame rate: at 30 degrees per
  // second, a frame of 1/60 s turns it by half a degree.
  void Update() override { transform()->Rotate(0.0f, speed_ * engine::Time::deltaTime, 0.0f); }

 private:
  float speed_;
};

void BuildPlaceholder() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0.0f, 5.0f, -20.0f});
  camera->AddComponent<engine::Camera>();
  GameObject* stage = GameObject::Create("stage");
  stage->AddComponent<Turntable>(30.0f);
  // The three items stand at x -4, 0 and 4. Each turns at 90 degrees per second while its parent
  // stage turns at 30, so the outer two also circle the middle one.
  for (int i = 0; i < 3; ++i) {
    GameObject* item = GameObject::Create("item" + std::to_string(i), stage->transform());
    item->transform()->SetLocalPosition(Vector3(static_cast<float>(i - 1) * 4.0f, 0.0f, 0.0f));
    item->AddComponent<Turntable>(90.0f);
  }
}

// Until the menus land, the menu scene offers one way on: a button (or Return) that starts
// a battle.
class StartBattle : public Behaviour {
 public:
  void Update() override {
    // GetKeyDown is true only in the frame the key goes down, so holding Return does not ask for
    // the scene again and again.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) engine::SceneManager::LoadScene(2);
  }
};

void BuildMenuPlaceholder() {
  // The menu applies the stored settings when it wakes (only the first time in the process).
  GlobalInf::SetBegin();
  BuildPlaceholder();
  // The camera and the stage come from BuildPlaceholder; the interface hangs under its own root,
  // which also carries the key handler.
  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  root->AddComponent<StartBattle>();
  GameObject* title = GameObject::Create("title", root->transform());
  title->transform()->SetLocalPosition({0.0f, 120.0f, 0.0f});
  auto* label = title->AddComponent<engine::Label>();
  label->text = "Tidewing";
  label->fontSize = 56.0f;
  label->alignment = engine::TextAlignment::Center;
  label->SetDimensions(600.0f, 70.0f);
  GameObject* button = GameObject::Create("startbtn", root->transform());
  button->transform()->SetLocalPosition({0.0f, -60.0f, 0.0f});
  auto* sprite = button->AddComponent<engine::Sprite>();
  sprite->spriteName = "button";
  sprite->SetDimensions(220.0f, 70.0f);
  // No position is set, so the caption stays at the centre of its parent button.
  GameObject* caption = GameObject::Create("caption", button->transform());
  auto* text = caption->AddComponent<engine::Label>();
  text->text = "Fly";
  text->fontSize = 32.0f;
  text->alignment = engine::TextAlignment::Center;
  text->color = engine::Color(0.15f, 0.1f, 0.05f, 1.0f);
  text->SetDimensions(220.0f, 40.0f);
  // Does the same as the Return key: both load build index 2, the battle.
  engine::EventListener::Get(button)->onClick.Set([](GameObject*) { engine::SceneManager::LoadScene(2); });
}

}  // namespace

void RegisterGameScenes() {
  // Templates are registered ahead of the scenes, so they are in place whenever a battle step asks
  // for one by path.
  CombatTemplates::Register();
  PlayerFighters::RegisterTemplates();
  engine::SceneManager::RegisterScene(0, "menu", BuildMenuPlaceholder);
  engine::SceneManager::RegisterScene(1, "transition", BuildPlaceholder);
  // The battle is registered as a list of steps, where the other two scenes pass a single
  // function. SceneSteps only collects the functions here; none of them runs yet.
  engine::SceneManager::RegisterScene(2, "battle", BattleScene::SceneSteps());
}
