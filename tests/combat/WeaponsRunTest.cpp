/*
 * Flies about five seconds of battle on its own data folder and sorts the hits on one target into
 * gun and missile hits. The level record, prefs and GlobalInf values are set before the scene
 * loads. The target comes after the first frame, since it is handed to the fighter that the scene
 * creates. Hits are read from the target's own counters after each frame. The last lines take down
 * the engine and then reset part of the process-wide state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "combat/BattleHooks.h"
#include "combat/QualityTier.h"
#include "combat/ai/AI_plane.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "tests/combat/ShippedStore.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

// The battle scene flown headless with a scripted input feed: the player fires the gun, a
// single-target missile and a multi-target salvo at an enemy fighter placed ahead, and hits it.
TEST(WeaponsRun, GunAndBothMissileKindsHitATargetAhead) {
  const fs::path dir = fs::temp_directory_path() / ("tidewing-weapons-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    DataController store;
    combattest::ReadShippedStore(store);
    GameLevel& level = store.DataLevel[1];  // over open sea
    level.island = -1;
    level.jidi1id = level.jidi2id = -1;
    // Starts level at height 800 looking along +z, so the target placed later at the same height
    // and z 900 lies dead ahead.
    level.start_pr = {{0, 800, 0}, {0, 0, 0}};
    std::string error;
    ASSERT_TRUE(DataAssets::Write(store, dir / DataAssets::battlefile, error)) << error;
  }
  DataAssets::SetFolder(dir);
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  SetQualityTier("200");
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 1;
  GlobalInf::gameover = false;
  GlobalInf::CurPlayerAtt.planeindex = 8;
  GlobalInf::CurPlayerAtt.curheal = {2000, 20};
  GlobalInf::CurPlayerAtt.curweapon.machgun = 30;
  GlobalInf::CurPlayerAtt.curweapon.machgun_pen = 20;
  GlobalInf::CurPlayerAtt.curweapon.missile = 500;
  GlobalInf::CurPlayerAtt.curweapon.missile_duo = 300;

  engine::Engine::Init(3);
  RegisterGameScenes();
  ASSERT_TRUE(engine::Input::LoadScript(TIDEWING_SOURCE_DIR "/tests/fixtures/combat/fire_all_weapons.txt"));
  engine::SceneManager::LoadScene(2);
  engine::Engine::RunFrame(1.0f / 60.0f);
  GlobalInf::loading_over = true;
  BattleHooks::cur_missile = [] { return 4; };

  plane_smothfollow* fighter = plane_smothfollow::instance;
  ASSERT_NE(fighter, nullptr);
  GameObject* target = GameObject::Create("enemy");
  target->tag = "AIPlane";
  target->transform()->SetPosition(Vector3(0, 800, 900));
  target->AddComponent<engine::BoxCollider>()->size = Vector3(30, 30, 30);
  AI_plane* unit = target->AddComponent<AI_plane>();
  unit->bodyself = target;
  // The unit is entered in the fighter's aim fields by hand, so the result does not depend on how
  // the game picks targets.
  fighter->curAI = unit;
  fighter->missileCurAi = unit;
  fighter->curAIList = {unit};

  // hitcount only gives a running total, so each frame adds the difference to one kind, chosen by
  // the latest hit. Going from 3 to 5 with lastisbullet true adds 2 to gunHits, even if one of the
  // two was a missile.
  int gunHits = 0, missileHits = 0, lastCount = 0;
  for (int frame = 0; frame < 300; ++frame) {
    engine::Engine::RunFrame(1.0f / 60.0f);
    // The target keeps 900 ahead of the fighter's start line, in its path.
    if (unit->hitcount > lastCount) {
      (unit->lastisbullet ? gunHits : missileHits) += unit->hitcount - lastCount;
      lastCount = unit->hitcount;
    }
  }
  EXPECT_GT(gunHits, 5);
  // An exact count, so a missile that misses or one that is counted twice fails the test.
  EXPECT_EQ(missileHits, 2);
  // The index -1 stands for the player as the shooter.
  EXPECT_EQ(unit->lastparent, -1);
  EXPECT_TRUE(unit->curaimmissilelist.empty());

  // The engine stops first, while the hook and the data folder it may use are still in place.
  engine::Engine::Shutdown();
  BattleHooks::Clear();
  GlobalInf::loading_over = false;
  DataAssets::SetFolder({});
  fs::remove_all(dir);
  engine::PlayerPrefs::DeleteAll();
}

}  // namespace
