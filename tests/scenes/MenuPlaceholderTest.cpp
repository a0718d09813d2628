/*
 * Launches the built game as a child process on a scripted input feed and checks which scene its
 * first output line names. Each case writes its feed into a shared temporary directory, runs the
 * executable through the shell and searches the captured line for the expected text.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game headless on a feed and returns its summary line.
std::string RunWithFeed(const fs::path& dir, const std::string& feed) {
  const fs::path feedFile = dir / "feed.txt";
  // The unnamed stream is destroyed at the end of this statement, so the feed is flushed and
  // closed before the game opens it.
  std::ofstream(feedFile) << feed;
  const fs::path out = dir / "out.txt";
  const std::string cmd = std::string("'") + TIDEWING_EXE + "' --headless --frames 40 --input '" +
                          feedFile.string() + "' --data-dir '" + (dir / "data").string() + "' >'" +
                          out.string() + "' 2>/dev/null";
  // A failed run is recorded without stopping, since ASSERT macros cannot be used in a function
  // that returns a value.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(out);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(MenuPlaceholder, TheButtonOrReturnStartsABattle) {
  // mkdtemp replaces the X characters in place, so the string must be writable and dir is taken
  // from it afterwards.
  std::string pattern = (fs::temp_directory_path() / "tidewing-menu-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  // The button sits 60 UI units below the centre: 90 pixels at 720 pixels high.
  const struct {
    const char* name;
    // Feed y counts up from the bottom: 360 - 90 = 270 hits the button.
    const char* feed;
    const char* scene;
  } cases[] = {
      {"nothing pressed", "", "scene 0"},
      {"tap on the button", "5 touch 0 begin 640 270\n7 touch 0 end\n", "scene 2"},
      {"tap beside it", "5 touch 0 begin 100 270\n7 touch 0 end\n", "scene 0"},
      {"return key", "5 key Return down\n7 key Return up\n", "scene 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(RunWithFeed(dir, c.feed).find(c.scene), std::string::npos);
  }
  fs::remove_all(dir);
}

}  // namespace
