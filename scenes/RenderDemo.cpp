/*
 * RunRenderDemo opens a display when a picture is needed, starts the engine, lets
 * RenderDemo::Build fill the scene, runs the frame loop on the headless or the SDL backend and
 * then takes everything down. During the loop, small behaviours on the objects do the moving: the
 * planes fly, striped materials scroll and the camera follows the fighter. The 2D part is a plain
 * function that Build hands to the render system. It draws sprites by name, so PaintSprites has to
 * put those names in the default atlas first.
 */
#include "scenes/RenderDemo.h"

#include <cmath>
#include <memory>
#include <string>

#include "combat/BuildingLook.h"
#include "combat/FighterLook.h"
#include "combat/IslandHeightField.h"
#include "combat/ai/ShipLook.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpritePainters.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

constexpr const char* kButton = "demo_button";
constexpr const char* kBarBack = "demo_bar_back";
constexpr const char* kBarFill = "demo_bar_fill";

// Flies straight on at a steady speed, rocking its wings.
class DemoFlight : public Behaviour {
 public:
  DemoFlight(float speed, float rock) : speed_(speed), rock_(rock) {}
  void Update() override {
    Transform* t = transform();
    // Moves along world z, not along the plane's own nose, so the pitch and bank set below don't
    // bend the path. Scaling by deltaTime keeps the speed independent of the frame rate.
    t->SetPosition(t->position() + Vector3(0.0f, 0.0f, speed_ * Time::deltaTime));
    // Worked out afresh from the clock, so no error builds up. The roll swings around a fixed 12
    // degrees: a rock of 18 gives -6 to 30, and a rock of -8 gives 4 to 20 in the opposite phase.
    t->SetRotation(Quaternion::Euler(-4.0f, 0.0f, rock_ * std::sin(Time::time * 0.5f) + 12.0f));
  }

 private:
  float speed_, rock_;
};

// Scrolls its renderer's stripes, as foam and wakes do.
class DemoScroll : public Behaviour {
 public:
  explicit DemoScroll(float speed) : speed_(speed) {}
  void Update() override {
    if (MeshRenderer* r = GetComponent<MeshRenderer>(); r && r->sharedMaterial) {
      // This writes to the shared material, so renderers that hold the same one scroll together.
      // Foam and wake run at different speeds and therefore need a material each.
      r->sharedMaterial->mainTextureOffset = {0.0f, -Time::time * speed_};
    }
  }

 private:
  float speed_;
};

MaterialRef Stripes(const char* name, float alpha) {
  MaterialRef m = MakeMaterial(name, {1.0f, 1.0f, 1.0f, alpha});
  m->stripes = true;
  m->lit = false;
  return m;
}

// Keeps the camera behind and above its target; Escape ends the demo.
class DemoChase : public Behaviour {
 public:
  explicit DemoChase(Transform* target) : target_(target) {}
  // The camera moves in LateUpdate, after DemoFlight's Update has set this frame's position;
  // otherwise it could trail its target by a frame.
  void LateUpdate() override {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    // Without a target the camera stays where it is. Escape is read before this check, so it still
    // ends the demo.
    if (Transform* t = target_.get()) {
      transform()->SetPosition(t->position() + Vector3(-22.0f, 9.0f, -34.0f));
      // Aims 40 units ahead of the target instead of at it, which leaves room in the picture for
      // what the plane is flying towards.
      transform()->LookAt(t->position() + Vector3(0.0f, 0.0f, 40.0f));
    }
  }

 private:
  Ref<Transform> target_;
};

GameObject* Place(const char* name, std::shared_ptr<const Mesh> mesh, Vector3 position, float yaw,
                  MaterialRef material = nullptr) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  go->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
  // With no material given, the object gets a white one that carries the object's own name.
  go->AddComponent<MeshRenderer>(std::move(mesh), material ? material : MakeMaterial(name, Color::white()));
  return go;
}

// Names the atlas already has are left as they are, so building the demo again, or after another
// painter used the same names, adds nothing twice.
void PaintSprites(SpriteAtlas& atlas) {
  namespace P = SpritePainters;
  if (!atlas.Has(kButton)) {
    atlas.Add(kButton, 64, 40, P::Button({250, 200, 80, 255}, {220, 130, 30, 255}, {24, 32, 48, 255}, 10),
              {12, 12, 12, 12});
  }
  if (!atlas.Has(kBarBack)) {
    atlas.Add(kBarBack, 32, 16, P::Panel({20, 24, 32, 200}, {90, 100, 120, 255}, 7, 2), {8, 7, 8, 7});
  }
  if (!atlas.Has(kBarFill)) {
    atlas.Add(kBarFill, 32, 16, P::Panel({70, 190, 80, 255}, {40, 120, 50, 255}, 7, 2), {8, 7, 8, 7});
  }
}

void DrawUI(UIDrawList& ui) {
  ui.AddText(RenderDemo::kLabel, RenderDemo::kLabelAnchor, RenderDemo::kLabelSize, RenderDemo::kLabelColor,
             0.5f);
  ui.AddSprite(kButton, {-80.0f, -200.0f}, {80.0f, -150.0f}, {255, 255, 255, 255});
  ui.AddText("PLAY", {0.0f, -175.0f}, 22.0f, {40, 30, 20, 255}, 0.5f);
  // The sine is shifted into 0 to 1, the range the fill and the percentage both use. At time 0 it
  // is 0.5, shown as 50%.
  const float progress = 0.5f + 0.5f * std::sin(Time::time * 0.7f);
  ui.AddSprite(kBarBack, {-200.0f, -120.0f}, {200.0f, -100.0f}, {255, 255, 255, 255});
  // Uses the same rectangle as the back and is drawn after it, so it lies on top. Progress goes in
  // as a separate value and the rectangle keeps its full width.
  ui.AddSprite(kBarFill, {-200.0f, -120.0f}, {200.0f, -100.0f}, {255, 255, 255, 255}, progress);
  ui.AddText(std::to_string(static_cast<int>(progress * 100.0f + 0.5f)) + "%", {0.0f, -110.0f}, 14.0f,
             {255, 255, 255, 255}, 0.5f);
}

}  // namespace

void RenderDemo::Build() {
  RenderSettings::skybox = MakeMaterial("sky", {0.33f, 0.57f, 0.88f, 1.0f});
  RenderSettings::skybox->horizonColor = {0.74f, 0.84f, 0.95f, 1.0f};
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(212.0f / 255.0f, 218.0f / 255.0f, 230.0f / 255.0f);
  RenderSettings::fogStartDistance = 900.0f;
  RenderSettings::fogEndDistance = 7000.0f;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Quaternion::LookRotation({-0.4f, -0.7f, 0.6f}));
  sun->AddComponent<Light>();

  GameObject* sea =
      Place("Sea", std::make_shared<Mesh>(Meshes::SeaPlane(24000.0f, 48, {40, 96, 150, 255})), {}, 0);
  sea->layer = 4;
  Place("Island", std::make_shared<Mesh>(IslandHeightField(IslandShape{}).BuildMesh()),
        {150.0f, 0.0f, 1500.0f}, 20.0f);
  // The ring lies 0.4 above the sea's height of 0. At the same height the two flat surfaces would
  // compete for the same depth and flicker.
  Place("Foam", std::make_shared<Mesh>(Meshes::StripeRing(540.0f, 640.0f, 96, {255, 255, 255, 255})),
        {150.0f, 0.4f, 1500.0f}, 0.0f, Stripes("foam", 0.45f))
      ->AddComponent<DemoScroll>(0.4f);
  Place("Tower", std::make_shared<Mesh>(BuildingLook::Build(BuildingKind::Tower)), {330.0f, 8.0f, 1480.0f},
        0.0f);
  Place("Hangar", std::make_shared<Mesh>(BuildingLook::Build(BuildingKind::Hangar)), {40.0f, 8.0f, 1430.0f},
        20.0f);
  Place("Carrier", std::make_shared<Mesh>(ShipLook::AircraftCarrier()), {520.0f, 0.0f, 2600.0f}, -30.0f);
  GameObject* ship =
      Place("Warship", std::make_shared<Mesh>(ShipLook::Warship()), {-260.0f, 0.0f, 900.0f}, 70.0f);
  GameObject* wake =
      Place("Wake", std::make_shared<Mesh>(Meshes::StripeStrip(14.0f, 160.0f, 6, {255, 255, 255, 255})), {},
            0.0f, Stripes("wake", 0.8f));
  wake->transform()->SetParent(ship->transform(), false);
  // Set after parenting because it is relative to the ship: 55 units back along the ship's own z
  // axis, whatever its heading.
  wake->transform()->SetLocalPosition({0.0f, 0.3f, -55.0f});
  wake->AddComponent<DemoScroll>(0.8f);
  GameObject* smoke = GameObject::Create("Smoke", ship->transform());
  smoke->transform()->SetLocalPosition({0.0f, 20.0f, -14.0f});
  // Turns the object's forward axis to world up, regardless of the ship's yaw of 70 degrees.
  smoke->transform()->SetRotation(Quaternion::LookRotation(Vector3::up()));
  ParticleSystem* puff = smoke->AddComponent<ParticleSystem>();
  puff->startSpeed = 6.0f;
  puff->startSize = 6.0f;
  puff->endSize = 22.0f;
  puff->startLifetime = 4.0f;
  puff->emissionRate = 6.0f;
  puff->burstCount = 12;
  puff->startColor = {0.35f, 0.35f, 0.38f, 0.8f};
  puff->endColor = {0.6f, 0.6f, 0.62f, 0.0f};

  GameObject* fighter =
      Place("Fighter", std::make_shared<Mesh>(FighterLook{}.Build()), {0.0f, 140.0f, 200.0f}, 0.0f);
  fighter->AddComponent<DemoFlight>(20.0f, 18.0f);
  FighterLook look;
  look.wingSweep = 55.0f;
  look.twinTails = true;
  look.canards = true;
  look.body = {120, 130, 110, 255};
  look.wing = {100, 110, 90, 255};
  GameObject* wingman = Place("Wingman", std::make_shared<Mesh>(look.Build()), {40.0f, 146.0f, 250.0f}, 0.0f);
  // Same speed as the fighter, so the two keep their distance and the wingman stays near the
  // camera, which follows the fighter.
  wingman->AddComponent<DemoFlight>(20.0f, -8.0f);
  GameObject* tail = GameObject::Create("Trail", wingman->transform());
  tail->transform()->SetLocalPosition({0.0f, 0.0f, -8.0f});
  TrailRenderer* trail = tail->AddComponent<TrailRenderer>();
  trail->time = 3.0f;
  trail->startWidth = 1.2f;
  trail->startColor = {1.0f, 1.0f, 1.0f, 0.8f};

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  Camera* view = camera->AddComponent<Camera>();
  view->fieldOfView = 55.0f;
  view->nearClipPlane = 0.5f;
  view->farClipPlane = 12000.0f;
  camera->AddComponent<DemoChase>(fighter->transform());

  PaintSprites(SpriteAtlas::Default());
  RenderSystem::SetUIPass(DrawUI);
}

int RunRenderDemo(const RenderDemoOptions& options) {
  // A headless run without screenshots opens no display at all, so it needs no graphics context.
  const bool needPicture = !options.headless || !LaunchOptions::screenshots.empty();
  SdlDisplay display;
  if (needPicture) {
    DisplayOptions d;
    d.offscreen = options.headless;
    d.width = options.width;
    d.height = options.height;
    // Leaves before Engine::Init, so there is nothing to shut down on this path.
    if (!display.Open(d)) return 1;
  }
  Engine::Init(1);
  RenderDemo::Build();
  // A positive count is used as given. Zero or less becomes 120 when headless, since no window can
  // be closed to end the run, and 0 otherwise.
  const int frames = options.frames > 0 ? options.frames : (options.headless ? 120 : 0);
  if (options.headless) {
    RenderSystem::SetTarget(display.isOpen() ? &display : nullptr);
    HeadlessBackend::Run(frames);
  } else {
    SdlBackend::Run(display, frames);
  }
  // The display is a local that dies when this function returns, so the render system must let go
  // of its pointer first. The UI pass is cleared along with it.
  RenderSystem::SetTarget(nullptr);
  RenderSystem::SetUIPass(nullptr);
  Engine::Shutdown();
  return ScreenCapture::AllTaken(LaunchOptions::screenshots) ? 0 : 1;
}
