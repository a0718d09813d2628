/*
 * Renders the demo offscreen, reads back the PNG files it wrote and judges them by sampling
 * pixels, sizes and log text. The fixture gives each test its own directory and skips it where no
 * OpenGL context can be opened. Screenshot requests travel through the static
 * LaunchOptions::screenshots, so a test fills that list before RunRenderDemo and clears it
 * afterwards; otherwise the entries would carry over into the next run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderFrame.h"
#include "scenes/RenderDemo.h"

namespace {

using namespace engine;

class RenderDemoOffscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart; removing the directory first drops
    // leftovers if an id comes round again.
    dir_ = std::filesystem::temp_directory_path() /
           ("tidewing-demo-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    LogCapture log;
    SdlDisplay probe;
    DisplayOptions options;
    options.offscreen = true;
    options.width = options.height = 64;
    // Skipping in SetUp keeps the test body from running, while TearDown still removes the
    // directory.
    if (!probe.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

// Sums the absolute differences of red, green and blue and ignores alpha: (10, 20, 30) against
// (13, 18, 30) gives 3 + 2 + 0 = 5.
int Distance(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(RenderDemoOffscreen, DemoShowsSkyAboveTheHorizonAndTheLabel) {
  RenderDemoOptions options;
  options.headless = true;
  options.frames = 3;
  // Each entry pairs a frame number with a path. Frame 3 is the last of the three frames asked
  // for.
  LaunchOptions::screenshots = {{3, (dir_ / "demo.png").string()}};
  const int code = RunRenderDemo(options);
  // Cleared before the assertion, because a failing ASSERT leaves the test at once.
  LaunchOptions::screenshots.clear();
  ASSERT_EQ(code, 0);
  const auto image = PngFile::Read(dir_ / "demo.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 1280);
  ASSERT_EQ(image->height(), 720);

  // The top of the picture is sky: between the horizon's colour and the zenith's.
  const RenderEnvironment sky;
  const Color32 top(sky.skyTop), horizon(sky.skyHorizon);
  for (int x : {40, 640, 1240}) {
    const Color32 p = image->at(x, 6);
    SCOPED_TRACE(std::to_string(x));
    // Either sky colour may have the larger channel value, hence min and max. The margin of 3
    // allows for small rounding differences.
    EXPECT_GE(p.r + 3, std::min(top.r, horizon.r));
    EXPECT_LE(p.r, std::max(top.r, horizon.r) + 3);
    EXPECT_GE(p.b + 3, std::min(top.b, horizon.b));
    EXPECT_GT(p.b, p.r);
  }
  // The bottom corner is sea, not sky.
  EXPECT_GT(Distance(image->at(20, 700), image->at(20, 6)), 60);

  // The label's colour shows where the label is: around (0, 190) units, 1.5 pixels a unit.
  const int cx = 640, cy = 360 - static_cast<int>(RenderDemo::kLabelAnchor.y * 1.5f);
  // With the anchor at 190, cy is 360 - 285 = 75, so the box covers rows 45 to 105 and columns 520
  // to 760.
  int labelPixels = 0;
  for (int y = cy - 30; y <= cy + 30; ++y) {
    for (int x = cx - 120; x <= cx + 120; ++x)
      labelPixels += Distance(image->at(x, y), RenderDemo::kLabelColor) < 40;
  }
  EXPECT_GT(labelPixels, 300);
  // This corner lies left of the label box. A match here would mean the sky itself passes for the
  // label colour, making the count above worthless.
  int elsewhere = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) elsewhere += Distance(image->at(x, y), RenderDemo::kLabelColor) < 40;
  }
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(RenderDemoOffscreen, UnwritableScreenshotFailsTheRunAndTheOthersAreWritten) {
  // A directory already stands at the first screenshot's path, so no file can be written there.
  std::filesystem::create_directories(dir_ / "taken");
  RenderDemoOptions options;
  options.headless = true;
  options.frames = 2;
  options.width = 320;
  options.height = 180;
  // The failing frame comes first, so the second file shows that the run carried on after the
  // failure.
  LaunchOptions::screenshots = {{1, (dir_ / "taken").string()}, {2, (dir_ / "small.png").string()}};
  LogCapture log;
  EXPECT_EQ(RunRenderDemo(options), 1);
  LaunchOptions::screenshots.clear();
  EXPECT_TRUE(log.Contains("cannot write " + (dir_ / "taken").string()));
  EXPECT_TRUE(
      log.Contains("the screenshot of frame 1 into " + (dir_ / "taken").string() + " was not written"));
  const auto small = PngFile::Read(dir_ / "small.png");
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->width(), 320);
}

}  // namespace
