/*
 * Stages a battle with units of both sides, renders it offscreen and saves the last frame as a
 * PNG, checking the size of both unit pools on the way. The level data is written before the
 * battle starts, and the display becomes the render target only after that. The units are then
 * shifted to follow the player, and a few more frames run before the pixels are read.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "scenes/UISprites.h"
#include "tests/combat/ai/BattleFixture.h"

namespace forcestest {
namespace {

namespace fs = std::filesystem;

class UnitsPictureTest : public BattleTest {};

// Enemy and friendly fighters, a warship, a carrier and sea buildings of both sides ahead of the
// player, drawn offscreen. The picture goes to $TIDEWING_SCREENSHOTS when set, else to a
// temporary folder.
TEST_F(UnitsPictureTest, BothSidesInView) {
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  // The skip comes before either folder is created, so it leaves nothing to remove.
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir = wanted ? fs::path(wanted)
                              : fs::temp_directory_path() / ("tidewing-units-" + std::to_string(::getpid()));
  // The process id in the name keeps simultaneous runs apart.
  const fs::path data = fs::temp_directory_path() / ("tidewing-units-data-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  UISprites::Paint(engine::SpriteAtlas::Default());
  const Attribute plane = Att(120, 10, 100, 5000, 10), surface = Att(0, 10, 100, 20000, 20);
  // The enemy groups hold 2+1+1+1+1 = 6 units and the friendly ones 1+1+1+1 = 4, which the pool
  // sizes below must match.
  WriteSeaLevel(data,
                {{true, 0, 0, plane, {{{-45, 262, -2330}, {0, 170, 0}}, {{70, 275, -2280}, {0, 200, 0}}}},
                 {true, 0, 1, plane, {{{10, 300, -2200}, {10, 180, 0}}}},
                 {false, 0, 0, plane, {{{-70, 240, -2420}, {0, 10, 0}}}},
                 {false, 0, 1, plane, {{{45, 245, -2430}, {0, -5, 0}}}},
                 {true, 1, 1, surface, {{{-260, 0, -1750}, {0, 70, 0}}}},
                 {true, 1, 2, surface, {{{380, 0, -1350}, {0, 200, 0}}}},
                 {true, 2, 8, surface, {{{80, 0, -1900}, {0, 0, 0}}}},
                 {false, 2, 7, surface, {{{-40, 0, -2150}, {0, 30, 0}}}},
                 {false, 1, 0, surface, {{{200, 0, -2050}, {0, 100, 0}}}}},
                {{0, 250, -2500}, {0, 0, 0}});
  Start("300", 3);
  engine::RenderSystem::SetTarget(&display);
  // Once they are in play, the units keep where they stood from the player's start.
  ASSERT_TRUE(RunUntilActive(6));
  // How far the player has flown from the start position. If it is now at z -2300, moved is 200
  // and a unit at -2330 goes to -2130, again 170 ahead.
  const engine::Vector3 moved =
      plane_smothfollow::instance->m_Transform->position() - engine::Vector3(0, 250, -2500);
  for (const auto& u : AIPool::instance->AIList)
    u->transform()->SetPosition(u->transform()->position() + moved);
  for (const auto& u : FriendPool::instance->friendlist)
    u->transform()->SetPosition(u->transform()->position() + moved);
  Run(3);
  ASSERT_NE(AIPool::instance, nullptr);
  EXPECT_EQ(AIPool::instance->AIList.size(), 6u);
  EXPECT_EQ(FriendPool::instance->friendlist.size(), 4u);
  const fs::path file = dir / "units_both_sides.png";
  ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), file));
  std::printf("picture: %s\n", file.string().c_str());
  // The display is a local of this test, so the render system must drop its pointer before the
  // test returns.
  engine::RenderSystem::SetTarget(nullptr);
  engine::Engine::Shutdown();
  fs::remove_all(data);
  // A folder named by the caller keeps its picture; the temporary one goes.
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
}  // namespace forcestest
