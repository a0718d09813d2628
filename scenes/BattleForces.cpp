/*
 * Creates the enemy and the friendly unit pool under one "Forces" root and gives each its own
 * parents for planes, ships and buildings.
 */
#include "scenes/BattleForces.h"

#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Returns the transform and not the object, because the pools' parent fields are set from
// transforms.
Transform* Parent(const char* name, Transform* under) {
  return GameObject::Create(name, under)->transform();
}

}  // namespace

void BattleForces::Build() {
  GameObject* root = GameObject::Create("Forces");
  GameObject* go = GameObject::Create("AIPool", root->transform());
  AIPool* enemy = go->AddComponent<AIPool>();
  enemy->planeParent = Parent("planes", go->transform());
  enemy->shipParent = Parent("ships", go->transform());
  enemy->buildingParent = Parent("buildings", go->transform());
  // go is reused: from here on it is the friendly pool's object, so the parents below hang under
  // that one.
  go = GameObject::Create("FriendPool", root->transform());
  FriendPool* friends = go->AddComponent<FriendPool>();
  friends->planeparent = Parent("planes", go->transform());
  friends->shipparent = Parent("ships", go->transform());
  friends->buildingparent = Parent("buildings", go->transform());
}
