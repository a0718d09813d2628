#include "scenes/GameScenes.h"

#include "combat/CombatTemplates.h"
#include "combat/PlayerFighters.h"
#include "combat/ai/UnitTemplates.h"
#include "engine/core/SceneManager.h"
#include "menus/MenuTemplates.h"
#include "menus/MidLoading.h"
#include "scenes/BattleScene.h"
#include "scenes/MenuScene.h"

void RegisterGameScenes() {
  CombatTemplates::Register();
  PlayerFighters::RegisterTemplates();
  UnitTemplates::Register();
  MenuTemplates::Register();
  engine::SceneManager::RegisterScene(0, "menu", BuildMenuScene);
  engine::SceneManager::RegisterScene(1, "transition", MidLoading::BuildScene);
  engine::SceneManager::RegisterScene(2, "battle", BattleScene::SceneSteps());
}
