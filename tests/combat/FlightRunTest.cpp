#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/GameLoad.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "tests/combat/FlightFixture.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(TIDEWING_SOURCE_DIR) / "tests/fixtures/flight/takeoff_climb_turn_land.txt";

// Watches the player's flight in the battle: the highest point, the signed sum of heading
// changes (right positive), the landings (the pivot coming to rest on the airfield).
class FlightRecord : public engine::Behaviour {
 public:
  float maxheight = 0.0f;
  float turned = 0.0f;
  int landings = 0;

  void LateUpdate() override {
    // The circuit is flown alone: the level's forces stand down once they have spawned.
    if (!stooddown_ && AIPool::instance && !AIPool::instance->AIList.empty()) {
      AIPool::instance->DisableAllAI();
      if (FriendPool::instance) FriendPool::instance->DisableAllFri();
      stooddown_ = true;
    }
    const PlaneMoveController* pivot = PlaneMoveController::instance;
    if (!pivot) return;
    const engine::Transform* t = pivot->transform();
    maxheight = engine::Mathf::Max(maxheight, t->position().y);
    const float yaw = t->eulerAngles().y;
    if (started_) turned += engine::Mathf::DeltaAngle(lastyaw_, yaw);
    lastyaw_ = yaw;
    started_ = true;
    if (pivot->island && !landed_) ++landings;
    landed_ = pivot->island;
  }

  std::string StateLine() const {
    const PlaneMoveController* pivot = PlaneMoveController::instance;
    const plane_smothfollow* fighter = plane_smothfollow::instance;
    if (!pivot || !fighter) return "flight: no fighter";
    const engine::Vector3 p = pivot->transform()->position();
    char line[400];
    std::snprintf(
        line, sizeof line,
        "flight: %s pos %.3f %.3f %.3f heading %.3f speed %.3f maxheight %.3f turned %.3f landings %d "
        "airfield %d died %d deaths %d",
        fighter->name().c_str(), p.x, p.y, p.z, pivot->transform()->eulerAngles().y, pivot->speed, maxheight,
        turned, landings - 1, groundtrigger::triggered ? 1 : 0, fighter->isdied ? 1 : 0,
        fighter->fightinfo->diednum);
    return line;
  }

 private:
  float lastyaw_ = 0.0f;
  bool started_ = false;
  bool landed_ = false;  // the pivot stands landed when the battle starts
  bool stooddown_ = false;
};

// Flies the scripted circuit in the battle of campaign level 0 (a later battle, not the
// tutorial), headless as the executable runs it; the state line at the end.
std::string RunCircuit() {
  engine::LaunchOptions::headless = true;
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  flighttest::ResetFlightSettings();
  // As a fresh start finds them, whatever earlier tests of this process left.
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = 0;
  GlobalInf::hasInit = false;
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
  engine::Engine::Init(7);
  RegisterGameScenes();
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::gameover = false;
  // The flight starts at once, as after a transition scene that handed over a finished load.
  GameLoad::curprogress = 100;
  if (!engine::Input::LoadScript(kScript)) return "no input feed";
  engine::SceneManager::LoadScene(2);
  engine::HeadlessBackend::Run(1);
  FlightRecord* record = engine::GameObject::Create("FlightRecord")->AddComponent<FlightRecord>();
  engine::HeadlessBackend::Run(7500);
  const std::string line = record->StateLine();
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::LaunchOptions::headless = false;
  return line;
}

float Field(const std::string& line, const std::string& name) {
  const size_t at = line.find(" " + name + " ");
  return at == std::string::npos ? -1.0f : std::stof(line.substr(at + name.size() + 2));
}

}  // namespace

TEST(FlightRun, TakesOffClimbsTurnsAndLandsTheSameWayEveryTime) {
  const std::string first = RunCircuit();
  std::printf("%s\n", first.c_str());
  ASSERT_EQ(first.rfind("flight: F4", 0), 0u) << first;
  EXPECT_GT(Field(first, "maxheight"), 500.0f);
  EXPECT_GE(Field(first, "turned"), 360.0f);
  EXPECT_EQ(Field(first, "landings"), 1.0f);
  EXPECT_EQ(Field(first, "speed"), 0.0f);
  EXPECT_EQ(Field(first, "airfield"), 1.0f);
  EXPECT_EQ(Field(first, "deaths"), 0.0f);
  EXPECT_EQ(RunCircuit(), first);
}
