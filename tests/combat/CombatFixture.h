#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatTemplates.h"
#include "combat/EffectPool.h"
#include "combat/NPCbulletpool.h"
#include "combat/NPCmissilepool.h"
#include "combat/QualityTier.h"
#include "combat/bulletpool.h"
#include "combat/missilepool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalInf.h"
#include "scenes/BattleScene.h"

namespace combattest {

constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

// A fresh engine with a main camera at the origin looking along +Z, the four projectile pools
// and the effect pool of the battle scene (nothing pre-made unless a test adds it).
class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetQualityTier("200");
    GlobalInf::isInternalInjury = false;
    GlobalInf::gameover = false;
    engine::Engine::Init(1);
    CombatTemplates::Register();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<engine::Camera>();
    camera->farClipPlane = 10000.0f;

    // The pools as the battle scene builds them, their ready copies put away: each case
    // counts only what it adds.
    for (const BattleScene::Step& step : BattleScene::Steps()) {
      if (std::string(step.name) == "ProjectilePools" || std::string(step.name) == "Effects") step.build();
    }
    bullets = bulletpool::instance;
    npcbullets = NPCbulletpool::instance;
    missiles = missilepool::instance;
    npcmissiles = NPCmissilepool::instance;
    effects = EffectPool::instance;
    PutAway(bullets->disablelist);
    PutAway(npcbullets->disablelist);
    PutAway(missiles->disablelist);
    PutAway(npcmissiles->disablelist);
    for (const CombatTemplates::EffectKind& k : CombatTemplates::effectkinds)
      PutAway(*effects->KindOf(static_cast<int>(k.kind)).disable);
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    SetQualityTier("200");
    GlobalInf::isInternalInjury = false;
  }

  template <class T>
  static void PutAway(std::vector<engine::Ref<T>>& list) {
    for (auto& item : list) engine::Object::Destroy(item->gameObject());
    list.clear();
  }

  static void Frames(int n) { RunFrames(n); }

  // A solid box with a tag at a position.
  static engine::GameObject* Target(const std::string& tag, engine::Vector3 pos,
                                    engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create("target_" + tag, parent);
    go->tag = tag;
    go->transform()->SetPosition(pos);
    go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(20, 20, 20);
    return go;
  }

  // Effects of a kind in use.
  size_t InUse(EFFECTTYPE kind) const {
    switch (kind) {
      case EFFECTTYPE::bulletwater:
        return effects->wartereffect_enablelist.size();
      case EFFECTTYPE::bulletterrain:
        return effects->terrainsmoke_enablelist.size();
      case EFFECTTYPE::missileExplosion:
        return effects->missileexplosion_enablelist.size();
      default:
        return 0;
    }
  }

  engine::Camera* camera = nullptr;
  bulletpool* bullets = nullptr;
  NPCbulletpool* npcbullets = nullptr;
  missilepool* missiles = nullptr;
  NPCmissilepool* npcmissiles = nullptr;
  EffectPool* effects = nullptr;
};

}  // namespace combattest
