/*
 * Sets up a small 3D scene in which one plane at a time flies a loop, seen by a camera that rides
 * along. RegisterTemplates() has to run before Build(), which loads the plane templates by path;
 * enable() loads the island the same way. showplane() then swaps planes, handing the route
 * position and the camera point from the old plane to the new one. Planes, island and sea are put
 * on kLayer, the one layer the camera draws.
 */
#include "menus/ShowController.h"

#include <array>
#include <memory>
#include <string>

#include "combat/IslandHeightField.h"
#include "combat/PlayerFighters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventListener.h"
#include "foundation/GlobalInf.h"
#include "foundation/KavelVersionUtil.h"
#include "menus/ShowTime.h"
#include "menus/ShowtimePoint.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kIsland = "Island/showisland";

// Registering and loading both build the path here, so they agree; the index is not checked.
std::string PlanePath(int i) {
  return "Planes/show_" + PlayerFighters::playernames[static_cast<size_t>(i)];
}

// The loop the show planes fly: six points around the show island.
const std::vector<Vector3>& Loop() {
  // The points lie about 520 from the centre, for example (450, -260) gives 519.7, so the loop
  // stays some 100 outside the island's radius of 420. showplane() wraps its index at 6 and must
  // change along with the number of points.
  static const std::vector<Vector3> loop = {{0, 90, -520}, {450, 110, -260}, {450, 80, 260},
                                            {0, 100, 520}, {-450, 120, 260}, {-450, 90, -260}};
  return loop;
}

Transform* Child(Transform* parent, const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go->transform();
}

void Draw(Transform* on, engine::Mesh mesh, const std::string& material) {
  on->gameObject()->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)),
                                                       engine::MakeMaterial(material, Color::white()));
}

// A control surface hinged at its object's origin, trailing back from it.
Transform* Surface(Transform* body, const char* name, Vector3 at, float halfwidth, float chord,
                   engine::Color32 color) {
  Transform* t = Child(body, name, at);
  engine::Mesh m;
  engine::Meshes::AddPlateXZ(
      m, {{-halfwidth, 0.0f}, {halfwidth, 0.0f}, {halfwidth, -chord}, {-halfwidth, -chord}}, 0.0f, 0.12f,
      color);
  Draw(t, std::move(m), name);
  return t;
}

// A show plane: the fighter's own look with moving control surfaces, flames and a smoke trail.
GameObject* ShowPlane(int i) {
  const std::string& name = PlayerFighters::playernames[static_cast<size_t>(i)];
  // Offsets and part sizes below are multiplied by this scale, so the parts stay in place on
  // planes of different size.
  const float s = PlayerFighters::Scale(i);
  const FighterLook look = PlayerFighters::Look(i);
  GameObject* root = GameObject::Create("show_" + name);
  ShowTime* plane = root->AddComponent<ShowTime>();
  Transform* rig = root->transform();
  // Surfaces, jets and smoke hang under body and follow its own motion, while lookpoint hangs
  // under the root and does not.
  Transform* body = Child(rig, "body", Vector3::zero());
  Draw(body, look.Build(), name);
  plane->body = body;
  plane->lookpoint = Child(rig, "lookpoint", Vector3::zero());
  plane->leftblank =
      Surface(body, "leftblank", Vector3(-3.9f, 0.0f, -3.3f) * s, 1.3f * s, 0.9f * s, look.accent);
  plane->rightblank =
      Surface(body, "rightblank", Vector3(3.9f, 0.0f, -3.3f) * s, 1.3f * s, 0.9f * s, look.accent);
  plane->leftempennage =
      Surface(body, "leftempennage", Vector3(-1.9f, 0.0f, -6.6f) * s, 1.0f * s, 0.8f * s, look.accent);
  plane->rightempennage =
      Surface(body, "rightempennage", Vector3(1.9f, 0.0f, -6.6f) * s, 1.0f * s, 0.8f * s, look.accent);
  if (PlayerFighters::TwinJets(i)) {
    plane->leftjet = PlayerFighters::Jet(body, "left_jet", Vector3(-0.7f, 0.0f, -7.6f) * s, s);
    plane->rightjet = PlayerFighters::Jet(body, "right_jet", Vector3(0.7f, 0.0f, -7.6f) * s, s);
  } else {
    // A single jet goes into leftjet and rightjet is left unset, so code that uses it must allow
    // for that.
    plane->leftjet = PlayerFighters::Jet(body, "jet", Vector3(0.0f, 0.0f, -7.6f) * s, s);
  }
  plane->speedsmoke = Child(body, "speedsmoke", Vector3(0.0f, 0.0f, -8.0f) * s)->gameObject();
  auto* trail = plane->speedsmoke->AddComponent<engine::TrailRenderer>();
  trail->time = 1.2f;
  trail->startWidth = 1.2f * s;
  trail->startColor = {1.0f, 1.0f, 1.0f, 0.5f};
  plane->speed = 45.0f;
  plane->waypos = Loop();
  // Comes last, when the parts made above are already in place; anything off this layer is not
  // drawn by the show camera.
  PlayerFighters::OnLayer(rig, ShowController::kLayer);
  return root;
}

// The island the show planes circle: ground only (nothing collides in the menu).
GameObject* ShowIsland() {
  GameObject* root = GameObject::Create("showisland");
  IslandShape shape;
  shape.seed = 17;
  shape.radius = 420.0f;
  shape.height = 90.0f;
  shape.resolution = 40;
  shape.runway = true;
  shape.runwayLength = 300.0f;
  shape.runwayWidth = 24.0f;
  shape.apronWidth = 70.0f;
  Draw(root->transform(), IslandHeightField(shape).BuildMesh(), "showisland");
  PlayerFighters::OnLayer(root->transform(), ShowController::kLayer);
  return root;
}

}  // namespace

void ShowController::RegisterTemplates() {
  // Registers builders, not finished planes. The lambda copies i because it is called after the
  // loop has moved on.
  for (int i = 0; i < PlayerFighters::kCount; ++i)
    engine::Resources::Register(PlanePath(i), [i] { return ShowPlane(i); });
  engine::Resources::Register(kIsland, ShowIsland);
}

void ShowController::OnDestroy() {
  // Another controller may hold the instance by now, and its claim must not be cleared.
  if (instance == this) instance = nullptr;
}

void ShowController::enable() {
  // The first controller to be enabled keeps the instance until it is disabled or destroyed.
  if (!instance) instance = this;
  GameObject* shown = curobj ? curobj.get() : gameObject();
  KavelVersionUtil::SetActiveRecursive(shown, true);
  const Quality q = GlobalInf::CurrentQuality();
  // Other quality levels go without the island. Once made it is kept, so later openings do not
  // load a second one.
  if ((q == Quality::Medium || q == Quality::High) && !islandobj) {
    islandobj = engine::Instantiate(engine::Resources::Load(kIsland), transform());
    if (islandobj) {
      islandobj->transform()->SetLocalPosition(Vector3::zero());
      islandobj->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
  }
}

// The plane and island are only hidden with the object, ready for the next enable().
void ShowController::disable() {
  if (instance == this) instance = nullptr;
  KavelVersionUtil::SetActiveRecursive(curobj ? curobj.get() : gameObject(), false);
}

void ShowController::showplane(int pindex) {
  // A bad index is ignored and the current plane flies on.
  if (pindex < 0 || pindex >= static_cast<int>(planeshow.size())) return;
  GameObject* go = engine::Instantiate(planeshow[static_cast<size_t>(pindex)], transform());
  ShowTime* plane = go ? go->GetComponent<ShowTime>() : nullptr;
  if (!plane) return;
  if (curshowtime) {
    // The old plane's waypoint is read before curshowtime is replaced, so the new plane can carry
    // on from there.
    curpoint = curshowtime->curpoint;
    preobj = curshowtime->gameObject();
  } else {
    preobj = nullptr;
    curpoint = 0;
  }
  curshowtime = plane;
  // Starts at the waypoint after the old plane's: 5 wraps to 0. Without an old plane, 0 gives 1,
  // the point where Build() puts the camera point.
  plane->init_info((curpoint + 1) % 6, campointTra.get());
  if (pointshow) {
    pointshow->setangleflag = true;
    pointshow->angletime = 0.0f;
  }
  // The old plane stays for 0.8 s, so the two overlap during the swap.
  if (preobj) engine::Object::Destroy(preobj.get(), 0.8f);
}

ShowController* ShowController::Build(GameObject* rotatearea) {
  engine::RenderSettings::skybox = engine::MakeMaterial("menusky", Color(0.28f, 0.52f, 0.86f));
  engine::RenderSettings::skybox->horizonColor = Color(0.78f, 0.86f, 0.95f);
  engine::RenderSettings::fog = true;
  // The same colour as the sky's horizon, so the distant sea fades into the sky without a visible
  // edge.
  engine::RenderSettings::fogColor = Color(0.78f, 0.86f, 0.95f);
  engine::RenderSettings::fogStartDistance = 1200.0f;
  engine::RenderSettings::fogEndDistance = 5000.0f;
  // Created without a parent, so hiding the controller does not switch it off.
  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->SetEulerAngles(Vector3(45.0f, -35.0f, 0.0f));
  sun->AddComponent<engine::Light>();

  GameObject* root = GameObject::Create("ShowController");
  ShowController* show = root->AddComponent<ShowController>();
  // Filled in fighter order, which makes the index given to showplane() the fighter's number.
  for (int i = 0; i < PlayerFighters::kCount; ++i)
    show->planeshow.push_back(engine::Resources::Load(PlanePath(i)));
  GameObject* sea = GameObject::Create("sea", root->transform());
  auto water = engine::MakeMaterial("showsea", Color(0.10f, 0.38f, 0.60f));
  water->water = true;
  sea->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::Meshes::SeaPlane(12000.0f, 12, {255, 255, 255, 255})),
      water);

  // The camera point rides on the show plane; the pivot turns the camera about it.
  Transform* point = Child(root->transform(), "campoint", Loop()[1]);  // where the first plane starts
  Transform* pivot = Child(point, "pivot", Vector3::zero());
  show->campointTra = point;
  show->pointshow = pivot->gameObject()->AddComponent<ShowtimePoint>();
  // Without a rotate area the view is still built, but no listener is handed over for turning it.
  if (rotatearea) show->pointshow->rotateAreaBtn = engine::EventListener::Get(rotatearea);
  Transform* cam = Child(pivot, "showcamera", Vector3(-9.0f, 5.0f, -30.0f));
  // Aims 2.5 below the pivot, so the pivot appears above the middle of the view.
  cam->LookAt(pivot->TransformPoint(Vector3(0.0f, -2.5f, 0.0f)));
  auto* camera = cam->gameObject()->AddComponent<engine::Camera>();
  camera->fieldOfView = 45.0f;
  camera->nearClipPlane = 1.0f;
  // Beyond the fog's end at 5000, so distant parts are fully fogged before they are cut off.
  camera->farClipPlane = 6000.0f;
  camera->depth = 1.0f;
  camera->cullingMask = 1 << kLayer;
  // Covers the sea and camera objects made above; planes and the island get the layer in their own
  // builders.
  PlayerFighters::OnLayer(root->transform(), kLayer);
  // Stays hidden until enable().
  root->SetActive(false);
  return show;
}
