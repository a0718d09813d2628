/*
 * Renders into an offscreen OpenGL surface and checks the pixels that come back. Several tests
 * build a small scene, point RenderSystem at the display, run frames and look at the picture; two
 * skip the scene and hand the display a RenderFrame directly. Order matters around the statics:
 * the engine starts before the target is set, and the target is cleared after shutdown, while the
 * display is still alive. Where no context can be had the fixture skips its tests, and the last
 * test covers running with no display at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

bool OpenOffscreen(SdlDisplay& display, int width, int height) {
  DisplayOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = height;
  return display.Open(options);
}

class OffscreenRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side out of one another's files; leftovers under
    // the same name are cleared first.
    dir_ = std::filesystem::temp_directory_path() /
           ("tidewing-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Captured before the probe opens, so the reason for a failure ends up in the skip message.
    // The probe goes away at the end of SetUp, before the test opens its own display.
    LogCapture log;
    SdlDisplay probe;
    if (!OpenOffscreen(probe, 64, 64)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here: " << log.text();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

// Sum of the channel differences, 0 to 765; alpha is not compared. The bytes widen to int before
// subtracting, so a darker first colour does not wrap.
int Distance(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A white square facing a camera at the origin that looks along +Z.
std::shared_ptr<Mesh> Square() {
  auto m = std::make_shared<Mesh>();
  // Both triangles run clockwise as the camera sees them; the reverse order would turn their backs
  // to it.
  m->AddFace({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {255, 255, 255, 255});
  m->AddFace({-1, -1, 0}, {1, 1, 0}, {1, -1, 0}, {255, 255, 255, 255});
  return m;
}

// An unlit square of the colour at z, `half` its half size, on the layer.
GameObject* UnlitSquare(const char* name, float z, float half, Color color, int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->layer = layer;
  go->transform()->SetPosition({0, 0, z});
  go->transform()->SetLocalScale({half, half, 1});
  MaterialRef material = MakeMaterial(name, color);
  // Without lighting the material's colour reaches the picture unchanged, which is what allows
  // exact comparison.
  material->lit = false;
  go->AddComponent<MeshRenderer>(Square(), material);
  return go;
}

struct CullCase {
  const char* name;
  uint32_t mask;
  float cullDistance;
  bool fog;
  float stripeOffset;  // below 0: a plain material
  bool red;            // the square shows
};

TEST_F(OffscreenRender, ScreenshotOfTheEngineFrameHonoursMasksCullDistancesAndFog) {
  const CullCase cases[] = {
      {"drawn", 0xFFFFFFFFu, 0.0f, false, -1.0f, true},
      {"masked out", ~(1u << 2), 0.0f, false, -1.0f, false},
      {"beyond its layer's distance", 0xFFFFFFFFu, 30.0f, false, -1.0f, false},
      {"within its layer's distance", 0xFFFFFFFFu, 80.0f, false, -1.0f, true},
      {"in thick fog", 0xFFFFFFFFu, 0.0f, true, -1.0f, false},
      {"stripes scrolled onto the centre", 0xFFFFFFFFu, 0.0f, false, 0.2f, true},
      {"stripes scrolled away from it", 0xFFFFFFFFu, 0.0f, false, 0.0f, false},
  };
  SdlDisplay display;
  ASSERT_TRUE(OpenOffscreen(display, 160, 90));
  for (const CullCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Init(1);
    RenderSystem::SetTarget(&display);
    RenderSettings::skybox = MakeMaterial("sky", {0.2f, 0.4f, 0.9f, 1.0f});
    // The same colour above and at the horizon, so the sky at the centre is known without working
    // out a gradient: 0.2, 0.4, 0.9 become 51, 102, 230.
    RenderSettings::skybox->horizonColor = {0.2f, 0.4f, 0.9f, 1.0f};
    RenderSettings::fog = c.fog;
    RenderSettings::fogColor = Color::green();
    RenderSettings::fogStartDistance = 5.0f;
    // The square at z = 50 is well past the end of the fog at 20 and so turns wholly into its
    // colour.
    RenderSettings::fogEndDistance = 20.0f;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    Camera* camera = cam->AddComponent<Camera>();
    camera->cullingMask = static_cast<int>(c.mask);
    camera->layerCullDistances[2] = c.cullDistance;
    GameObject* square = GameObject::Create("Square");
    square->layer = 2;
    square->transform()->SetPosition({0, 0, 50});
    square->transform()->SetLocalScale({20, 20, 1});
    MaterialRef red = MakeMaterial("red", Color::red());
    red->lit = false;
    red->stripes = c.stripeOffset >= 0.0f;
    red->mainTextureOffset = {0.0f, c.stripeOffset};
    square->AddComponent<MeshRenderer>(Square(), red);
    LaunchOptions::screenshots = {{2, (dir_ / "shot.png").string()}};
    HeadlessBackend::Run(3);
    Engine::Shutdown();
    RenderSystem::SetTarget(nullptr);
    LaunchOptions::screenshots.clear();
    const auto shot = PngFile::Read(dir_ / "shot.png");
    ASSERT_TRUE(shot.has_value());
    const Color32 centre = shot->at(80, 45);
    if (c.red) {
      EXPECT_EQ(centre, Color32(255, 0, 0, 255));
    } else if (c.fog) {
      EXPECT_EQ(centre, Color32(0, 255, 0, 255));
    } else {
      EXPECT_LT(Distance(centre, Color32(51, 102, 230, 255)), 6);
    }
    // Otherwise a case that wrote no shot would read the one before.
    std::filesystem::remove(dir_ / "shot.png");
  }
}

// What the HUD puts over a target (the camera's screen projection) is where the target is drawn.
TEST_F(OffscreenRender, CameraProjectionMatchesThePicture) {
  SdlDisplay display;
  ASSERT_TRUE(OpenOffscreen(display, 320, 180));
  Engine::Init(1);
  RenderSystem::SetTarget(&display);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  Camera* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50.0f;
  cam->transform()->SetPosition({10, 20, -30});
  cam->transform()->SetEulerAngles({12, 25, 8});
  // Off centre, under a camera moved and turned about all three axes, so that a slip in an axis or
  // a sign would show.
  const Vector3 target = cam->transform()->TransformPoint({14, -6, 90});
  GameObject* square = GameObject::Create("Marker");
  square->transform()->SetPosition(target);
  square->transform()->SetRotation(cam->transform()->rotation());
  MaterialRef red = MakeMaterial("red", Color::red());
  red->lit = false;
  square->AddComponent<MeshRenderer>(Square(), red);
  Engine::RunFrame(1.0f / 60.0f);
  const Image picture = display.ReadPixels();
  const Vector3 screen = camera->WorldToScreenPoint(target);
  Engine::Shutdown();
  RenderSystem::SetTarget(nullptr);
  ASSERT_GT(screen.z, 0.0f);
  // Screen y counts up from the bottom and picture rows down from the top: in 180 rows, y = 0 is
  // row 179.
  const int x = static_cast<int>(screen.x), y = picture.height() - 1 - static_cast<int>(screen.y);
  ASSERT_TRUE(x > 2 && y > 2 && x < picture.width() - 3 && y < picture.height() - 3);
  EXPECT_EQ(picture.at(x, y), Color32(255, 0, 0, 255));
  // At 90 units a view of 50 degrees is about 84 units high, so the marker, 2 units across, covers
  // some 4 of the 180 rows, and a pixel 40 aside must be clear of it.
  EXPECT_NE(picture.at(x + 40 < picture.width() ? x + 40 : x - 40, y), Color32(255, 0, 0, 255));
}

// A camera above another sees all it draws in front of what the other drew (as if the depth
// were cleared between them), and its own things still hide each other by depth.
TEST_F(OffscreenRender, ACameraAboveAnotherDrawsInFrontOfAllItDrew) {
  SdlDisplay display;
  ASSERT_TRUE(OpenOffscreen(display, 160, 90));
  Engine::Init(1);
  RenderSystem::SetTarget(&display);
  GameObject* main = GameObject::Create("Main Camera");
  main->tag = "MainCamera";
  // The cameras split the layers: the main one draws all but layer 8, the near one layer 8 alone.
  // By plain distance the wall at 5 would hide both squares, at 40 and 50.
  main->AddComponent<Camera>()->cullingMask = ~(1 << 8);
  Camera* near = GameObject::Create("Near Camera")->AddComponent<Camera>();
  near->depth = 1.0f;
  near->cullingMask = 1 << 8;
  UnlitSquare("wall", 5.0f, 20.0f, Color::red());  // near the main camera, over the whole view
  UnlitSquare("far", 50.0f, 4.0f, Color::green(), 8);
  UnlitSquare("nearer", 40.0f, 1.0f, Color::blue(), 8);
  Engine::RunFrame(1.0f / 60.0f);
  const Image picture = display.ReadPixels();
  Engine::Shutdown();
  RenderSystem::SetTarget(nullptr);
  EXPECT_EQ(picture.at(80, 45), Color32(0, 0, 255, 255));
  // Five pixels aside is past the small blue square but still on the green one; the corner below
  // shows that the near camera leaves the wall where it draws nothing.
  EXPECT_EQ(picture.at(80 + 5, 45), Color32(0, 255, 0, 255));
  EXPECT_EQ(picture.at(5, 5), Color32(255, 0, 0, 255));
}

// Nothing clears the colour under a sky: it covers every pixel the meshes leave, below the
// horizon in the horizon's colour (the fog's in fog), with nothing left of the frame before.
TEST_F(OffscreenRender, TheSkyFillsEveryPixelTheMeshesLeave) {
  const Color horizon{0.2f, 0.4f, 0.9f, 1.0f}, top{0.1f, 0.2f, 0.5f, 1.0f};
  for (const bool fog : {false, true}) {
    SCOPED_TRACE(fog ? "in fog" : "clear air");
    SdlDisplay display;
    ASSERT_TRUE(OpenOffscreen(display, 160, 90));
    Engine::Init(1);
    RenderSystem::SetTarget(&display);
    RenderSettings::skybox = MakeMaterial("sky", top);
    RenderSettings::skybox->horizonColor = horizon;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = Color::green();
    // Fog begins well behind the wall at 5, so the wall keeps its exact red.
    RenderSettings::fogStartDistance = 100.0f;
    RenderSettings::fogEndDistance = 200.0f;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    // Fills the whole first frame with red, so a pixel the sky failed to cover later would still
    // be red.
    GameObject* wall = UnlitSquare("wall", 5.0f, 20.0f, Color::red());
    Engine::RunFrame(1.0f / 60.0f);
    ASSERT_EQ(display.ReadPixels().at(80, 45), Color32(255, 0, 0, 255));
    wall->SetActive(false);
    cam->transform()->SetEulerAngles({90, 0, 0});  // straight down
    Engine::RunFrame(1.0f / 60.0f);
    const Image down = display.ReadPixels();
    cam->transform()->SetEulerAngles({-90, 0, 0});  // straight up
    Engine::RunFrame(1.0f / 60.0f);
    const Image up = display.ReadPixels();
    Engine::Shutdown();
    RenderSystem::SetTarget(nullptr);
    const Color32 below = fog ? Color32(0, 255, 0, 255) : Color32(51, 102, 230, 255);
    int off = 0;
    for (int y = 0; y < down.height(); ++y) {
      for (int x = 0; x < down.width(); ++x) off += Distance(down.at(x, y), below) > 3 ? 1 : 0;
    }
    EXPECT_EQ(off, 0);
    // Straight up shows the top colour in fog as well: 0.1, 0.2, 0.5 as bytes.
    EXPECT_LT(Distance(up.at(80, 45), Color32(26, 51, 128, 255)), 6);
  }
  RenderSettings::fog = false;
}

// Over the sea the sky reaches down only as far as the sea leaves open, yet from anywhere above
// it (low, high under the far clip, near its edge, near a corner of a turned sea), beside or
// under it, looking any way, every pixel is the sea's or the sky's: nothing of the frame before.
TEST_F(OffscreenRender, OverTheSeaTheSkyStillFillsEveryPixelTheSeaLeaves) {
  SdlDisplay display;
  ASSERT_TRUE(OpenOffscreen(display, 160, 90));
  // 2000 across, so an edge lies 1000 from the middle and, turned by 45 degrees, a corner at about
  // 1414: an eye at 900 or 1300 is still over it, one at 1500 beside it.
  const Mesh sea = Meshes::SeaPlane(2000.0f, 8, {20, 60, 200, 255});
  const struct {
    const char* name;
    Vector3 eye;
    float seaYaw;
    float seaRoll = 0.0f;  // 180: upside down, its faces down (culled from above)
  } cases[] = {{"low over the middle", {0, 10, 0}, 0},
               {"over the middle", {0, 100, 0}, 0},
               {"high under the far clip", {0, 300, 0}, 0},
               {"near the edge", {900, 50, 0}, 0},
               {"near a corner of a turned sea", {0, 40, 1300}, 45},
               {"too high for the sea to reach the far clip", {0, 950, 0}, 0},
               {"beside the sea", {1500, 50, 0}, 0},
               {"under the sea", {0, -5, 0}, 0},
               {"over a sea upside down", {0, 100, 0}, 0, 180}};
  // A colour that neither sea nor sky comes near, so a pixel left over can be told apart.
  const Color32 before(255, 0, 255, 255);
  for (const auto& c : cases) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      for (const float pitch : {-20.0f, 0.0f, 15.0f, 40.0f}) {
        RenderFrame frame;
        RenderView view;
        view.position = c.eye;
        view.worldToCamera =
            Matrix4x4::TRS(c.eye, Quaternion::Euler(pitch, yaw, 0), Vector3::one()).inverse();
        // The first pass only floods the picture with that colour; the second, with the sky as its
        // clear, must paint over all of it.
        view.clear = RenderView::Clear::SolidColor;
        view.background = Color(1, 0, 1, 1);
        frame.views.push_back(view);
        display.Render(frame);
        frame.views[0].clear = RenderView::Clear::Sky;
        frame.environment.shaderLevel = 300;
        RenderItem item;
        item.mesh = &sea;
        item.localToWorld =
            Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, c.seaYaw, c.seaRoll), Vector3::one());
        item.water = true;
        frame.items.push_back(item);
        display.Render(frame);
        const Image picture = display.ReadPixels();
        int left = 0;
        for (int y = 0; y < picture.height(); ++y)
          for (int x = 0; x < picture.width(); ++x) left += Distance(picture.at(x, y), before) <= 3 ? 1 : 0;
        EXPECT_EQ(left, 0) << c.name << ", yaw " << yaw << ", pitch " << pitch;
      }
    }
  }
}

// The big one-colour middle of a nine-sliced panel is drawn flat, without sampling: it shows
// as the same panel drawn small (sampled); a sprite of many colours still shows them.
TEST_F(OffscreenRender, BigOneColourSpritePartsLookAsWhenSampled) {
  SdlDisplay display;
  ASSERT_TRUE(OpenOffscreen(display, 160, 90));
  SpriteAtlas atlas(64);
  ASSERT_TRUE(atlas.Add("panel", 16, 16,
                        [](Canvas& c) {
                          c.Clear({20, 20, 20, 255});  // its outline
                          // Leaves a one pixel outline. The borders of 4 then cut out a middle of
                          // 8 x 8 in one colour, the part that may be drawn flat.
                          c.FillRect(1, 1, 15, 15, {200, 100, 50, 255});
                        },
                        {4, 4, 4, 4}));
  ASSERT_TRUE(atlas.Add("ramp", 16, 8, [](Canvas& c) {
    for (int x = 0; x < 16; ++x) {
      const auto v = static_cast<uint8_t>(x * 16);
      c.FillRect(static_cast<float>(x), 0, static_cast<float>(x + 1), 8, {v, v, v, 255});
    }
  }));
  UIDrawList list(atlas);
  // The list lays out 480 units over the height with 0 in the middle, so at 90 rows a unit is
  // 0.1875 pixels: 410 units wide is about 77 pixels.
  list.Begin(160, 90);
  const Color32 tint{128, 255, 200, 255};
  list.AddSprite("panel", {-420, -230}, {-10, 230}, tint);  // 77 x 86 pixels
  list.AddSprite("panel", {60, -40}, {140, 40}, tint);      // 15 pixels square
  list.AddSprite("ramp", {150, -230}, {420, 230}, tint);
  RenderFrame frame;
  frame.ui = &list;
  display.Render(frame);
  const Image picture = display.ReadPixels();
  EXPECT_GE(display.renderer().drawCalls(), 2) << "the big middle drawn apart";
  const Color32 big = picture.at(40, 45), small = picture.at(98, 45);
  EXPECT_EQ(big, small);
  // The tint multiplies channel by channel: 200 * 128 / 255 is 100, 100 * 255 / 255 is 100, 50 *
  // 200 / 255 is 39.
  EXPECT_LT(Distance(big, Color32(100, 100, 39, 255)), 3);
  EXPECT_GT(picture.at(155, 45).r, picture.at(112, 45).r + 100);
}

// A turned white square on the plain background: multisampled, its edges get in-between greys; without, none
// (4x gives steps of a quarter). Switching the samples between frames remakes the frame buffer.
TEST_F(OffscreenRender, MultisamplingSmoothsEdges) {
  SdlDisplay display;
  DisplayOptions options;
  options.offscreen = true;
  options.width = 160;
  options.height = 120;
  options.multisampleInSoftware = true;
  ASSERT_TRUE(display.Open(options));
  Engine::Init(1);
  RenderSystem::SetTarget(&display);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  RenderSettings::skybox = nullptr;  // a plain background
  // Turned by 17 degrees so that no edge runs along the pixel grid, where it could be sharp even
  // when multisampled.
  UnlitSquare("Square", 5.0f, 1.0f, Color::white())->transform()->SetEulerAngles({0, 0, 17});
  auto greys = [&] {
    Engine::RunFrame(1.0f / 60.0f);
    const Image picture = display.ReadPixels();
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) n += picture.at(x, y).r > 80 && picture.at(x, y).r < 220;
    }
    return n;
  };
  // Back to 0 at the end, to show that the samples can be dropped again as well as added.
  for (int samples : {0, 4, 0}) {
    QualitySettings::antiAliasing = samples;
    if (samples == 0) {
      EXPECT_EQ(greys(), 0);
    } else {
      EXPECT_GT(greys(), 40);
    }
  }
  Engine::Shutdown();
  RenderSystem::SetTarget(nullptr);
}

TEST(HeadlessScreenshot, WithoutADisplayItIsLoggedNotTaken) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tidewing-nodisplay-" + std::to_string(::getpid()));
  // No target is set, so nothing can be drawn, and the test never makes the folder.
  Engine::Init(1);
  LaunchOptions::screenshots = {{1, (dir / "none.png").string()}};
  LogCapture log;
  HeadlessBackend::Run(2);
  Engine::Shutdown();
  LaunchOptions::screenshots.clear();
  EXPECT_TRUE(
      log.Contains("no screenshot " + (dir / "none.png").string() + ": nothing is drawn without a display"));
  EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
}

}  // namespace
}  // namespace engine
