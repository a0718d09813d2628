#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/combat/ProvisionalBattle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/combat/FlightFixture.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(TIDEWING_SOURCE_DIR) / "tests/fixtures/flight/takeoff_climb_turn_land.txt";

// Runs the provisional battle headless with the scripted circuit, as the executable would;
// the state line that the provisional battle prints when it quits.
std::string RunCircuit() {
  engine::LaunchOptions::headless = true;
  engine::PlayerPrefs::DeleteAll();
  flighttest::ResetFlightSettings();
  engine::Engine::Init(7);
  engine::SceneManager::RegisterScene(2, "battle", &ProvisionalBattle::Build);
  if (!engine::Input::LoadScript(kScript)) return "no input feed";
  engine::SceneManager::LoadScene(2);
  engine::HeadlessBackend::Run(7500);
  const ProvisionalBattle* battle = engine::GameObject::FindObjectOfType<ProvisionalBattle>();
  std::string line = battle ? battle->StateLine() : "no provisional battle";
  engine::Engine::Shutdown();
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
  ASSERT_EQ(first.rfind("flight: F4 ", 0), 0u) << first;
  EXPECT_GT(Field(first, "maxheight"), 500.0f);
  EXPECT_GE(Field(first, "turned"), 360.0f);
  EXPECT_EQ(Field(first, "landings"), 1.0f);
  EXPECT_EQ(Field(first, "speed"), 0.0f);
  EXPECT_EQ(Field(first, "airfield"), 1.0f);
  EXPECT_EQ(Field(first, "deaths"), 0.0f);
  EXPECT_EQ(RunCircuit(), first);
}
