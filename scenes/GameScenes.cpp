#include "scenes/GameScenes.h"

#include "combat/CombatTemplates.h"
#include "combat/PlayerFighters.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "scenes/BattleScene.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Vector3;

// Stand-in content until the game's own scene builders land: a few turning objects.
class Turntable : public Behaviour {
 public:
  explicit Turntable(float degreesPerSecond) : speed_(degreesPerSecond) {}
  void Update() override { transform()->Rotate(0.0f, speed_ * engine::Time::deltaTime, 0.0f); }

 private:
  float speed_;
};

void BuildPlaceholder() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0.0f, 5.0f, -20.0f});
  GameObject* stage = GameObject::Create("stage");
  stage->AddComponent<Turntable>(30.0f);
  for (int i = 0; i < 3; ++i) {
    GameObject* item = GameObject::Create("item" + std::to_string(i), stage->transform());
    item->transform()->SetLocalPosition(Vector3(static_cast<float>(i - 1) * 4.0f, 0.0f, 0.0f));
    item->AddComponent<Turntable>(90.0f);
  }
}

}  // namespace

void RegisterGameScenes() {
  CombatTemplates::Register();
  PlayerFighters::RegisterTemplates();
  engine::SceneManager::RegisterScene(0, "menu", BuildPlaceholder);
  engine::SceneManager::RegisterScene(1, "transition", BuildPlaceholder);
  engine::SceneManager::RegisterScene(2, "battle", BattleSceneSteps());
}
