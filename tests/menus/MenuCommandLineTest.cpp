#include "tests/menus/MenuCommandLine.h"

namespace {

using menutest::MenuCommandLine;
namespace fs = std::filesystem;

// Taps at pixel positions of a 1280 x 720 screen (1.5 pixels per UI unit, y from the bottom).
constexpr const char* kToLevelOne =
    "10 touch 0 begin 640 420\n12 touch 0 end\n"  // main menu: Campaign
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

}  // namespace
