/*
 * Starts, steps and tears down a real battle inside a test. StartBattle writes the global battle
 * settings before it brings the engine up and loads scene 2, UntilPlaying steps fixed frames
 * through loading and the intro, and EndBattle shuts the engine down and puts the settings back.
 * That state is process-wide, so a battle has to be ended before the next one starts. Place and
 * LiveEnemies reach the battle through its singletons and so need one running.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/GameLoad.h"
#include "battle/GameUIController.h"
#include "battle/TasksController.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/ai/AIController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/Fri_AIController.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"

namespace challengetest {

constexpr float kFrame = 1.0f / 60.0f;

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

// A battle of the shipped data as the command line starts it: challenge `id` at difficulty
// `tier` (or, with id -1, campaign level 0), the first battle's tutorial only with `tutorial`.
inline void StartBattle(int id, int tier, bool tutorial = false) {
  // Stored preferences are cleared first, because a later clear would wipe the tutorial flag set
  // on the next line.
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, tutorial ? 1 : 0);
  SetQualityTier("200");
  GlobalInf::gamemode = id < 0 ? TASKMODE::level : TASKMODE::chanllenge;
  GlobalInf::CurrentLevel = 0;
  GlobalInf::chanllengeid = id < 0 ? 8 : id;
  GlobalInf::chanllenge_mode = tier;
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  GlobalInf::CurPlayerAtt.curheal = {100000, 10};
  GlobalInf::CurPlayerAtt.curweapon.machgun_max = 100000;
  GlobalInf::CurPlayerAtt.curweapon.machgun = 400;
  GlobalInf::CurPlayerAtt.curweapon.machgun_pen = 100;
  GameLoad::curprogress = 0;
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
  engine::Engine::Init(17);
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
  Frames(1);
}

inline void EndBattle() {
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  engine::Time::timeScale = 1.0f;
  SetQualityTier("200");
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 0;
  GlobalInf::chanllengeid = 8;
  GlobalInf::chanllenge_mode = 0;
  GlobalInf::gamefirst = false;
  GlobalInf::isInternalInjury = false;
  GameLoad::curprogress = 0;
}

// Runs frames until the overlay has let the battle run, then until the running task's intro is
// over.
inline void UntilPlaying() {
  // Both waits are capped, at 200 frames (about 3.3 s) and 600 frames (10 s), and reaching a cap
  // raises no failure. A missing task also ends the second wait.
  for (int i = 0; i < 200 && !GlobalInf::loading_over; ++i) Frames(1);
  TasksController* runner = TasksController::instance;
  for (int i = 0; i < 600 && runner->CurTask && runner->CurTask->timebegin; ++i) Frames(1);
}

// The flight pivot and the fighter at p, facing along dir.
inline void Place(engine::Vector3 p, engine::Vector3 dir) {
  const engine::Quaternion facing = engine::Quaternion::LookRotation(dir);
  // Both transforms get the same pose, so the pivot and the fighter do not start the next frame
  // apart.
  for (engine::Transform* t :
       {PlaneMoveController::instance->transform(), plane_smothfollow::instance->transform()}) {
    t->SetPosition(p);
    t->SetRotation(facing);
  }
}

inline int LiveEnemies(bool (*kind)(AI_TYPE)) {
  int n = 0;
  for (const auto& u : AIPool::instance->AIList)
    if (u && u->IsLive() && kind(u->ai_type)) ++n;
  return n;
}

inline bool AnyKind(AI_TYPE) {
  return true;
}

inline bool FighterKind(AI_TYPE t) {
  return t == AI_TYPE::aiplane;
}

// Decided by exclusion: a type that is neither plane nor ship counts as a building, including one
// added to AI_TYPE later.
inline bool BuildingKind(AI_TYPE t) {
  return t != AI_TYPE::aiplane && t != AI_TYPE::aiship;
}

}  // namespace challengetest
