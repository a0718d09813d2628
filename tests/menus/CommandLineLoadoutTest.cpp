#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "menus/MainUI.h"

// A battle started from the command line flies the stored fighter's loadout, as one started
// from the main menu does: guns and missiles loaded, not an empty fighter.
TEST(CommandLineLoadout, BattlesStartedWithoutTheMenuFlyTheStoredLoadout) {
  engine::PlayerPrefs::DeleteAll();
  DataAssets::SetFolder(std::filesystem::path(TIDEWING_EXE).parent_path() / "assets");
  engine::Engine::Init(1);
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  MainUI::PlaceStoredLoadout();
  const PlayerAtt& att = GlobalInf::CurPlayerAtt;
  EXPECT_GT(att.curheal.maxhp, 0);
  EXPECT_GT(att.curweapon.machgun_max, 0);
  EXPECT_GT(att.curweapon.missile_max, 0);
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
}
