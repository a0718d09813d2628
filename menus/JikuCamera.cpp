/*
 * Builds the hangar scene and the fighter models as resource templates, and runs the hangar
 * camera. RegisterTemplates has to run before a template is loaded by its path. The component has
 * two modes, told apart by lockCamera: locked, the turntable turns by itself; unlocked, a finger
 * turns the pivot and the camera, its child, orbits. startfun plays the clip forward and unlocks
 * through startset when it ends; ResetRotate locks at once and plays it backward through endanima.
 * Both modes change rotationX and rotationY and pass them to the pivot through ApplyRotation.
 */
#include "menus/JikuCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/PlayerFighters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/ui/Animation.h"
#include "foundation/GlobalInf.h"
#include "menus/GarageUI.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kGarage = "obj/garage";
// The hangar stands away from the showcase; each camera draws only its own layer.
const Vector3 kTurntable(0.0f, 0.0f, -3000.0f);
// The camera moved in for the drag view; it looks down at the fighter at this slope.
const Vector3 kCamNear(0.0f, 4.65f, -24.0f);

// The camera of the hangar panel: back far enough for the fighter to fit the area between the
// panel's columns on this screen, and moved sideways so that the fighter stands in its middle.
Vector3 CamFar() {
  const float right = GlobalInf::screenRatioWidth * 0.5f;
  // The floor of 100 keeps the division below away from zero and negative widths on narrow
  // screens. An area of 431 or more leaves d at 31; 215.5 doubles it to 62, and the floor caps it
  // near 134.
  const float area = std::max(100.0f, 2.0f * right - GarageUI::listWidth - GarageUI::infoWidth);
  const float middle = (GarageUI::listWidth - GarageUI::infoWidth) * 0.5f;  // UI units right of centre
  const float d = 31.0f * std::max(1.0f, 431.0f / area);
  // World units per UI unit at that distance (a 40 degree view spans 480 UI units).
  const float perUI = 2.0f * d * std::tan(20.0f * engine::Mathf::Deg2Rad) / 480.0f;
  // x is negated because moving the camera left makes the fighter appear further right. y keeps
  // the slope of kCamNear, so d = 31 gives a height of about 6.0.
  return {-middle * perUI, d * kCamNear.y / -kCamNear.z, -d};
}

// i indexes the names unchecked, so callers have to keep it in range; ModelTemplate tests it
// first.
std::string ModelPath(int i) {
  return "obj/garage_" + PlayerFighters::playernames[static_cast<size_t>(i)];
}

Transform* Child(Transform* parent, const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go->transform();
}

// The box's place is baked into the mesh, so the child itself stays at the parent's origin.
void Solid(Transform* parent, const char* name, Vector3 centre, Vector3 half, engine::Color32 color) {
  engine::Mesh m;
  engine::Meshes::AddBox(m, centre, half, color);
  Child(parent, name, Vector3::zero())
      ->gameObject()
      ->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(m)),
                                           engine::MakeMaterial(name, engine::Color::white()));
}

GameObject* Model(int i) {
  GameObject* root = GameObject::Create("garage_" + PlayerFighters::playernames[static_cast<size_t>(i)]);
  root->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(PlayerFighters::Look(i).Build()),
      engine::MakeMaterial(root->name, engine::Color::white()));
  root->layer = JikuCamera::kLayer;
  return root;
}

// The hangar: floor, walls and roof beams around a turntable; the orbit pivot over its centre
// carries the camera, and the clip "showplane" moves the camera in.
GameObject* Garage() {
  GameObject* root = GameObject::Create("garage");
  root->transform()->SetPosition(kTurntable);
  Transform* t = root->transform();
  // Box sizes are given as halves: the floor's top is at y = 0, the walls reach from 0 to 50 and
  // the roof's underside lies at 50.
  Solid(t, "floor", Vector3(0, -0.5f, 0), Vector3(90, 0.5f, 90), {70, 74, 80, 255});
  Solid(t, "backwall", Vector3(0, 25, 60), Vector3(90, 25, 1), {96, 104, 116, 255});
  Solid(t, "leftwall", Vector3(-60, 25, 0), Vector3(1, 25, 90), {86, 94, 106, 255});
  Solid(t, "rightwall", Vector3(60, 25, 0), Vector3(1, 25, 90), {86, 94, 106, 255});
  Solid(t, "frontwall", Vector3(0, 25, -60), Vector3(90, 25, 1), {86, 94, 106, 255});
  Solid(t, "roof", Vector3(0, 50.5f, 0), Vector3(90, 0.5f, 90), {60, 64, 72, 255});
  for (int k = -2; k <= 2; ++k)
    Solid(t, "beam", Vector3(static_cast<float>(k) * 22.0f, 47, 0), Vector3(1.2f, 1.5f, 60),
          {150, 130, 70, 255});
  // The stripes' tops lie at y = 0.04, just above the floor's top, so the two surfaces don't
  // compete for the same depth.
  for (int k = -1; k <= 1; ++k)
    Solid(t, "stripe", Vector3(static_cast<float>(k) * 24.0f, 0.02f, 30), Vector3(0.6f, 0.02f, 20),
          {220, 190, 60, 255});
  engine::Mesh disc;
  engine::Meshes::AddColumn(disc, Vector3::zero(), 13.0f, 0.6f, 32, {120, 126, 136, 255});
  Transform* table = Child(t, "turntable", Vector3::zero());
  table->gameObject()->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(std::move(disc)),
      engine::MakeMaterial("turntable", engine::Color::white()));

  JikuCamera* jiku = root->AddComponent<JikuCamera>();
  jiku->postra = table;
  Transform* pivot = Child(t, "pivot", Vector3(0.0f, 3.0f, 0.0f));
  jiku->m_trans = pivot;
  const Vector3 far = CamFar();
  Transform* cam = Child(pivot, "garagecamera", far);
  // Aims at a point with the camera's own x, so the view only tilts down and doesn't swing
  // sideways. The tilt fits both ends of the clip because CamFar and kCamNear share one slope;
  // that is why a position track is enough.
  cam->LookAt(pivot->TransformPoint(Vector3(far.x, 0.0f, 0.0f)));
  auto* camera = cam->gameObject()->AddComponent<engine::Camera>();
  camera->fieldOfView = 40.0f;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 400.0f;
  camera->depth = 2.0f;
  camera->cullingMask = 1 << JikuCamera::kLayer;

  auto* anim = root->AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "showplane";
  clip.length = JikuCamera::showLength;
  engine::AnimationTrack track;
  // The path is made of object names below root, so it has to match the names given to the pivot
  // and the camera above.
  track.path = "pivot/garagecamera";
  track.property = engine::AnimatedProperty::LocalPosition;
  track.x = engine::AnimationCurve::EaseInOut(0.0f, far.x, clip.length, kCamNear.x);
  track.y = engine::AnimationCurve::EaseInOut(0.0f, far.y, clip.length, kCamNear.y);
  track.z = engine::AnimationCurve::EaseInOut(0.0f, far.z, clip.length, kCamNear.z);
  clip.tracks.push_back(track);
  anim->AddClip(clip);
  jiku->startanima = anim;
  // Comes after all the parts are made: the camera's mask leaves out anything on another layer.
  PlayerFighters::OnLayer(t, JikuCamera::kLayer);
  return root;
}

}  // namespace

void JikuCamera::RegisterTemplates() {
  engine::Resources::Register(kGarage, Garage);
  for (int i = 0; i < PlayerFighters::kCount; ++i)
    engine::Resources::Register(ModelPath(i), [i] { return Model(i); });
}

const engine::Template* JikuCamera::ModelTemplate(int i) {
  if (i < 0 || i >= PlayerFighters::kCount) return nullptr;
  return engine::Resources::Load(ModelPath(i));
}

// A scale of 1 stands 2.2 above the turntable's origin, a scale of 1.5 stands 3.0. An index out of
// range is treated as scale 1 rather than failing.
PosRot JikuCamera::ModelPos(int i) {
  // The bigger fighters stand a little higher over the turntable, nose to the camera's left.
  const float s = i >= 0 && i < PlayerFighters::kCount ? PlayerFighters::Scale(i) : 1.0f;
  return {kTurntable + Vector3(0.0f, 1.6f * s + 0.6f, 0.0f), Vector3(0.0f, 235.0f, 0.0f)};
}

void JikuCamera::Awake() {
  lockCamera = true;
}

// The pitch is applied first and the yaw about the vertical after it, so the view doesn't roll. A
// positive rotationY turns about left, which lowers the camera.
void JikuCamera::ApplyRotation() {
  if (!m_trans) return;
  m_trans->SetLocalRotation(Quaternion::AngleAxis(rotationX, Vector3::up()) *
                            Quaternion::AngleAxis(rotationY, Vector3::left()));
}

void JikuCamera::Update() {
  const float dt = engine::Time::deltaTime;
  if (lockCamera) {
    if (postra) postra->Rotate(Vector3::up(), -5.0f * dt, engine::Space::World);
    // lerpPercent starts at 1, so this runs only after ResetRotate has set it to 0. At 1.5 per
    // second the pitch runs down towards level in about two thirds of a second; the yaw stays
    // where the drag left it.
    if (lerpPercent < 1.0f) {
      rotationY = lerpRotationY * (1.0f - lerpPercent);
      lerpPercent = std::min(1.0f, lerpPercent + 1.5f * dt);
      ApplyRotation();
    }
    return;
  }
  rotationX = std::fmod(rotationX, 360.0f);
  if (engine::Input::touchCount() >= 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) {
      preRotationX = rotationX;
      preRotationY = rotationY;
      // A jump of 100 or more in one frame is dropped, and since the old angles were stored just
      // before, it also leaves both speeds at 0.
      if (touch.deltaPosition.magnitude() < 100.0f) {
        rotationX += touch.deltaPosition.x * sensitivityX;
        rotationY += touch.deltaPosition.y * sensitivityY;
      }
      // The turn of the latest move is kept as the speed for coasting: a move of 10 at sensitivity
      // 0.5 gives 5 degrees a frame.
      speedx = rotationX - preRotationX;
      speedy = rotationY - preRotationY;
      flag = false;
    } else if (touch.phase == engine::TouchPhase::Ended) {
      flag = true;
    }
  }
  // Each frame adds the speed and then takes a twentieth off it: a yaw speed of 5 adds 5, 4.75,
  // 4.51 and so on, about 100 degrees in all.
  if (flag) {
    rotationX += speedx;
    rotationY += speedy;
    speedx -= speedx / 20.0f;
    speedy -= speedy / 20.0f;
  }
  // The moved-in camera rests about 11 degrees above the pivot, so 10 lowers it almost to the
  // pivot's height and -30 raises it to about 41 degrees.
  rotationY = engine::Mathf::Clamp(rotationY, -30.0f, 10.0f);
  ApplyRotation();
}

void JikuCamera::startfun() {
  if (startanima) {
    // endanima leaves the state at speed -1, so time and speed have to be set again before playing
    // forward.
    if (engine::AnimationState* s = (*startanima)["showplane"]) {
      s->time = 0.0f;
      s->speed = 1.0f;
    }
    startanima->Play("showplane");
  }
  const engine::AnimationState* s = startanima ? (*startanima)["showplane"] : nullptr;
  // Without the clip the unlock still comes, after showLength.
  Invoke("startset", s ? s->length : showLength, [this] { startset(); });
}

void JikuCamera::startset() {
  lockCamera = false;
  if (!m_trans) return;
  const Vector3 e = m_trans->localEulerAngles();
  rotationX = e.y;
  rotationY = e.x > 180.0f ? 360.0f - e.x : e.x;
}

void JikuCamera::ResetRotate() {
  lerpPercent = 0.0f;
  lockCamera = true;
  lerpRotationX = rotationX;
  lerpRotationY = rotationY;
  // flag may still be set, but with both speeds at 0 coasting adds nothing once the camera is
  // unlocked again.
  speedx = 0.0f;
  speedy = 0.0f;
  endanima();
}

void JikuCamera::endanima() {
  if (!startanima) return;
  if (engine::AnimationState* s = (*startanima)["showplane"]) {
    // Backward play has to begin at the clip's end; from time 0 there would be nothing left to
    // play.
    s->time = s->length;
    s->speed = -1.0f;
  }
  startanima->Play("showplane");
}
