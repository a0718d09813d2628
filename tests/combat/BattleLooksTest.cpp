/*
 * Stages short battle moments in the real game scene, draws them offscreen and saves the last
 * frame as a PNG. A table gives each moment its level, a setup that poses the fighter or spawns
 * things, the frames to run and an optional check on the picture. The parameterised test loads the
 * scene, waits out the loading overlay, applies the setup, draws and saves. The helpers above the
 * table place things relative to the main camera or measure colours, so the placing ones need a
 * loaded scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "combat/EffectPool.h"
#include "combat/Effectobj.h"
#include "combat/FighterLook.h"
#include "combat/PlaneMoveController.h"
#include "combat/QualityTier.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/UISprites.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// A point in front of the battle camera.
Vector3 Ahead(float ahead, float up) {
  const engine::Transform* cam = engine::Camera::main()->transform();
  return cam->position() + cam->forward() * ahead + cam->up() * up;
}

// Puts the flight pivot and the fighter at the pose.
void Fly(Vector3 at, Vector3 euler) {
  for (engine::Transform* t :
       {PlaneMoveController::instance->transform(), plane_smothfollow::instance->transform()}) {
    t->SetPosition(at);
    t->SetEulerAngles(euler);
  }
}

// In front of the fighter at a height over the sea or the ground, level with the horizon.
Vector3 Level(float ahead, float across, float height) {
  // Dropping the vertical part of the view and normalising again keeps the distance ahead true
  // however the camera is pitched. The height then replaces whatever y the camera's position and
  // right vector brought in. The camera must not look straight up or down, as no direction would
  // be left.
  const engine::Transform* cam = engine::Camera::main()->transform();
  Vector3 f = cam->forward();
  f.y = 0.0f;
  Vector3 p = cam->position() + f.normalized() * ahead + cam->right() * across;
  p.y = height;
  return p;
}

void Explode(Vector3 at) {
  Effectobj* e = EffectPool::instance->GetEffectObj(static_cast<int>(EFFECTTYPE::missileExplosion));
  if (!e) return;  // the Worst tier shows no effects
  e->transform()->SetPosition(at);
  e->showeffect();
}

// The mean colour of a rectangle of the picture (fractions of its size).
engine::Color Mean(const engine::Image& image, float x0, float y0, float x1, float y1) {
  // Edges are cut to whole pixels and the far ones are left out: 0 to 0.15 across and 0.75 to 0.95
  // down a 1280 x 720 picture is columns 0 to 191 and rows 540 to 683, counted from the top.
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = static_cast<int>(y0 * image.height()); y < static_cast<int>(y1 * image.height()); ++y) {
    for (int x = static_cast<int>(x0 * image.width()); x < static_cast<int>(x1 * image.width()); ++x) {
      const auto& p = image.at(x, y);
      r += p.r;
      g += p.g;
      b += p.b;
      ++n;
    }
  }
  // Scales the byte sums to a mean between 0 and 1. A rectangle without pixels gives black instead
  // of a division by zero.
  const double k = n ? 1.0 / (255.0 * n) : 0.0;
  return engine::Color(static_cast<float>(r * k), static_cast<float>(g * k), static_cast<float>(b * k), 1.0f);
}

// Pixels of fire (strong orange) in the upper half of the picture.
int Fiery(const engine::Image& image) {
  int n = 0;
  for (int y = 0; y < image.height() / 2; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto& p = image.at(x, y);
      // Comparing red with blue keeps out white and grey, however bright: (255, 255, 255) fails as
      // 255 is not above 345, while (230, 120, 40) passes as 230 is above 130.
      n += p.r > 180 && p.r > p.b + 90 ? 1 : 0;
    }
  }
  return n;
}

// The setup runs once the scene is playing, so it may use the battle's instances. An empty check
// means that the picture is just saved.
struct Moment {
  const char* name;
  int level;  // campaign level index: 1 starts on the airfield, 4 in the air
  std::function<void()> setup;
  int frames;  // drawn after the setup; the last one is the picture
  // What the picture must show on the High tier (regions, not pixels: multisampling).
  std::function<void(const engine::Image&)> check;
};

// The position in this table is the test parameter. Names become part of both the file name and
// the test name, so they must be unique and hold just letters, digits and underscores.
const Moment kMoments[] = {
    {"explosion_sea", 4,
     [] {
       Fly(Vector3(3000, 70, 3000), Vector3(0, 200, 0));
       // Level measures from the camera, so a frame runs first to let the camera react to the new
       // pose.
       engine::Engine::RunFrame(kFrame);
       Explode(Level(200.0f, 60.0f, 70.0f));
     },
     40, [](const engine::Image& i) { EXPECT_GT(Fiery(i), 400) << "fire over the sea"; }},
    {"explosion_land", 1, [] { Explode(Level(220.0f, 70.0f, 40.0f)); }, 40,
     [](const engine::Image& i) { EXPECT_GT(Fiery(i), 400) << "fire over the land"; }},
    {"gun_at_target", 4,
     [] {
       engine::GameObject* target = engine::GameObject::Create("target");
       target->tag = "Terrain";
       target->transform()->SetPosition(Ahead(260.0f, 0.0f));
       // Turned like the camera, so the target is seen from behind, straight ahead in the middle
       // of the view.
       target->transform()->SetRotation(engine::Camera::main()->transform()->rotation());
       target->AddComponent<engine::BoxCollider>()->size = Vector3(16, 6, 16);
       target->AddComponent<engine::MeshRenderer>(
           std::make_shared<const engine::Mesh>(FighterLook{}.Build()),
           engine::MakeMaterial("target", engine::Color(0.8f, 0.3f, 0.25f)));
       plane_smothfollow::instance->machinegunFlag = true;
     },
     40,
     [](const engine::Image& i) {
       // Red and green together can reach 2, so this asks for more than half brightness in a
       // narrow band around the middle.
       const engine::Color c = Mean(i, 0.45f, 0.3f, 0.55f, 0.6f);
       EXPECT_GT(c.r + c.g, 1.0f) << "bright tracers ahead of the fighter";
     }},
    {"missile_salvo", 4,
     [] {
       // Three launches of the multi-target missile, alternating sides.
       plane_smothfollow* f = plane_smothfollow::instance;
       // k = 0 starts left, shifted by -6 and yawed -3 degrees; k = 1 starts right, unshifted and
       // pitched -4; k = 2 starts left again, shifted by 6, pitched -8 and yawed 3. The spread
       // keeps the three apart in the picture.
       for (int k = 0; k < 3; ++k) {
         missilemove* m = missilepool::instance->GetMissileduo();
         // A failure here leaves just this setup function; the test body still goes on to draw and
         // save the picture.
         ASSERT_NE(m, nullptr);
         engine::Transform* point = (k % 2 ? f->right_missile : f->left_missile).get();
         m->transform()->SetPosition(point->position() + point->right() * (k - 1) * 6.0f);
         m->transform()->SetRotation(point->rotation() *
                                     engine::Quaternion::Euler(-4.0f * k, 3.0f * (k - 1), 0));
         m->isplayerbullet = true;
         m->shot(100, 10, -1, PlaneMoveController::instance->speed);
       }
     },
     50, nullptr},
    {"low_over_sea", 4, [] { Fly(Vector3(3000, 18, 3000), Vector3(0, 200, 0)); }, 40,
     [](const engine::Image& i) {
       const engine::Color sea = Mean(i, 0.0f, 0.75f, 0.15f, 0.95f);
       EXPECT_GT(sea.b, sea.r) << "the sea fills the lower view";
     }},
    {"speed_lines", 4,
     [] {
       PlaneMoveController::instance->speed = 300.0f;
       // No release is pushed during the moment, so the key stays down for the two seconds of
       // frames.
       engine::Input::PushKey(engine::KeyCode::Z, true);
     },
     120, nullptr},
    {"climb_through_clouds", 4,
     [] {
       engine::GameObject* clouds = engine::GameObject::Find("clouds");
       // Aims at the first cloud, or at a fixed point 900 up when the scene has none.
       const Vector3 cloud = clouds && clouds->transform()->childCount() > 0
                                 ? clouds->transform()->GetChild(0)->position()
                                 : Vector3(0, 900, 0);
       // Starting 160 below and 260 behind means a slope of about 32 degrees to the cloud, so a
       // climb of 30 leads almost through its centre.
       Fly(cloud + Vector3(0, -160, -260), Vector3(-30, 0, 0));
     },
     60, nullptr},
};

// The parameters are the index into kMoments and the quality tier.
class BattleLooks : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Pictures of battle moments at 1280 x 720 on the Worst and the High tier; they go to
// $TIDEWING_SCREENSHOTS when set (to be looked at), else to a temporary folder.
TEST_P(BattleLooks, Moment) {
  const Moment& moment = kMoments[std::get<0>(GetParam())];
  const int tier = std::get<1>(GetParam());
  engine::LogCapture log;
  engine::SdlDisplay display;
  engine::DisplayOptions options;
  options.offscreen = true;
  if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  const char* wanted = std::getenv("TIDEWING_SCREENSHOTS");
  // The process id keeps test processes running at the same time out of each other's folder, which
  // is removed at the end.
  const fs::path dir = wanted ? fs::path(wanted)
                              : fs::temp_directory_path() / ("tidewing-looks-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  UISprites::Paint(engine::SpriteAtlas::Default());
  DataAssets::SetFolder(fs::path(TIDEWING_EXE).parent_path() / "assets");
  engine::PlayerPrefs::DeleteAll();
  // Has to follow DeleteAll, which would wipe it again.
  PrefsKeys::Set(PrefsKeys::gamefirst, 0);
  SetQualityTier(std::to_string(tier));
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurPlayerAtt.planeindex = 0;
  GlobalInf::CurrentLevel = moment.level;
  engine::Engine::Init(7);
  engine::RenderSystem::SetTarget(&display);
  RegisterGameScenes();
  GlobalInf::loading_over = false;  // as a fresh start finds it, whatever earlier tests left
  engine::SceneManager::LoadScene(2);
  // Past the loading overlay, then a moment of play.
  for (int i = 0; i < 300 && !GlobalInf::loading_over; ++i) engine::Engine::RunFrame(kFrame);
  ASSERT_TRUE(GlobalInf::loading_over);
  for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(kFrame);
  // The setups use this instance without checking it themselves.
  ASSERT_NE(plane_smothfollow::instance, nullptr);
  moment.setup();
  for (int i = 0; i < moment.frames; ++i) engine::Engine::RunFrame(kFrame);
  const engine::Image image = display.ReadPixels();
  // Written before the check, so that a failed check still leaves its picture to look at.
  ASSERT_TRUE(
      engine::PngFile::Write(image, dir / (std::string(moment.name) + "_" + std::to_string(tier) + ".png")));
  EXPECT_EQ(image.width(), 1280);
  // The checks hold for the High tier; on the Worst tier, for one, explosions may not appear at
  // all.
  if (tier == 300 && moment.check) moment.check(image);

  engine::RenderSystem::SetTarget(nullptr);
  engine::Engine::Shutdown();
  DataAssets::SetFolder({});
  engine::PlayerPrefs::DeleteAll();
  // Tier, preferences and asset folder are process-wide, so they are put back for the tests that
  // follow.
  SetQualityTier("200");
  if (!wanted) fs::remove_all(dir);
}

// Seven moments on two tiers make 14 tests, with names such as explosion_sea_300.
INSTANTIATE_TEST_SUITE_P(Moments, BattleLooks,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kMoments))),
                                            ::testing::Values(0, 300)),
                         [](const auto& info) {
                           return std::string(kMoments[std::get<0>(info.param)].name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
