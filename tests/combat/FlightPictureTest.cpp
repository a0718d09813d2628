#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The scripted circuit with a screenshot during the last turn, over the sea (as
// `--screenshot-at` takes it). FLIGHT_PICTURE names where to keep it; skipped where the
// game cannot open an offscreen display.
TEST(FlightPicture, FighterTurningOverTheSea) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tidewing_flight_picture";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const char* keep = std::getenv("FLIGHT_PICTURE");
  const std::filesystem::path png = keep ? std::filesystem::path(keep) : dir / "flight.png";
  std::filesystem::remove(png);
  const std::string script =
      (std::filesystem::path(TIDEWING_SOURCE_DIR) / "tests/fixtures/flight/takeoff_climb_turn_land.txt")
          .string();
  const std::string command =
      std::string(TIDEWING_EXE) + " --headless --scene 2 --frames 4562 --seed 7 --data-dir " + dir.string() +
      " --input " + script + " --screenshot-at 4560:" + png.string() + " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 1) GTEST_SKIP() << "no offscreen display here";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}
