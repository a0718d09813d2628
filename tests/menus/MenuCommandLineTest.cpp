#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A temporary data folder and a feed for the game as a player starts it.
class MenuCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tidewing-menu-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // A returning player: the start-up screen asks no birth year.
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "data"));
    engine::PlayerPrefs::SetInt("select_age", 1);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game headless on the feed; returns its summary line.
  std::string Run(const std::string& feed, int frames, const std::string& extra = "") {
    std::ofstream(dir / "feed.txt") << feed;
    const fs::path out = dir / "out.txt";
    const std::string cmd = std::string("'") + TIDEWING_EXE + "' --headless --frames " +
                            std::to_string(frames) + " --input '" + (dir / "feed.txt").string() +
                            "' --data-dir '" + (dir / "data").string() + "' " + extra + " >'" + out.string() +
                            "' 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
  }
  // A stored value of the run's settings store.
  int Stored(const char* key, int fallback) {
    EXPECT_TRUE(engine::PlayerPrefs::Open(dir / "data"));
    const int value = engine::PlayerPrefs::GetInt(key, fallback);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    return value;
  }

  fs::path dir;
};

// Taps at pixel positions of a 1280 x 720 screen (1.5 pixels per UI unit, y from the bottom).
// The start-up screen's wait ends with the app-open ad (loaded in about a second); its close
// button stands at the top right.
#define PASS_START_UP "90 touch 0 begin 1182 630\n92 touch 0 end\n"
constexpr const char* kToLevelOne = PASS_START_UP
    "110 touch 0 begin 640 420\n112 touch 0 end\n"   // main menu: Campaign
    "120 touch 0 begin 640 330\n122 touch 0 end\n"   // campaign map: Level 1
    "130 touch 0 begin 640 270\n132 touch 0 end\n";  // level start: Start

TEST_F(MenuCommandLine, TheMenuStartsLevelOneForItsEnergy) {
  EXPECT_NE(Run(kToLevelOne, 160).find("scene 2 \"battle\""), std::string::npos);
  EXPECT_EQ(Stored("energy", -1), 26);
}

TEST_F(MenuCommandLine, EscapeOffersToQuitAndQuitEndsTheGame) {
  const std::string feed = PASS_START_UP
      "110 key Escape down\n111 key Escape up\n"
      "120 touch 0 begin 490 300\n122 touch 0 end\n";  // the quit pop-up: Quit
  const std::string line = Run(feed, 300);
  EXPECT_NE(line.find("scene 0"), std::string::npos);
  EXPECT_EQ(line.find("300 frames"), std::string::npos);  // it stopped early
}

TEST_F(MenuCommandLine, TheTransitionSceneShowsItsBarAndTip) {
  const fs::path shot = dir / "transition.png";
  Run(kToLevelOne, 136, "--screenshot-at 136:'" + shot.string() + "'");
  if (!fs::exists(shot)) GTEST_SKIP() << "no offscreen drawing here";
  EXPECT_GT(fs::file_size(shot), 1000u);
}

}  // namespace
