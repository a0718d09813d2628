/*
 * Renders menu scenes to an offscreen display at two screen sizes and saves each picture as a PNG.
 * SetUp picks the folder and paints the UI sprites. A test hands EachSize a callback, which
 * receives a function that runs some frames and writes the picture under a given name. The screen
 * size and render target are statics shared with other tests, so TearDown puts them back.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/GlobalInf.h"
#include "scenes/UISprites.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {

namespace fs = std::filesystem;

// Menu screens drawn offscreen at a 16:9 and a 4:3 screen. The pictures go to
// $TIDEWING_SCREENSHOTS when set, else to a temporary folder that is removed again.
class ScreenPictures : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
    keep = wanted != nullptr;
    dir =
        keep ? fs::path(wanted) : fs::temp_directory_path() / ("tidewing-menu-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    if (!engine::SpriteAtlas::Default().Has("JS_anNiu")) UISprites::Paint(engine::SpriteAtlas::Default());
  }
  void TearDown() override {
    engine::RenderSystem::SetTarget(nullptr);
    MenuTest::TearDown();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    GlobalInf::InitScreen();
    if (!keep) fs::remove_all(dir);
  }
  // Runs the scenes at each screen size: setup reaches the screen, shots names the pictures.
  void EachSize(const std::function<void(const std::function<void(const std::string&)>&)>& run) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
      engine::LogCapture log;
      engine::SdlDisplay display;
      engine::DisplayOptions options;
      options.offscreen = true;
      options.width = w;
      options.height = h;
      // The skip returns from EachSize alone, so the remaining sizes are not tried but the calling
      // test's own code goes on after the call.
      if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
      engine::Screen::width = w;
      engine::Screen::height = h;
      GlobalInf::InitScreen();
      engine::RenderSystem::SetTarget(&display);
      const std::string size = std::to_string(w) + "x" + std::to_string(h);
      run([&](const std::string& name) {
        Frames(15);
        const fs::path file = dir / (name + "_" + size + ".png");
        // A failed write leaves just this lambda; the scene carries on to its next picture.
        ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), file));
        EXPECT_GT(fs::file_size(file), 1000u);
      });
      // The display is destroyed at the end of this loop turn, so the target must stop pointing at
      // it first.
      engine::RenderSystem::SetTarget(nullptr);
    }
  }

  fs::path dir;
  bool keep = false;
};

}  // namespace menutest
