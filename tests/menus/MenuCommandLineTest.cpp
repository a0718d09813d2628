#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "foundation/PrefsKeys.h"

namespace {

namespace fs = std::filesystem;

// A temporary data folder and a feed for the game as a player starts it.
class MenuCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tidewing-menu-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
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
constexpr const char* kToLevelOne =
    "10 touch 0 begin 1142 216\n12 touch 0 end\n"  // main menu: Campaign
    "20 touch 0 begin 263 315\n22 touch 0 end\n"  // campaign map: Island 1
    "30 touch 0 begin 385 345\n32 touch 0 end\n"  // island page: level 1-1
    "40 touch 0 begin 610 75\n42 touch 0 end\n";  // level start: Start

TEST_F(MenuCommandLine, TheMenuStartsLevelOneForItsEnergy) {
  EXPECT_NE(Run(kToLevelOne, 60).find("scene 2 \"battle\""), std::string::npos);
  EXPECT_EQ(Stored("energy", -1), 26);
}

TEST_F(MenuCommandLine, EscapeOffersToQuitAndQuitEndsTheGame) {
  const std::string feed =
      "10 key Escape down\n11 key Escape up\n"
      "20 touch 0 begin 490 300\n22 touch 0 end\n";  // the quit pop-up: Quit
  const std::string line = Run(feed, 200);
  EXPECT_NE(line.find("scene 0"), std::string::npos);
  EXPECT_EQ(line.find("200 frames"), std::string::npos);  // it stopped early
}

TEST_F(MenuCommandLine, TheTransitionSceneShowsItsBarAndTip) {
  const fs::path shot = dir / "transition.png";
  Run(kToLevelOne, 46, "--screenshot-at 46:'" + shot.string() + "'");
  if (!fs::exists(shot)) GTEST_SKIP() << "no offscreen drawing here";
  EXPECT_GT(fs::file_size(shot), 1000u);
}

// A player of rank 3 with 5000 coins buys the Petrel in the hangar: main menu Hangar, the
// fighter's entry, Buy, the dialog's Buy.
TEST_F(MenuCommandLine, TheHangarSellsAFighterForCoins) {
  ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "data"));
  PrefsKeys::Set(PrefsKeys::exp, 160 + 307);
  PrefsKeys::Set(PrefsKeys::coin, 5000);
  engine::PlayerPrefs::Close();
  engine::PlayerPrefs::DeleteAll();
  const std::string feed =
      "10 touch 0 begin 1142 435\n12 touch 0 end\n"  // main menu: Hangar
      "30 touch 0 begin 126 398\n32 touch 0 end\n"   // the list: Petrel
      "40 touch 0 begin 1130 66\n42 touch 0 end\n"   // Buy
      "60 touch 0 begin 640 261\n62 touch 0 end\n";  // the dialog: Buy
  EXPECT_NE(Run(feed, 90).find("scene 0"), std::string::npos);
  EXPECT_EQ(Stored("planelock1", -1), 0);
  EXPECT_EQ(Stored("startplane", -1), 1);
  EXPECT_EQ(Stored("coin", -1), 1500);
}

}  // namespace
