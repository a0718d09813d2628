#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(TIDEWING_SOURCE_DIR) / "tests/fixtures/flight/takeoff_climb_turn_land.txt";

// Runs the game headless in the battle scene with the scripted circuit; the state line that
// the provisional battle prints when it quits.
std::string RunCircuit(const std::string& extra = "") {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "tidewing_flight_run";
  std::filesystem::remove_all(data);
  const std::string command = std::string(TIDEWING_EXE) +
                              " --headless --scene 2 --frames 7500 --seed 7 --data-dir " + data.string() +
                              " --input " + kScript.string() + extra + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  const size_t at = out.find("flight: ");
  return at == std::string::npos ? out : out.substr(at, out.find('\n', at) - at);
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
