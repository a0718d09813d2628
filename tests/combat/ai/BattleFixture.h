#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/QualityTier.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace forcestest {

// The battle as a player starts it: scene 2 on the shipped data stores (or a test's own),
// no tutorial, a sturdy fighter 8.
class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
    GlobalInf::gamefirst = false;
    GlobalInf::gameover = false;
    GlobalInf::isInternalInjury = false;
    GlobalInf::CurPlayerAtt.planeindex = 8;
    GlobalInf::CurPlayerAtt.curheal = {3000, 30};
    GlobalInf::CurPlayerAtt.curweapon.machgun = 30;
    GlobalInf::CurPlayerAtt.curweapon.machgun_pen = 20;
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    DataAssets::SetFolder({});
    engine::PlayerPrefs::DeleteAll();
    SetQualityTier("200");
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
    GlobalInf::chanllengeid = 8;
    GlobalInf::chanllenge_mode = 0;
    GlobalInf::loading_over = false;
    GlobalInf::gameover = false;
  }

  // Starts the battle of the current GlobalInf choice on the tier.
  static void Start(const char* tier, uint32_t seed) {
    engine::Engine::Shutdown();
    SetQualityTier(tier);
    engine::Engine::Init(seed);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(2);
  }
  // A spawn group of a test level: side, unit type and model, attribute and placements.
  struct Group {
    bool enemy;
    int npctype, npcmode;
    Attribute att;
    std::vector<PosRot> points;
  };
  static Attribute Att(int speed, int gun, int missile, int hp, int def) {
    Attribute a;
    a.maxspeed = speed;
    a.curweapon = {gun, 25, missile, 25, true};
    a.curhealatt = {hp, def};
    return a;
  }
  // Campaign level 1 of the shipped store flown over open sea with one step of these groups,
  // written to dir and chosen for the next battle; the groups as the store holds them.
  static std::vector<NPC_ID_num> WriteSeaLevel(const std::filesystem::path& dir,
                                               const std::vector<Group>& groups, PosRot start) {
    DataController store;
    std::string error;
    const auto shipped =
        std::filesystem::path(TIDEWING_EXE).parent_path() / "assets" / DataAssets::battlefile;
    EXPECT_TRUE(DataAssets::Read(store, shipped, error)) << error;
    // A survival step longer than any test: its units come at the end of its 5 s intro.
    GameStep step;
    step.ID = 900;
    step.steptype = 4;
    step.timelimit = 3600.0f;
    std::vector<NPC_ID_num> out;
    for (const Group& g : groups) {
      store.DataAttribute.push_back(g.att);
      store.DataNPC.push_back({900 + static_cast<int>(store.DataNPC.size()), g.npctype, g.npcmode,
                               static_cast<int>(store.DataAttribute.size()) - 1});
      NPC_ID_num n{static_cast<int>(store.DataNPC.size()) - 1, static_cast<int>(g.points.size()), g.points};
      (g.enemy ? step.enemy_id_num : step.fri_id_num).push_back(n);
      out.push_back(n);
    }
    store.DataStep.push_back(step);
    // A level has three steps: the fight, then two steps without units.
    GameStep quiet;
    quiet.ID = 901;
    quiet.steptype = 2;
    store.DataStep.push_back(quiet);
    GameLevel& level = store.DataLevel[1];
    level.island = -1;
    level.jidi1id = level.jidi2id = -1;
    level.center = engine::Vector3::zero();
    level.start_pr = start;
    const int fight = static_cast<int>(store.DataStep.size()) - 2;
    level.gamestepid = {fight, fight + 1, fight + 1};
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(DataAssets::Write(store, dir / DataAssets::battlefile, error)) << error;
    DataAssets::SetFolder(dir);
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 1;
    return out;
  }
  // Runs until n enemy units are in play (a mission step may bring them in after its intro),
  // at most 10 s; true when they are.
  static bool RunUntilActive(size_t n) {
    for (int i = 0; i < 600; ++i) {
      size_t active = 0;
      if (AIPool::instance)
        for (const auto& u : AIPool::instance->AIList) active += u && u->IsLive() ? 1 : 0;
      if (active >= n) return true;
      engine::Engine::RunFrame(1.0f / 60.0f);
    }
    return false;
  }
  // Puts the enemy units at points in the player's own frame.
  static void PlaceAhead(const std::vector<engine::Vector3>& local) {
    const engine::Transform* rig = plane_smothfollow::instance->m_Transform.get();
    for (size_t i = 0; i < local.size() && i < AIPool::instance->AIList.size(); ++i)
      AIPool::instance->AIList[i]->transform()->SetPosition(rig->TransformPoint(local[i]));
  }
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
  }
};

}  // namespace forcestest
