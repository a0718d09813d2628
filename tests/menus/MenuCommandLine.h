#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "engine/store/PlayerPrefs.h"

// The start-up screen's wait ends with the app-open ad (loaded in about a second); its close
// button stands at the top right of a 1280 x 720 screen. Feeds that pass it go on from frame 100.
#define PASS_START_UP "90 touch 0 begin 1182 630\n92 touch 0 end\n"

namespace menutest {

namespace fs = std::filesystem;

// A temporary data folder and a feed for the game as a player starts it.
class MenuCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tidewing-menu-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // A returning player: the start-up screen asks no birth year.
    Seed({{"select_age", 1}});
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game headless on the feed; returns its summary line (its log in `output`).
  std::string Run(const std::string& feed, int frames, const std::string& extra = "") {
    std::ofstream(dir / "feed.txt") << feed;
    const fs::path out = dir / "out.txt";
    const std::string cmd = std::string("'") + TIDEWING_EXE + "' --headless --frames " +
                            std::to_string(frames) + " --input '" + (dir / "feed.txt").string() +
                            "' --data-dir '" + (dir / "data").string() + "' " + extra + " >'" + out.string() +
                            "' 2>'" + (dir / "log.txt").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    std::ifstream log(dir / "log.txt");
    output.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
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

  // Stores values in the run's settings store before the run.
  void Seed(std::initializer_list<std::pair<const char*, int>> values) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "data"));
    for (const auto& [key, value] : values) engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
  }

  fs::path dir;
  std::string output;
};

}  // namespace menutest
