#include "tests/menus/MenuCommandLine.h"

namespace {

using menutest::MenuCommandLine;
namespace fs = std::filesystem;

// Taps at pixel positions of a 1280 x 720 screen (1.5 pixels per UI unit, y from the bottom).
constexpr const char* kToLevelOne = PASS_START_UP
    "110 touch 0 begin 1142 216\n112 touch 0 end\n"  // main menu: Campaign
    "120 touch 0 begin 263 315\n122 touch 0 end\n"   // campaign map: Island 1
    "130 touch 0 begin 385 345\n132 touch 0 end\n"   // island page: level 1-1
    "140 touch 0 begin 610 75\n142 touch 0 end\n";   // level start: Start

// A fresh player: the menu tutorial lifts these same buttons one by one and ends with the start.
TEST_F(MenuCommandLine, TheMenuStartsLevelOneForItsEnergy) {
  EXPECT_NE(Run(kToLevelOne, 170).find("scene 2 \"battle\""), std::string::npos);
  EXPECT_EQ(Stored("energy", -1), 26);
  EXPECT_EQ(Stored("menufirst", -1), 0);
}

TEST_F(MenuCommandLine, EscapeOffersToQuitAndQuitEndsTheGame) {
  Seed({{"menufirst", 0}});  // a player past the menu tutorial
  const std::string feed = PASS_START_UP
      "110 key Escape down\n111 key Escape up\n"
      "120 touch 0 begin 490 300\n122 touch 0 end\n";  // the quit pop-up: Quit
  const std::string line = Run(feed, 300);
  EXPECT_NE(line.find("scene 0"), std::string::npos);
  EXPECT_EQ(line.find("300 frames"), std::string::npos);  // it stopped early
}

// In level 1-2 the HUD's settings button opens the settings; inverted pitch is switched on and
// stored, and the pop-up closes back to the battle.
TEST_F(MenuCommandLine, TheBattlesSettingsStoreTheInvertedPitch) {
  const std::string feed =
      "400 touch 0 begin 117 681\n402 touch 0 end\n"   // the HUD's settings button
      "420 touch 0 begin 850 330\n422 touch 0 end\n"   // invert pitch
      "440 touch 0 begin 955 592\n442 touch 0 end\n";  // close
  EXPECT_NE(Run(feed, 460, "--level 1").find("scene 2 \"battle\""), std::string::npos);
  EXPECT_EQ(Stored("isinverty", -1), 1);
}

TEST_F(MenuCommandLine, TheTransitionSceneShowsItsBarAndTip) {
  const fs::path shot = dir / "transition.png";
  Run(kToLevelOne, 146, "--screenshot-at 146:'" + shot.string() + "'");
  if (!fs::exists(shot)) GTEST_SKIP() << "no offscreen drawing here";
  EXPECT_GT(fs::file_size(shot), 1000u);
}

// A player of rank 3 with 5000 coins buys the Petrel in the hangar: main menu Hangar, the
// fighter's entry, Buy, the dialog's Buy.
TEST_F(MenuCommandLine, TheHangarSellsAFighterForCoins) {
  Seed({{"exp", 160 + 307}, {"coin", 5000}, {"menufirst", 0}});  // rank 3, past the tutorial
  const std::string feed = PASS_START_UP
      "185 touch 0 begin 1142 435\n187 touch 0 end\n"  // main menu (after its intro): Hangar
      "205 touch 0 begin 126 398\n207 touch 0 end\n"   // the list: Petrel
      "215 touch 0 begin 1130 66\n217 touch 0 end\n"   // Buy
      "235 touch 0 begin 640 261\n237 touch 0 end\n";  // the dialog: Buy
  EXPECT_NE(Run(feed, 265).find("scene 0"), std::string::npos);
  EXPECT_EQ(Stored("planelock1", -1), 0);
  EXPECT_EQ(Stored("startplane", -1), 1);
  EXPECT_EQ(Stored("coin", -1), 1500);
}

}  // namespace
