/*
 * Tests the text format that feeds recorded input to the engine, first line by line and then as
 * whole files. A line gives a frame number, a device and its values, and parsing yields an event,
 * nothing for a blank or comment line, or an error text. The file tests write scripts into a
 * temporary directory, load them and step Input through frames to see the events arrive. Input is
 * global, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(InputScriptLine, GoodLines) {
  using Kind = InputEvent::Kind;
  struct Case {
    const char* text;
    int frame;
    Kind kind;
  };
  // The second line also covers leading blanks, tabs and a trailing comment. A touch may end
  // without a position, while the cancel line shows that one can be given.
  const Case cases[] = {
      {"120 key W down", 120, Kind::Key},
      {"  7\tkey escape up   # the back key", 7, Kind::Key},
      {"130 touch 0 begin 640 360", 130, Kind::Touch},
      {"140 touch 1 move 700.5 380", 140, Kind::Touch},
      {"150 touch 1 end", 150, Kind::Touch},
      {"151 touch 2 cancel 3 4", 151, Kind::Touch},
      {"0 tilt 0.2 -0.1 0", 0, Kind::Acceleration},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto line = InputScript::ParseLine(c.text, error);
    ASSERT_TRUE(line.has_value()) << c.text << ": " << error;
    EXPECT_EQ(line->frame, c.frame) << c.text;
    EXPECT_EQ(line->event.kind, c.kind) << c.text;
  }

  std::string error;
  const auto key = InputScript::ParseLine("7 key escape up", error);
  EXPECT_EQ(key->event.key, KeyCode::Escape);
  EXPECT_FALSE(key->event.down);
  const auto move = InputScript::ParseLine("140 touch 1 move 700.5 380", error);
  EXPECT_EQ(move->event.id, 1);
  EXPECT_EQ(move->event.phase, TouchPhase::Moved);
  EXPECT_EQ(move->event.position, Vector2(700.5f, 380));
  const auto end = InputScript::ParseLine("150 touch 1 end", error);
  EXPECT_EQ(end->event.phase, TouchPhase::Ended);
  // With no coordinates on the line, the event says so through hasPosition instead of passing off
  // a default position as real.
  EXPECT_FALSE(end->event.hasPosition);
  const auto tilt = InputScript::ParseLine("0 tilt 0.2 -0.1 0", error);
  EXPECT_EQ(tilt->event.acceleration, Vector3(0.2f, -0.1f, 0));
}

TEST(InputScriptLine, BlankAndCommentLinesAreSkipped) {
  for (const char* text : {"", "   ", "# a comment", "\t# another\r"}) {
    // An empty result means either a skipped line or a bad one, and only the error text tells them
    // apart. It therefore has to be cleared here, even when it held an older message.
    std::string error = "stale";
    EXPECT_FALSE(InputScript::ParseLine(text, error).has_value()) << text;
    EXPECT_EQ(error, "") << text;
  }
}

TEST(InputScriptLine, BadLinesSayWhy) {
  // The cases cover a missing, negative or malformed frame number, missing or surplus words,
  // unknown names, and values that are no finite number. Each must leave a reason in error.
  const char* cases[] = {
      "key W down",
      "-1 key W down",
      "12x key W down",
      "10",
      "10 key Wx down",
      "10 key W pressed",
      "10 key W down now",
      "10 touch 0 begin 1",
      "10 touch -1 begin 1 2",
      "10 touch 0 move 1 y",
      "10 touch 0 end 1",
      "10 touch 0 wiggle 1 2",
      "10 tilt 1 2",
      "10 tilt 1 2 nan",
      "10 jump",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::ParseLine(text, error).has_value()) << text;
    EXPECT_NE(error, "") << text;
  }
}

class InputScriptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the directory, so tests that run at the same time in
    // separate processes don't share files.
    dir_ = fs::temp_directory_path() /
           ("tidewing-input-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    fs::remove_all(dir_);
  }
  fs::path Write(const char* name, const char* text) {
    const fs::path path = dir_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned.
    std::ofstream(path) << text;
    return path;
  }

  fs::path dir_;
};

TEST_F(InputScriptFile, LinesApplyWhenTheirFrameComes) {
  // The lines are out of order on purpose, with a frame 3 line first. Events must follow their
  // frame numbers, not their place in the file.
  const fs::path path = Write("feed.txt",
                              "# take-off\n"
                              "3 key W up\n"
                              "1 key W down\n"
                              "2 touch 0 begin 640 360\n"
                              "3 touch 0 move 700 380\n"
                              "\n"
                              "3 tilt 0.2 -0.1 0\n");
  ASSERT_TRUE(Input::LoadScript(path));
  Input::BeginFrame(0, 0.0f);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  Input::BeginFrame(1, 0.0f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  Input::BeginFrame(2, 0.0f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vector2(640, 360));
  Input::BeginFrame(3, 0.0f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  // The touch went from (640, 360) to (700, 380), a change of (60, 20). All three lines for frame
  // 3 act in that one frame.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(60, 20));
  EXPECT_EQ(Input::acceleration(), Vector3(0.2f, -0.1f, 0));
}

TEST_F(InputScriptFile, SkippedFramesCatchUp) {
  ASSERT_TRUE(Input::LoadScript(Write("feed.txt", "5 key Space down\n")));
  // Frame 5 is never begun. Its event is applied at the first later frame and still shows up as a
  // fresh key press.
  Input::BeginFrame(9, 0.0f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputScriptFile, BadLineIsNamedAndChangesNothing) {
  ASSERT_TRUE(Input::LoadScript(Write("good.txt", "1 key J down\n")));
  const fs::path bad = Write("bad.txt", "1 key W down\n# fine\n2 key W sideways\n");
  LogCapture log;
  EXPECT_FALSE(Input::LoadScript(bad));
  // Comment lines count too, so the bad line is number 3 in the file although it holds only the
  // second event.
  EXPECT_TRUE(log.Contains(bad.string() + " line 3")) << log.text();
  EXPECT_TRUE(log.Contains("2 key W sideways")) << log.text();

  Input::BeginFrame(1, 0.0f);
  EXPECT_TRUE(Input::GetKey(KeyCode::J));  // the earlier script still runs
  // Loading is all or nothing: the valid first line of the bad file has no effect either, and the
  // script loaded before it stays in place.
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(InputScriptFile, MissingFileIsNamed) {
  const fs::path missing = dir_ / "none.txt";
  LogCapture log;
  EXPECT_FALSE(Input::LoadScript(missing));
  EXPECT_TRUE(log.Contains(missing.string())) << log.text();
}

}  // namespace
}  // namespace engine
