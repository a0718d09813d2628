#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/BattleHUD.h"
#include "battle/UIController.h"
#include "battle/UIweaponCDcon.h"
#include "battle/minimapcontroller.h"
#include "combat/QualityTier.h"
#include "combat/SceneController.h"
#include "combat/ai/AIPool.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIRoot.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"
#include "tests/combat/FlightFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kFrame);
}

// Frames until the battle has loaded (at most 10 s), then `more`.
void UntilLoaded(int more) {
  Frames(1);  // the scene stands
  for (int i = 0; i < 600 && !GlobalInf::loading_over; ++i) Frames(1);
  Frames(more);
}

// Campaign level `level` (0-based) with the shipped data and a full loadout, as a player starts it,
// on a screen of width x height pixels.
void StartBattle(int level, uint32_t seed, int width = 1280, int height = 720,
                 TASKMODE mode = TASKMODE::level) {
  engine::PlayerPrefs::DeleteAll();
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  flighttest::ResetFlightSettings();
  engine::Screen::width = width;
  engine::Screen::height = height;
  GlobalInf::gamemode = mode;
  GlobalInf::chanllengeid = 7;
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  SetQualityTier("200");
  GlobalInf::CurrentLevel = level;
  GlobalInf::CurPlayerAtt.planeindex = 8;
  GlobalInf::CurPlayerAtt.curheal = {2000, 20};
  player_weapon& w = GlobalInf::CurPlayerAtt.curweapon;
  w.machgun = 30;
  w.machgun_pen = 20;
  w.machgun_max = 300;
  w.machgun_fill_time = 15;
  w.missile = 500;
  w.missile_max = 4;
  w.missile_fill_time = 20;
  w.missile_duo = 300;
  w.missile_duo_max = 3;
  w.missile_duo_fill_time = 30;
  w.youdaodan = 2;
  engine::Engine::Init(seed);
  RegisterGameScenes();
  engine::SceneManager::LoadScene(2);
}

void EndBattle() {
  engine::Engine::Shutdown();
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::chanllengeid = 8;
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  GlobalInf::CurPlayerAtt = PlayerAtt{};
  GlobalInf::CurrentLevel = 0;
}

// A finger on a HUD button for a frame, then off.
void Tap(const char* path) {
  GameObject* button = GameObject::Find(path);
  ASSERT_NE(button, nullptr) << path;
  const Vector3 p = button->transform()->position();
  const engine::Vector2 at = engine::UIRoot::UIToScreen({p.x, p.y});
  engine::Input::PushTouch(5, engine::TouchPhase::Began, at);
  Frames(2);
  engine::Input::PushTouch(5, engine::TouchPhase::Ended, at);
  Frames(2);
}

// The salvo button in the battle scene flies the loadout's missiles, then none until they reload.
TEST(HUDBattle, SalvoLaunchesTheLoadoutsCountFromTheButton) {
  StartBattle(4, 1);
  UntilLoaded(30);
  plane_smothfollow* fighter = plane_smothfollow::instance;
  UIController* hud = UIController::instance;
  ASSERT_NE(fighter, nullptr);
  ASSERT_NE(hud, nullptr);
  UIweaponCDcon* ammo = hud->weaponUIcon;
  ASSERT_EQ(ammo->cur_missile, 3);
  EXPECT_EQ(ammo->missilelabel->text, "3");
  EXPECT_EQ(minimapcontroller::instance->playerTra.get(), fighter->plane_body.get());

  // Without locks each press flies one missile, as many as the loadout holds.
  missilepool* pool = missilepool::instance;
  const size_t before = pool->enablelist.size();
  for (int press = 1; press <= 3; ++press) {
    Tap("HUD Root/controls/missilebtn");
    EXPECT_EQ(pool->enablelist.size(), before + static_cast<size_t>(press));
    EXPECT_EQ(ammo->cur_missile, 3 - press);
  }
  EXPECT_EQ(ammo->missilelabel->text, "0");
  EXPECT_FLOAT_EQ(ammo->missileFillSprite->fillAmount, 0.0f);
  // Empty: the button fires nothing.
  Tap("HUD Root/controls/missilebtn");
  EXPECT_EQ(pool->enablelist.size(), before + 3);
  EXPECT_FALSE(fighter->guidedmissileFlag);
  // A second after the release one comes back every 10 s.
  Frames(60 + 600 + 2);
  EXPECT_EQ(ammo->cur_missile, 1);
  EndBattle();
}

// The gun button and the single-missile button spend rounds from the counters.
TEST(HUDBattle, GunAndMissileButtonsSpendTheirRounds) {
  StartBattle(4, 2);
  UntilLoaded(30);
  UIController* hud = UIController::instance;
  ASSERT_NE(hud, nullptr);
  UIweaponCDcon* ammo = hud->weaponUIcon;
  Tap("HUD Root/controls/singlemissilebtn");
  EXPECT_EQ(ammo->cur_singlemissile, 3);
  GameObject* gun = GameObject::Find("HUD Root/controls/machinegunbtn");
  const Vector3 p = gun->transform()->position();
  const engine::Vector2 at = engine::UIRoot::UIToScreen({p.x, p.y});
  engine::Input::PushTouch(6, engine::TouchPhase::Began, at);
  Frames(30);
  EXPECT_LT(ammo->cur_gun, 300);
  EXPECT_GT(ammo->cur_gun, 270);
  engine::Input::PushTouch(6, engine::TouchPhase::Ended, at);
  Frames(1);
  EXPECT_FALSE(plane_smothfollow::instance->machinegunFlag);
  EndBattle();
}

// Brings up to four of the level's enemy units in front of the fighter, nearer than the gun's
// range, where their markers, the aim lock and the missile locks pick them up.
void BringUnitsAhead() {
  plane_smothfollow* fighter = plane_smothfollow::instance;
  AIPool* pool = AIPool::instance;
  if (!fighter || !pool) return;
  const engine::Transform* body = fighter->plane_body;
  const Vector3 offsets[] = {{-40, 30, 500}, {160, -20, 650}, {-260, 50, 900}, {380, 100, 1200}};
  size_t shown = 0;
  for (const auto& unit : pool->AIList) {
    if (!unit || unit->isdie || unit->ai_type != AI_TYPE::aiplane || shown >= std::size(offsets)) continue;
    unit->transform()->SetPosition(body->TransformPoint(offsets[shown++]));
    unit->transform()->SetRotation(body->rotation());
  }
}

// The battle HUD drawn offscreen at a desktop's 1280 x 720 and a phone's 2400 x 1080, in both
// sky variants, with enemy units ahead. The pictures go to $TIDEWING_SCREENSHOTS when set, else to a
// temporary folder.
TEST(HUDBattle, ScreenshotsAtDesktopAndPhoneSizes) {
  engine::LogCapture log;
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  const fs::path dir =
      wanted ? fs::path(wanted) : fs::temp_directory_path() / ("tidewing-hud-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  if (!engine::SpriteAtlas::Default().Has("hud_aim")) UISprites::Paint(engine::SpriteAtlas::Default());
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    engine::SdlDisplay display;
    engine::DisplayOptions options;
    options.offscreen = true;
    options.width = w;
    options.height = h;
    if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
    bool taken[2] = {false, false};  // clear, grey
    for (uint32_t seed = 1; seed < 40 && !(taken[0] && taken[1]); ++seed) {
      // The phone plays a challenge, where fighters show their call signs.
      StartBattle(4, seed, w, h, w > 2000 ? TASKMODE::chanllenge : TASKMODE::level);
      engine::RenderSystem::SetTarget(&display);
      UntilLoaded(40);
      const bool blue = SceneController::instance && SceneController::instance->isblue;
      if (!taken[blue ? 0 : 1]) {
        UIController* hud = UIController::instance;
        ASSERT_NE(hud, nullptr);
        BringUnitsAhead();
        // A hit, a message and a running clock, as a battle shows them.
        hud->change_playerHP(1400, 2000, true);
        hud->show_hitinfo("You fly out of melee range, please return back!");
        hud->hitinfo_appear();
        hud->show_time(185.0f);
        hud->show_fight_info("[00FF00]you[-] kill [FF0000]" + GlobalInf::ai_names[2] + "[-]");
        Frames(20);
        const std::string name =
            std::to_string(w) + "x" + std::to_string(h) + (blue ? "_clear" : "_grey") + ".png";
        ASSERT_TRUE(engine::PngFile::Write(display.ReadPixels(), dir / name));
        taken[blue ? 0 : 1] = true;
      }
      engine::RenderSystem::SetTarget(nullptr);
      EndBattle();
    }
    EXPECT_TRUE(taken[0] && taken[1]);
  }
  GlobalInf::gamemode = TASKMODE::level;
  if (!wanted) fs::remove_all(dir);
}

}  // namespace
