#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "combat/QualityTier.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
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
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
  }
};

}  // namespace forcestest
