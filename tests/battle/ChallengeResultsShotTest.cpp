/*
 * Renders each challenge's result screen to a PNG file through an offscreen display. For modes 6
 * to 9 it starts a battle, attaches the display, plays two seconds, opens the matching screen,
 * lets it run three seconds and writes the pixels. One display serves all four battles, while the
 * engine is started and shut down for each.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChallengeFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "scenes/UISprites.h"

namespace {

namespace fs = std::filesystem;
using namespace challengetest;

// The four challenge result screens drawn offscreen after a few seconds of each mode. The
// pictures go to $TIDEWING_SCREENSHOTS when set, else to a temporary folder.
TEST(ChallengeResultsShot, EachMode) {
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir = wanted
                           ? fs::path(wanted)
                           : fs::temp_directory_path() / ("tidewing-results-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  UISprites::Paint(engine::SpriteAtlas::Default());
  const struct {
    int id;
    const char* file;
  } modes[] = {{6, "result_sur.png"}, {7, "result_tdm.png"}, {8, "result_dtb.png"}, {9, "result_ffa.png"}};
  for (const auto& m : modes) {
    StartBattle(m.id, 0);
    // Attached after StartBattle has initialised the engine and detached before EndBattle shuts it
    // down, so no battle is torn down with the display still attached.
    engine::RenderSystem::SetTarget(&display);
    UntilPlaying();
    Frames(60 * 2);
    GameUIController* ui = GameUIController::instance;
    if (m.id == 6) ui->enable_result_sur();
    if (m.id == 7) ui->enable_result_tdm();
    if (m.id == 8) ui->enable_result_dtb();
    if (m.id == 9) ui->enable_result_ffa();
    Frames(60 * 3);
    ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / m.file));
    EXPECT_TRUE(ui->isresult);
    engine::RenderSystem::SetTarget(nullptr);
    EndBattle();
  }
  // A folder named by the environment is kept; the temporary one goes with its pictures.
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
