/*
 * Assembles the player's fighters in code and picks which one to fly. RegisterTemplates gives
 * Resources one builder per plane index, Resolve turns a requested index into one that has a
 * template, and Create instantiates that template, falling back to a directly built fighter 0.
 * Build puts the object tree together from the per-plane numbers in kSetups and the shape and
 * colours from Look, then wires the parts into the fighter's chase script. Registration has to
 * come first: without it Resolve finds no template and settles on 0. The plane index ties the
 * tables and Look's cases together.
 */
#include "combat/PlayerFighters.h"

#include "combat/CamMove.h"
#include "combat/HealthController.h"
#include "combat/checkcollider.h"
#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// What makes one fighter differ from another in its template.
struct FighterSetup {
  float scale;       // size; 1 is about 15 units nose to tail
  float posDamping;  // chase rates of the rig
  float rotationDamping;
  float empennage_angle;  // control surface deflections
  float flank_angle;
  float machinespeed;  // bullet speed
  float fightdistance;
  // Decides between two flames at x = -0.7 and 0.7 and one on the centre line. A single flame is
  // stored in left_jet, and Build then leaves right_jet unassigned.
  bool twinJets;
  // Given for size 1: Build multiplies both camera distances by scale, so F4's 24 and 6 become
  // 25.2 behind and 6.3 above.
  float camBack;  // camera distance behind and height above the fighter
  float camUp;
  float angleX;  // camera lag at full stick
  float angleY;
  float rotate_xdiss;
};

// By plane index: F4, JAS39, SU34, Mirage2000, LCA, F15, J20, T50, F22, F35.
constexpr std::array<FighterSetup, PlayerFighters::kCount> kSetups = {{
    {1.05f, 3.6f, 3.0f, 18.0f, 16.0f, 820.0f, 1300.0f, true, 24.0f, 6.0f, 5.0f, 6.0f, 1.6f},
    {0.85f, 4.0f, 3.4f, 22.0f, 20.0f, 840.0f, 1350.0f, false, 21.0f, 5.0f, 5.5f, 7.0f, 1.8f},
    {1.20f, 3.5f, 2.9f, 16.0f, 15.0f, 860.0f, 1450.0f, true, 26.0f, 6.5f, 5.0f, 6.0f, 1.6f},
    {0.90f, 4.2f, 3.6f, 22.0f, 22.0f, 880.0f, 1400.0f, false, 21.0f, 5.0f, 6.0f, 7.5f, 1.9f},
    {0.80f, 4.4f, 3.8f, 24.0f, 24.0f, 880.0f, 1400.0f, false, 20.0f, 4.8f, 6.0f, 8.0f, 2.0f},
    {1.10f, 4.2f, 3.6f, 20.0f, 18.0f, 920.0f, 1550.0f, true, 24.0f, 6.0f, 6.0f, 7.0f, 1.9f},
    {1.15f, 4.4f, 3.9f, 22.0f, 20.0f, 950.0f, 1600.0f, true, 25.0f, 6.0f, 6.5f, 7.5f, 2.0f},
    {1.10f, 4.6f, 4.2f, 26.0f, 24.0f, 960.0f, 1650.0f, true, 24.0f, 6.0f, 7.0f, 8.5f, 2.2f},
    {1.05f, 4.8f, 4.4f, 26.0f, 24.0f, 1000.0f, 1750.0f, true, 24.0f, 6.0f, 7.0f, 8.5f, 2.3f},
    {1.00f, 5.0f, 4.6f, 28.0f, 26.0f, 1020.0f, 1800.0f, false, 23.0f, 5.5f, 7.5f, 9.0f, 2.4f},
}};

Transform* Child(Transform* parent, const char* name, Vector3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  return go->transform();
}

engine::BoxCollider* Box(Transform* on, Vector3 center, Vector3 size, bool trigger) {
  auto* box = on->gameObject()->AddComponent<engine::BoxCollider>();
  box->center = center;
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// Draws a mesh on the object; flames and flashes are unlit and add their light.
void Draw(Transform* on, engine::Mesh mesh, const char* material, bool lit = true) {
  auto m = engine::MakeMaterial(material, engine::Color::white());
  m->lit = lit;
  m->additive = !lit;
  on->gameObject()->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)), m);
}

// A muzzle: its object is also the flash, a short flame and a soft glow across it that faces
// the chase camera behind.
Transform* Muzzle(Transform* body, const char* name, Vector3 at, float s) {
  Transform* muzzle = Child(body, name, at);
  engine::Mesh flash = engine::Meshes::BulletTracer(3.0f * s, 0.6f * s, {200, 110, 35, 255});
  Draw(muzzle, std::move(flash), "flash", false);
  engine::Mesh glow;
  engine::Meshes::AppendBillboard(glow, Vector3(0, 0, 1.5f * s), 2.2f * s, 45.0f, {255, 170, 70, 190},
                                  Vector3::right(), Vector3::up());
  auto m = engine::MakeMaterial("flash glow", engine::Color::white());
  m->lit = false;
  m->additive = true;
  m->soft = true;
  // The glow needs an object of its own because the muzzle object already carries the flash mesh
  // with a different material. As a child it shows and hides along with the muzzle.
  engine::GameObject* g = engine::GameObject::Create("glow", muzzle);
  g->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(glow)), m);
  return muzzle;
}

}  // namespace

// The order here fixes the plane index for the rows of kSetups and playerCtlatt and for the cases
// in Look. Moving a name means moving its row and case too. The names also form the template
// paths, so renaming one changes the path that must be loaded.
const std::array<std::string, PlayerFighters::kCount> PlayerFighters::playernames = {
    "F4", "JAS39", "SU34", "Mirage2000", "LCA", "F15", "J20", "T50", "F22", "F35"};

// takeoffspeed, maxspeedlimit, maxspeed, accspeed, rotatex, rotatey, bodyz
const std::array<ctl_att, PlayerFighters::kCount> PlayerFighters::playerCtlatt = {{
    {90, 130, 170, 22, 55, 42, 90},
    {88, 134, 176, 24, 60, 46, 100},
    {96, 138, 184, 24, 54, 42, 85},
    {90, 142, 188, 27, 62, 48, 105},
    {86, 146, 192, 28, 68, 52, 115},
    {94, 152, 204, 30, 64, 50, 105},
    {96, 158, 212, 32, 68, 54, 110},
    {92, 162, 220, 33, 74, 58, 125},
    {94, 168, 228, 35, 76, 60, 125},
    {90, 172, 236, 37, 80, 62, 135},
}};

Transform* PlayerFighters::Jet(Transform* body, const char* name, Vector3 at, float s) {
  Transform* jet = Child(body, name, at);
  // The flame mesh extends along its own +z, so the half turn about y sends it out behind the
  // aircraft. Stretching the object's z scale then lengthens it backwards.
  jet->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  Draw(jet, engine::Meshes::BulletTracer(4.0f * s, 0.7f * s, {255, 150, 60, 255}), "jet", false);
  return jet;
}

// Overwrites the layer on the whole subtree, depth first, so a child that needs a different layer
// must be given it after this call.
void PlayerFighters::OnLayer(Transform* t, int layer) {
  t->gameObject()->layer = layer;
  for (Transform* child : t->children()) OnLayer(child, layer);
}

// The index is used unchecked here, as in TwinJets, Look and Build, so callers pass 0..9, normally
// a value that went through Resolve.
float PlayerFighters::Scale(int i) {
  return kSetups[static_cast<size_t>(i)].scale;
}

bool PlayerFighters::TwinJets(int i) {
  return kSetups[static_cast<size_t>(i)].twinJets;
}

FighterLook PlayerFighters::Look(int i) {
  FighterLook look;
  look.scale = kSetups[static_cast<size_t>(i)].scale;
  // A case sets just what differs from FighterLook's defaults. F15, for example, sets no colours
  // and SU34 keeps the default sweep.
  switch (i) {
    case 0:  // F4: broad, mildly swept, camouflage green
      look.wingSweep = 45.0f;
      look.body = {120, 130, 104};
      look.wing = {104, 114, 90};
      break;
    case 1:  // JAS39: delta with canards, light grey
      look.wingSweep = 55.0f;
      look.wingSpan = 0.85f;
      look.canards = true;
      look.body = {176, 182, 188};
      break;
    case 2:  // SU34: heavy twin tails, sea blue
      look.twinTails = true;
      look.wingSpan = 1.15f;
      look.body = {110, 134, 160};
      look.wing = {96, 118, 144};
      break;
    case 3:  // Mirage2000: pure delta, sand
      look.wingSweep = 58.0f;
      look.wingSpan = 0.9f;
      look.body = {190, 176, 140};
      look.wing = {172, 158, 124};
      break;
    case 4:  // LCA: small delta, white
      look.wingSweep = 52.0f;
      look.wingSpan = 0.8f;
      look.body = {214, 216, 220};
      break;
    case 5:  // F15: twin tails, wide span, grey
      look.twinTails = true;
      look.wingSweep = 42.0f;
      look.wingSpan = 1.1f;
      break;
    case 6:  // J20: canards and twin tails, dark grey
      look.twinTails = true;
      look.canards = true;
      look.wingSweep = 50.0f;
      look.body = {90, 96, 104};
      look.wing = {78, 84, 92};
      break;
    case 7:  // T50: twin tails, splinter blue
      look.twinTails = true;
      look.wingSweep = 46.0f;
      look.body = {130, 150, 176};
      look.accent = {60, 76, 110};
      break;
    case 8:  // F22: twin tails, stealth grey
      look.twinTails = true;
      look.wingSweep = 42.0f;
      look.body = {132, 138, 146};
      look.wing = {118, 124, 132};
      break;
    default:  // F35: twin tails, compact, dark
      look.twinTails = true;
      look.wingSweep = 40.0f;
      look.wingSpan = 0.9f;
      look.body = {100, 106, 114};
      look.canopy = {120, 100, 40};
      break;
  }
  return look;
}

int PlayerFighters::Resolve(int planeindex) {
  // The range test has to precede the name lookup below, which indexes the array directly. An
  // index of -1 or 10 is logged and becomes 0.
  if (planeindex < 0 || planeindex >= kCount) {
    engine::Debug::LogError("Plane index " + std::to_string(planeindex) + " is outside 0..9: flying " +
                            playernames[0] + " instead");
    return 0;
  }
  const std::string path = "Player/" + playernames[static_cast<size_t>(planeindex)];
  // Index 0 is tested like the others, but the fallback is also 0, so the result is a valid table
  // index and no promise that its template exists. Create covers that case by building fighter 0
  // itself.
  if (!engine::Resources::Load(path)) {
    engine::Debug::LogError("No fighter template \"" + path + "\": flying " + playernames[0] + " instead");
    return 0;
  }
  return planeindex;
}

GameObject* PlayerFighters::Build(int i) {
  const FighterSetup& setup = kSetups[static_cast<size_t>(i)];
  const float s = setup.scale;
  GameObject* root = GameObject::Create(playernames[static_cast<size_t>(i)]);
  root->AddComponent<engine::Rigidbody>();
  auto* health = root->AddComponent<HealthController>();
  auto* fighter = root->AddComponent<plane_smothfollow>();
  Transform* rig = root->transform();

  // The body: the hit volume that enemy shots look for, and everything that banks with it.
  Transform* body = Child(rig, "body", Vector3::zero());
  // The tag and the solid box sit on the body and not on the root, so the hit volume banks with
  // the visible aircraft.
  body->gameObject()->tag = "Player";
  Box(body, Vector3::zero(), Vector3(10.0f, 3.0f, 15.0f) * s, false);
  Draw(body, Look(i).Build(), playernames[static_cast<size_t>(i)].c_str());
  fighter->plane_body = body;
  // Attachment points are laid out for size 1 and multiplied by s. For LCA, at 0.8, this one lands
  // at (-2.88, 0, -2).
  fighter->leftblank = Child(body, "leftblank", Vector3(-3.6f, 0.0f, -2.5f) * s);
  fighter->rightblank = Child(body, "rightblank", Vector3(3.6f, 0.0f, -2.5f) * s);
  fighter->leftempennage = Child(body, "leftempennage", Vector3(-1.8f, 0.3f, -6.5f) * s);
  fighter->rightempennage = Child(body, "rightempennage", Vector3(1.8f, 0.3f, -6.5f) * s);
  fighter->left_fire = Muzzle(body, "left_fire", Vector3(-1.2f, 0.2f, 6.0f) * s, s);
  fighter->right_fire = Muzzle(body, "right_fire", Vector3(1.2f, 0.2f, 6.0f) * s, s);
  fighter->left_missile = Child(body, "left_missile", Vector3(-3.0f, -0.6f, 0.5f) * s);
  fighter->right_missile = Child(body, "right_missile", Vector3(3.0f, -0.6f, 0.5f) * s);
  if (setup.twinJets) {
    fighter->left_jet = Jet(body, "left_jet", Vector3(-0.7f, 0.0f, -7.6f) * s, s);
    fighter->right_jet = Jet(body, "right_jet", Vector3(0.7f, 0.0f, -7.6f) * s, s);
  } else {
    fighter->left_jet = Jet(body, "jet", Vector3(0.0f, 0.0f, -7.6f) * s, s);
  }
  fighter->youdaodan_point = Child(body, "youdaodan_point", Vector3(0.0f, -0.8f, -6.0f) * s);
  fighter->effectpoint = Child(body, "effectpoint", Vector3(0.0f, 0.5f, -3.0f) * s);
  // The field keeps the object and not the trail component, so the whole smoke object can be
  // switched or moved to another layer, as happens further down.
  fighter->speedsmoke = Child(body, "speedsmoke", Vector3(0.0f, 0.0f, -8.0f) * s)->gameObject();
  auto* trail = fighter->speedsmoke->AddComponent<engine::TrailRenderer>();
  trail->time = 1.5f;
  trail->startWidth = 1.4f * s;
  trail->startColor = {1.0f, 1.0f, 1.0f, 0.6f};

  // The airfield sensor reaches further down than the crash sensor, so that a landing
  // reports the runway before the crash sensor can touch it.
  Transform* ground = Child(body, "groundsensor", Vector3::zero());
  // At size 1 this box spans y from -4 to -1, while the crash box below spans -0.75 to 0.75. For
  // SU34, at 1.2, that is a reach of 4.8 units down against 0.9. Changing either box must keep
  // this gap.
  Box(ground, Vector3(0.0f, -2.5f, 0.0f) * s, Vector3(4.0f, 3.0f, 10.0f) * s, true);
  ground->gameObject()->AddComponent<groundtrigger>();
  Transform* crash = Child(body, "crashsensor", Vector3::zero());
  Box(crash, Vector3::zero(), Vector3(6.0f, 1.5f, 12.0f) * s, true);
  crash->gameObject()->AddComponent<checkcollider>()->player = fighter;

  // The camera pivot and the battle cameras behind and above the fighter.
  Transform* pivot = Child(rig, "CamMove", Vector3::zero());
  auto* cam_move = pivot->gameObject()->AddComponent<CamMove>();
  // The cameras hang from the pivot beside the body, not beneath it, so the body's banking does
  // not roll the view.
  Transform* camObject = Child(pivot, "Main Camera", Vector3(0.0f, setup.camUp, -setup.camBack) * s);
  camObject->gameObject()->tag = "MainCamera";
  // Tilts the camera down towards the rig's origin. It depends on the offset set just above, so it
  // must come after it.
  camObject->LookAt(pivot->position());
  auto* mainCam = camObject->gameObject()->AddComponent<engine::Camera>();
  mainCam->nearClipPlane = 1.0f;
  mainCam->farClipPlane = 9000.0f;
  auto* nearCam =
      Child(camObject, "Near Camera", Vector3::zero())->gameObject()->AddComponent<engine::Camera>();
  nearCam->nearClipPlane = 0.3f;
  nearCam->farClipPlane = 60.0f;
  nearCam->depth = 1.0f;
  // Drops just kNearLayer from the main view. The body stays in it, so parts of the fighter beyond
  // the near camera's 60 units are still drawn.
  mainCam->cullingMask = ~(1 << kNearLayer);
  nearCam->cullingMask = (1 << kLayer) | (1 << kNearLayer);
  // Runs once all the body's children exist, because a child added later would not get the layer.
  // The flames, muzzles and sensors are included.
  OnLayer(body, kLayer);
  // Must follow the OnLayer call, which would otherwise put the smoke back on kLayer, where the
  // near camera also draws it.
  fighter->speedsmoke->layer = 0;  // the trail reaches far behind: the main camera's
  cam_move->body = body;
  cam_move->camtra = camObject;
  cam_move->angleX = setup.angleX;
  cam_move->angleY = setup.angleY;
  cam_move->rotate_xdiss = setup.rotate_xdiss;

  fighter->PlayerHealth = health;
  fighter->mainCam = mainCam;
  fighter->nearCam = nearCam;
  fighter->cam_move = cam_move;
  fighter->posDamping = setup.posDamping;
  fighter->rotationDamping = setup.rotationDamping;
  fighter->empennage_angle = setup.empennage_angle;
  fighter->flank_angle = setup.flank_angle;
  fighter->machinespeed = setup.machinespeed;
  fighter->fightdistance = setup.fightdistance;
  return root;
}

plane_smothfollow* PlayerFighters::Create(int planeindex, int& used) {
  // From here on `used` and not `planeindex` selects the template, so the caller can match tuning
  // and loadout to the fighter really flown.
  used = Resolve(planeindex);
  const std::string path = "Player/" + playernames[static_cast<size_t>(used)];
  GameObject* go = engine::Instantiate(engine::Resources::Load(path));
  if (plane_smothfollow* f = go ? go->GetComponent<plane_smothfollow>() : nullptr) return f;
  engine::Debug::LogError("The template \"" + path + "\" gives no fighter: flying " + playernames[0] +
                          " instead");
  // The instance exists but carries no fighter component, so it is removed before the replacement
  // is built; otherwise both would stay in the scene.
  if (go) engine::Object::Destroy(go);
  used = 0;
  // Skips Resources altogether, so it works even when the template of fighter 0 is the one that
  // failed. The object built is itself the fighter, not a copy of a template.
  return Build(0)->GetComponent<plane_smothfollow>();
}

void PlayerFighters::RegisterTemplates() {
  for (int i = 0; i < kCount; ++i) {
    // The index is captured by value because the builder outlives this loop; a reference to i
    // would dangle by the time it is called.
    engine::Resources::Register("Player/" + playernames[static_cast<size_t>(i)], [i] { return Build(i); });
  }
}
