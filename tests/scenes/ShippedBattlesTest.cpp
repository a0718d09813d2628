/*
 * Starts each battle found in the shipped data on four quality tiers and simulates it without
 * input. ShippedList reads the data tables and turns their sizes into battles; the test then fills
 * the GlobalInf statics, starts the engine, loads the scene, steps frames and shuts down again for
 * each one. The statics must be set before the scene loads, and as they outlive the engine,
 * TearDown puts shared state back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace {

// A battle of the shipped data: a campaign level, or a challenge id with its difficulty.
struct Battle {
  TASKMODE mode;
  int index;  // level, or challenge id
  int difficulty;
  // Labels a battle in failure output, such as "level 12" or "challenge 7/2".
  std::string Name() const {
    return mode == TASKMODE::level ? "level " + std::to_string(index)
                                   : "challenge " + std::to_string(index) + "/" + std::to_string(difficulty);
  }
};

std::vector<Battle> ShippedList() {
  DataController store;
  std::string error;
  const std::filesystem::path assets = std::filesystem::path(TIDEWING_EXE).parent_path() / "assets";
  EXPECT_TRUE(DataAssets::Read(store, assets / DataAssets::battlefile, error)) << error;
  DataAssets::SetFolder(assets);
  std::vector<Battle> battles;
  for (int level = 0; level < static_cast<int>(store.DataLevel.size()); ++level)
    battles.push_back({TASKMODE::level, level, 0});
  // The order matters: challenge ids 6 to 9 index this array as id - 6, so id 7 takes its number
  // of difficulties from tdmdata.
  const size_t counts[] = {store.surdata.size(), store.tdmdata.size(), store.dtbdata.size(),
                           store.ffadata.size()};
  for (int id = 6; id <= 9; ++id) {
    for (int mode = 0; mode < static_cast<int>(counts[id - 6]); ++mode)
      battles.push_back({TASKMODE::chanllenge, id, mode});
  }
  return battles;
}

// Every campaign level and challenge map of the shipped data, started as the game starts
// scene 2 on the tier, with no input: after 3 s the fighter still flies, and a ground start
// stands on the airfield.
class ShippedBattles : public ::testing::TestWithParam<const char*> {
 protected:
  // Runs after a failed assertion too, so a later test does not inherit the tier, asset folder,
  // preferences or battle choice.
  void TearDown() override {
    DataAssets::SetFolder({});
    engine::PlayerPrefs::DeleteAll();
    SetQualityTier("200");
    GlobalInf::gamemode = TASKMODE::level;
    GlobalInf::CurrentLevel = 0;
  }
};

TEST_P(ShippedBattles, EveryBattleStartsFlyable) {
  ASSERT_TRUE(SetQualityTier(GetParam()));
  const std::vector<Battle> battles = ShippedList();
  // Fixed totals catch a failed or shortened read, which would otherwise let the loop pass on too
  // few battles.
  ASSERT_EQ(battles.size(), 48u + 12u);
  for (const Battle& b : battles) {
    SCOPED_TRACE(b.Name() + " on tier " + GetParam());
    // Preferences are wiped for each battle so that nothing saved during the previous one affects
    // it.
    engine::PlayerPrefs::DeleteAll();
    PrefsKeys::Set(PrefsKeys::gamefirst, 0);
    GlobalInf::gamemode = b.mode;
    // Both fields get the same index, whichever mode is chosen; gamemode tells the two kinds
    // apart.
    GlobalInf::CurrentLevel = b.index;
    GlobalInf::chanllengeid = b.index;
    GlobalInf::chanllenge_mode = b.difficulty;
    GlobalInf::CurPlayerAtt = PlayerAtt{};
    GlobalInf::CurPlayerAtt.curheal = {1000, 10};
    engine::Engine::Init(1);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(2);
    engine::Engine::RunFrame(1.0f / 60.0f);
    ASSERT_NE(PlaneMoveController::instance, nullptr);
    // The start height is read before the long run; below 50 counts as a ground start.
    const bool ground = PlaneMoveController::instance->startpos.pos.y < 50.0f;
    // 180 steps of 1/60 s make the 3 seconds.
    for (int i = 0; i < 180; ++i) engine::Engine::RunFrame(1.0f / 60.0f);
    ASSERT_NE(plane_smothfollow::instance, nullptr);
    EXPECT_FALSE(plane_smothfollow::instance->isdied);
    if (ground) {
      EXPECT_TRUE(groundtrigger::triggered);
    }
    engine::Engine::Shutdown();
  }
}

// The generator names the instances tier0 to tier300, so a failure shows its tier.
INSTANTIATE_TEST_SUITE_P(Tiers, ShippedBattles, ::testing::Values("0", "100", "200", "300"),
                         [](const auto& info) { return std::string("tier") + info.param; });

}  // namespace
