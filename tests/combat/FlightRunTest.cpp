#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/PlaneMoveController.h"
#include "combat/ProvisionalBattle.h"
#include "engine/core/DataDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "foundation/GlobalInf.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(TIDEWING_SOURCE_DIR) / "tests/fixtures/flight/takeoff_climb_turn_land.txt";
constexpr int kFrames = 7500;

struct RunResult {
  std::string line;
  ProvisionalBattle record;
};

// The scripted circuit in the provisional battle scene; the state line it prints at the end.
std::string RunCircuit(int planeindex = 0) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "tidewing_flight_run";
  std::filesystem::create_directories(data);
  engine::DataDir::Set(data);
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  GlobalInf::CurPlayerAtt.planeindex = planeindex;
  engine::SceneManager::RegisterScene(2, "battle", &ProvisionalBattle::Build);
  engine::Engine::Init(7);
  EXPECT_TRUE(engine::Input::LoadScript(kScript));
  engine::SceneManager::LoadScene(2);
  const bool trace = std::getenv("FLIGHT_TRACE") != nullptr;
  for (int f = 0; f < kFrames; f += 60) {
    engine::HeadlessBackend::Run(60);
    if (trace) {
      if (auto* b = engine::GameObject::FindObjectOfType<ProvisionalBattle>())
        std::printf("%5d %s\n", f + 60, b->StateLine().c_str());
    }
  }
  engine::LogCapture log;
  engine::Engine::Shutdown();
  const std::string& text = log.text();
  const size_t at = text.find("flight: ");
  return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

float Field(const std::string& line, const std::string& name) {
  const size_t at = line.find(" " + name + " ");
  return at == std::string::npos ? -1.0f : std::stof(line.substr(at + name.size() + 2));
}

}  // namespace

TEST(FlightRun, TakesOffClimbsTurnsAndLandsTheSameWayEveryTime) {
  const std::string first = RunCircuit();
  std::printf("%s\n", first.c_str());
  ASSERT_FALSE(first.empty());
  EXPECT_GT(Field(first, "maxheight"), 500.0f);
  EXPECT_GE(Field(first, "turned"), 360.0f);
  EXPECT_EQ(Field(first, "landings"), 1.0f);
  EXPECT_EQ(Field(first, "speed"), 0.0f);
  EXPECT_EQ(Field(first, "airfield"), 1.0f);
  EXPECT_EQ(Field(first, "deaths"), 0.0f);
  EXPECT_EQ(RunCircuit(), first);
}
