/*
 * Runs the game executable as a child process and judges it from outside: by exit code, by what it
 * prints on stdout and stderr, and by the files it leaves. The fixture gives each test a fresh
 * temporary folder, and its run helper redirects both streams into files there and reads them back
 * once the child has ended. Where saved preferences matter, the test writes them into that folder
 * first and opens the same store again afterwards, so parent and child meet only on disk. The
 * tests expect 0 for a finished run, 1 for a run that fails and 2 for a rejected option.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/PngFile.h"
#include "engine/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  // The exit status, or -1 when the shell itself did not exit normally. A game killed by a signal
  // may also show as 128 plus the signal, 139 for signal 11, so a crash never equals the 0, 1 or 2
  // that the tests expect.
  int code;
  std::string out;
  std::string err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs this writable string; dir_ is
    // set only after the name is final.
    std::string pattern = (fs::temp_directory_path() / "tidewing-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A missing file reads as an empty string, just like an empty one.
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // The shell parses args as they stand, so callers quote their own paths and may use command
  // substitution. The prefix lands directly before the executable and must end with a space. A
  // second call overwrites both output files, which is why their text is copied into the result.
  Result Run(const std::string& args, const std::string& prefix = "") {
    const fs::path out = dir_ / "out.txt";
    const fs::path err = dir_ / "err.txt";
    const std::string cmd =
        prefix + "'" + TIDEWING_EXE + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  }

  fs::path dir_;
};

TEST_F(CommandLineTest, HeadlessFramesRunAndPrintASummary) {
  const std::string data = (dir_ / "data").string();
  const Result r = Run("--headless --frames 30 --seed 7 --scene 2 --data-dir '" + data + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("30 frames"), std::string::npos) << r.out;
  // 30 frames at 60 a second make 30 / 60 = 0.500 s of game time, however long the run really
  // took.
  EXPECT_NE(r.out.find("0.500 s"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scene 2"), std::string::npos) << r.out;
  // A single newline means the summary is all that went to stdout.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  EXPECT_TRUE(fs::is_directory(data));
  // Deterministic: the same run prints the same line.
  EXPECT_EQ(Run("--headless --frames 30 --seed 7 --scene 2 --data-dir '" + data + "'").out, r.out);
}

TEST_F(CommandLineTest, BadOptionsNameThemselvesAndExitWith2) {
  const std::string data = " --data-dir '" + (dir_ / "data").string() + "'";
  struct Case {
    std::string args;
    // Text that must appear in the error message.
    std::string named;
  };
  // The data folder option is appended to each row, so in the row ending in a bare --frames the
  // next word is another option, which must not be taken as the frame count. The last two rows let
  // the shell build the argument: one holds a real escape byte, the other 100000 sevens.
  const Case cases[] = {
      {"--bogus", "--bogus"},
      {"--headless --frames", "--frames"},
      {"--headless --frames ten", "\"ten\""},
      {"--headless --frames 0", "--frames"},
      {"--headless --seed -3", "--seed"},
      {"--headless --scene 3", "--scene"},
      {"--headless --level 48", "--level"},
      {"--headless --challenge 5:0", "--challenge"},
      {"--headless --challenge 8:3", "--challenge"},
      {"--headless --challenge 8", "--challenge"},
      {"--headless --level 2 --challenge 8:0", "--level and --challenge"},
      {"--headless --screenshot-at 12", "--screenshot-at"},
      {"--headless --screenshot-at x:shot.png", "--screenshot-at"},
      {"--headless --input '" + (dir_ / "missing.feed").string() + "'", "missing.feed"},
      {"--headless --frames 5 --screenshot-at 3:a.png --screenshot-at 6:b.png",
       "--screenshot-at frame 6 is past the last frame (--frames 5)"},
      // Echoed input is escaped and cut.
      {"\"$(printf -- '--\\033[2Jbogus')\"", "unknown option \"--\\x1B[2Jbogus\""},
      {"--headless --frames \"$(head -c 100000 /dev/zero | tr '\\0' 7)\"", "7777... (100000 bytes)\""},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args + data);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The bound holds for the 100000-byte value too, so the message cannot grow with the input.
    EXPECT_LT(r.err.size(), 300u);
    // A raw escape byte would let an argument control the terminal that shows the message.
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
}

// The command line's battle choice goes through the transition scene into the chosen battle:
// a free-for-all match runs its 300 s clock to the end screen.
TEST_F(CommandLineTest, ChallengeAndLevelStartTheirBattle) {
  const std::string data = " --data-dir '" + (dir_ / "data").string() + "'";
  // 300 s of battle are 18000 frames; the other 700, about 11.7 s, leave room for the transition,
  // the loading and the end.
  Result r = Run("--headless --challenge 9:0 --frames 18700" + data);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE((r.out + r.err).find("Battle over: Free for All"), std::string::npos) << r.out << r.err;
  EXPECT_NE(r.out.find("scene 2 \"battle\""), std::string::npos) << r.out;
  // Five seconds are enough here, as only reaching the battle scene is checked, not its end.
  r = Run("--headless --level 5 --frames 300" + data);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("scene 2 \"battle\""), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, HelpAndGoodValuesAreAccepted) {
  const Result help = Run("--help");
  EXPECT_EQ(help.code, 0);
  for (const char* option :
       {"--headless", "--frames", "--seed", "--data-dir", "--input", "--scene", "--screenshot-at"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const fs::path feed = dir_ / "feed.txt";
  // The input file has to exist, and one blank line is the smallest content tried.
  std::ofstream(feed) << "\n";
  const Result r = Run("--headless --frames 2 --input '" + feed.string() + "' --screenshot-at 1:'" +
                       (dir_ / "first.png").string() + "' --data-dir '" + (dir_ / "data").string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(CommandLineTest, WindowWithoutADisplayGivesOneClearMessage) {
  const std::string data = (dir_ / "data").string();
  // Both variables are removed for the child, so the test gives the same result when it is started
  // from a desktop session.
  const Result r = Run("--frames 1 --data-dir '" + data + "'", "env -u DISPLAY -u WAYLAND_DISPLAY ");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// A PNG file starts with a non-text byte followed by the letters PNG, so the comparison skips the
// first byte. A missing or too short file leaves zeros in the buffer and gives false.
bool IsPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  return std::string(magic + 1, 3) == "PNG";
}

TEST_F(CommandLineTest, HeadlessScreenshotsAreAllWrittenOrTheRunFails) {
  const std::string data = " --data-dir '" + (dir_ / "data").string() + "'";
  const fs::path first = dir_ / "first.png", second = dir_ / "second.png";
  // Frame 3 is the last of this run and still a valid choice; only a number above --frames is
  // refused.
  Result r = Run("--headless --frames 3 --screenshot-at 2:'" + first.string() + "' --screenshot-at 3:'" +
                 second.string() + "'" + data);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(IsPng(first));
  EXPECT_TRUE(IsPng(second));

  // A folder that is not there is not made: that screenshot fails the run, the others are written.
  const fs::path lost = dir_ / "no" / "such" / "shot.png", kept = dir_ / "kept.png";
  // The failing screenshot comes first, so the second file proves that the run went on after the
  // failure.
  r = Run("--headless --frames 2 --screenshot-at 1:'" + lost.string() + "' --screenshot-at 2:'" +
          kept.string() + "'" + data);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "no"));
  EXPECT_TRUE(IsPng(kept));
  EXPECT_NE(r.err.find("there is no folder " + (dir_ / "no" / "such").string()), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the screenshot of frame 1 into " + lost.string() + " was not written"),
            std::string::npos)
      << r.err;

  // A path that is a folder cannot be written either.
  r = Run("--headless --frames 1 --screenshot-at 1:'" + dir_.string() + "'" + data);
  EXPECT_EQ(r.code, 1) << r.err;
}

// The first battle (campaign level 0, no "gamefirst" stored) resets tilt control and the
// inverted stick in the store; a later battle leaves them as stored.
TEST_F(CommandLineTest, FirstBattleResetsControlsAndLaterBattlesKeepThem) {
  const fs::path data = dir_ / "data";
  // Both controls are stored as 1 so that a reset to 0 shows. All three keys are written anew for
  // each case, which keeps the second case free of what the first run stored. The store is closed
  // again before the child opens the same folder.
  const auto store = [&](bool first) {
    engine::PlayerPrefs::Open(data);
    engine::PlayerPrefs::SetInt("controltype", 1);
    engine::PlayerPrefs::SetInt("isinverty", 1);
    if (first) {
      engine::PlayerPrefs::DeleteKey("gamefirst");
    } else {
      engine::PlayerPrefs::SetInt("gamefirst", 0);
    }
    engine::PlayerPrefs::Close();
  };
  const auto stored = [&](const char* key) {
    engine::PlayerPrefs::Open(data);
    // The default of -1 tells a missing key apart from a stored 0 or 1.
    const int value = engine::PlayerPrefs::GetInt(key, -1);
    engine::PlayerPrefs::Close();
    return value;
  };
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first battle" : "later battle");
    store(first);
    const Result r = Run("--headless --frames 5 --scene 2 --data-dir '" + data.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(stored("controltype"), first ? 0 : 1);
    EXPECT_EQ(stored("isinverty"), first ? 0 : 1);
  }
}

// On the Worst tier (no bases) a ground start shows the fighter on the island's runway: grey
// tarmac below and beside it, not sea.
TEST_F(CommandLineTest, WorstTierGroundStartStandsOnTheRunway) {
  const fs::path png = dir_ / "runway.png";
  const Result r = Run("--headless --quality 0 --scene 2 --frames 40 --screenshot-at 30:'" + png.string() +
                       "' --data-dir '" + (dir_ / "data").string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::optional<engine::Image> image = engine::PngFile::Read(png);
  ASSERT_TRUE(image.has_value());
  const int w = image->width(), h = image->height();
  // Three points around the fighter, tied to the picture's size: at 1280 by 720 they would be
  // (640, 680), (320, 600) and (960, 690).
  for (const auto& [x, y] :
       {std::pair{w / 2, h - 40}, std::pair{w / 4, h - 120}, std::pair{3 * w / 4, h - 30}}) {
    const engine::Color32 c = image->at(x, y);
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(c.r) + " " +
                 std::to_string(c.g) + " " + std::to_string(c.b));
    // A colour such as (110, 112, 118) passes with differences of 8 and 6, while (40, 90, 140)
    // fails with 100 and 50.
    EXPECT_LT(std::abs(c.r - c.b), 24);  // grey, not the blue sea
    EXPECT_LT(std::abs(c.g - c.b), 24);
    EXPECT_LT(c.b, 150);
  }
}

}  // namespace

// A window on SDL's offscreen driver: the menu sets no frame-rate target and the swap
// waits for nothing there, so the loop keeps the default pace of 60 frames a second.
TEST_F(CommandLineTest, FpsPrintsTheStartUpTimeAndTheWindowKeepsItsPace) {
  const std::string data = (dir_ / "data").string();
  const Result r = Run("--fps --frames 80 --data-dir '" + data + "'", "SDL_VIDEODRIVER=offscreen ");
  // Only a failure that speaks of OpenGL or the window skips the test; other failures reach the
  // assertion below.
  if (r.code == 1 &&
      (r.err.find("OpenGL") != std::string::npos || r.err.find("window") != std::string::npos)) {
    GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << r.err;
  }
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  // Searching backwards from position 0 can match only at the start of the line.
  EXPECT_EQ(first.rfind("tidewing: first frame after ", 0), 0u) << r.out;
  float fps = 0.0f;
  // This has to stop the test on failure, because an unread fps of 0 would pass the upper bound
  // below.
  ASSERT_EQ(std::sscanf(second.c_str(), "tidewing: %f fps, ", &fps), 1) << r.out;
  EXPECT_NE(second.find(" ms CPU a frame"), std::string::npos) << r.out;
  // The half frame allows for timing error. There is no lower bound, so a slow machine does not
  // fail here.
  EXPECT_LE(fps, 60.5f) << r.out;
  EXPECT_NE(Run("--help").out.find("--fps"), std::string::npos);
}
