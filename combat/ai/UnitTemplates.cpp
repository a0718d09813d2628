/*
 * Builds the object trees of both sides' fighters, warships and buildings, and registers one
 * factory per resource path. Register walks the path lists of AIPool and FriendPool and passes the
 * list index on as model or kind. That index picks the setup row, the mesh and the mounts, so the
 * path lists, kShips, kBuildings and the mesh code must keep the same order. Fighter, Warship and
 * Building serve both sides, with the controller class as template argument and the side as a flag
 * that sets tags and colours.
 */
#include "combat/ai/UnitTemplates.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "combat/FighterLook.h"
#include "combat/HealthController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/BuildingAIController.h"
#include "combat/ai/Fri_building.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/Fri_ship.h"
#include "combat/ai/FriendPool.h"
#include "combat/ai/ShipController.h"
#include "combat/ai/ShipLook.h"
#include "combat/ai/WeaponFight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"

using engine::Color32;
using engine::GameObject;
using engine::Mesh;
using engine::Transform;
using engine::Vector3;

namespace {

// Layers the battle camera culls by distance: fighters far, ships farther, buildings nearer.
constexpr int kFighterLayer = 11;
constexpr int kShipLayer = 16;
constexpr int kBuildingLayer = 15;

// The kind of either side's unit core.
void SetKind(AIController& u, AI_TYPE t) {
  u.ai_type = t;
}
// The two sides keep the kind in differently named fields; the overload pair lets Warship and
// Building set it with one call, resolved by the controller's base class.
void SetKind(Fri_AIController& u, AI_TYPE t) {
  u.fri_type = t;
}

// The root's name of a template path ("Ships/mujian_AI" -> "mujian_AI"); its copies are found
// free by that name + "(Clone)".
std::string RootName(const char* path) {
  const std::string p = path;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
  return p.substr(p.rfind('/') + 1);
}

// Side colours: enemy red, friendly blue.
Color32 Mark(bool friendly) {
  return friendly ? Color32{40, 110, 230, 255} : Color32{210, 40, 36, 255};
}

using engine::Meshes::AddBox;

// A column standing on base.
void Column(Mesh& m, Vector3 base, float radius, float height, Color32 color, int sides = 10) {
  engine::Meshes::AddColumn(m, base, radius, height, sides, color);
}

// A flag on a pole: the side at a glance from the air.
void Flag(Mesh& m, Vector3 foot, float height, bool friendly) {
  // Box sizes are half extents: a pole of height 10 has its centre at 5 and reaches 5 each way, so
  // it stands on foot. The cloth is then centred at 8.8 and spans 7.8 to 9.8.
  AddBox(m, foot + Vector3(0, height * 0.5f, 0), {0.25f, height * 0.5f, 0.25f}, {200, 200, 205, 255});
  AddBox(m, foot + Vector3(1.8f, height - 1.2f, 0), {1.6f, 1.0f, 0.12f}, Mark(friendly));
}

// Model 0 gets the first shape and palette, and other values get the second. Fields not set here,
// such as wingSpan for model 0, keep FighterLook's defaults.
FighterLook Look(int model, bool friendly) {
  FighterLook look;
  if (model == 0) {  // F22: twin tails, moderate sweep
    look.twinTails = true;
    look.wingSweep = 42.0f;
  } else {  // F2000: delta with canards
    look.canards = true;
    look.wingSweep = 55.0f;
    look.wingSpan = 0.9f;
  }
  if (friendly) {
    look.body = model == 0 ? Color32{168, 184, 206, 255} : Color32{214, 218, 226, 255};
    look.wing = model == 0 ? Color32{150, 166, 190, 255} : Color32{196, 202, 212, 255};
    look.accent = Mark(true);
    look.canopy = {60, 90, 140, 255};
  } else {
    look.body = model == 0 ? Color32{92, 70, 68, 255} : Color32{70, 72, 78, 255};
    look.wing = model == 0 ? Color32{80, 60, 58, 255} : Color32{60, 62, 68, 255};
    look.accent = Mark(false);
    look.canopy = {150, 110, 30, 255};
  }
  return look;
}

// Takes the mesh by value so that callers can move a freshly built one in; it is then passed on as
// a shared const mesh.
void Draw(GameObject* go, Mesh mesh, const std::string& name, engine::Color tint = engine::Color::white()) {
  go->AddComponent<engine::MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)),
                                         engine::MakeMaterial(name, tint));
}

// The position is relative to parent, so a muzzle made this way turns along with its mount or
// fighter body.
Transform* Child(Transform* parent, const char* name, Vector3 local) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  return go->transform();
}

// A part of a warship or building: a solid box tagged for the projectiles, child of the unit.
GameObject* Part(Transform* unit, const char* name, const char* tag, int layer, Vector3 centre,
                 Vector3 size) {
  // Must be a direct child of the unit: bulletmove finds the controller of a hit warship or
  // building on the parent of the object it hit.
  GameObject* go = GameObject::Create(name, unit);
  go->tag = tag;
  go->layer = layer;
  auto* box = go->AddComponent<engine::BoxCollider>();
  // The offset goes into the collider while the object stays at the unit's origin, so a mesh drawn
  // on the part can use the unit's coordinates.
  box->center = centre;
  box->size = size;
  return go;
}

// A mount with its muzzle: a gun turret or a missile rack on the deck or roof.
WeaponFight* Mount(Transform* unit, const char* name, Vector3 at, bool gun, int layer) {
  GameObject* go = GameObject::Create(name, unit);
  go->layer = layer;
  go->transform()->SetLocalPosition(at);
  auto* w = go->AddComponent<WeaponFight>();
  // Selects the bullet or the missile path in WeaponFight::fight. Only this flag and the muzzle
  // are set here; the target comes from the owning unit later.
  w->ismachinegun = gun;
  Mesh look;
  if (gun) {
    Column(look, Vector3::zero(), 2.2f, 1.6f, {120, 124, 130, 255});
    AddBox(look, {0.0f, 1.3f, 2.6f}, {0.25f, 0.25f, 2.4f}, {80, 82, 88, 255});
  } else {
    AddBox(look, {0.0f, 1.0f, 0.0f}, {2.2f, 1.0f, 2.6f}, {110, 116, 100, 255});
    for (float x : {-1.1f, 1.1f}) AddBox(look, {x, 2.4f, 0.0f}, {0.45f, 0.45f, 2.4f}, {220, 220, 215, 255});
  }
  Draw(go, std::move(look), name);
  // Near the tip of the gun barrel, which spans z 0.2 to 5.0. As a child of the mount, the muzzle
  // swings round when WeaponFight turns the mount.
  w->shotpoint = Child(go->transform(), "shotpoint", Vector3(0.0f, 1.5f, 4.5f));
  return w;
}

// Fighters: the unit core on the root with its hit volume, the body that banks, two muzzles
// and the decoy point.
template <class Pilot>
GameObject* Fighter(const char* name, int model, bool friendly) {
  // Collider, health and pilot sit together on the root because bulletmove looks up a fighter's
  // controller on the very object it hit, not on a parent as for warships and buildings.
  GameObject* root = GameObject::Create(name);
  root->tag = friendly ? "friplane" : "AIPlane";
  root->layer = kFighterLayer;
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->size = Vector3(12.0f, 4.0f, 15.0f);
  auto* health = root->AddComponent<HealthController>();
  auto* p = root->AddComponent<Pilot>();
  p->health_con = health;
  GameObject* body = GameObject::Create("body", root->transform());
  body->layer = kFighterLayer;
  Draw(body, UnitTemplates::FighterMesh(model, friendly), name);
  p->bodyself = body;
  // Muzzles and decoy point hang on body, so they follow its roll while the hit box stays with the
  // root.
  p->leftfire = Child(body->transform(), "leftfire", Vector3(-1.2f, 0.2f, 7.0f));
  p->rightfire = Child(body->transform(), "rightfire", Vector3(1.2f, 0.2f, 7.0f));
  p->youdaodan_point = Child(body->transform(), "youdaodan_point", Vector3(0.0f, -0.8f, -6.0f));
  p->FightDistance = model == 0 ? 1500.0f : 1600.0f;
  p->patroldis = 800.0f;
  p->rotatediss = model == 0 ? 1.2f : 1.35f;
  p->machineshotspeed = 900.0f;
  return root;
}

// Per warship kind: length, hull box, mounts (position, gun) and the enemy speed.
struct ShipSetup {
  // Warship places the mounts at fractions of this length: -0.3 on the 120 long ship puts the
  // launcher at z = -36.
  float length;
  Vector3 hullSize;
  // Height above the unit's origin at which mounts and flag stand; the effect point lies 4 above
  // it.
  float deck;
  // Applies to enemy ships; friendly ones get an AIspeed of 0.
  float speed;
  // Selects the carrier mesh in ShipMesh. Warship goes by kind instead for mounts and take-off
  // points, so this flag and the row's position must agree.
  bool carrier;
};
// Indexed by kind without a check, so kind must be 0 to 2.
constexpr ShipSetup kShips[3] = {
    {120.0f, {16.0f, 14.0f, 120.0f}, 5.0f, 18.0f, false},
    {200.0f, {27.0f, 22.0f, 200.0f}, 8.0f, 12.0f, false},
    {300.0f, {60.0f, 24.0f, 300.0f}, 17.0f, 8.0f, true},
};

// The root gets health and controller but no tag or collider here: hits land on the hull or bridge
// box and reach the controller through the parent.
template <class Ship>
GameObject* Warship(const char* name, int kind, bool friendly) {
  const ShipSetup& s = kShips[kind];
  GameObject* root = GameObject::Create(name);
  root->layer = kShipLayer;
  auto* health = root->AddComponent<HealthController>();
  auto* ship = root->AddComponent<Ship>();
  ship->health_con = health;
  SetKind(*ship, AI_TYPE::aiship);
  const char* tag = friendly ? "friship" : "ship";
  // The centre lies a quarter of the height up, so the box dips below the origin: at height 14 it
  // spans y -3.5 to 10.5.
  GameObject* hull =
      Part(root->transform(), "hull", tag, kShipLayer, Vector3(0.0f, s.hullSize.y * 0.25f, 0.0f), s.hullSize);
  Draw(hull, UnitTemplates::ShipMesh(kind, friendly), name);
  ship->bodyself = hull;
  // Overlaps the hull box so that no gap opens between them: on the 120 long ship it spans y 7 to
  // 21, while the hull box ends at 10.5.
  Part(root->transform(), "bridge", tag, kShipLayer, Vector3(0.0f, s.hullSize.y, -s.length * 0.05f),
       Vector3(s.hullSize.x * 0.5f, s.hullSize.y, s.length * 0.25f));
  ship->effectpoint = Child(root->transform(), "effectpoint", Vector3(0.0f, s.deck + 4.0f, 0.0f));
  ship->AIspeed = friendly ? 0.0f : s.speed;
  ship->FightDistance = 1500.0f;
  const float l = s.length;
  if (kind == 0) {
    ship->weaponlist = {
        Mount(root->transform(), "gun", Vector3(0, s.deck, l * 0.3f), true, kShipLayer),
        Mount(root->transform(), "launcher", Vector3(0, s.deck, -l * 0.3f), false, kShipLayer)};
  } else if (kind == 1) {
    ship->weaponlist = {
        Mount(root->transform(), "gun0", Vector3(0, s.deck, l * 0.32f), true, kShipLayer),
        Mount(root->transform(), "gun1", Vector3(0, s.deck, -l * 0.32f), true, kShipLayer),
        Mount(root->transform(), "gun2", Vector3(s.hullSize.x * 0.3f, s.deck, l * 0.12f), true, kShipLayer),
        Mount(root->transform(), "launcher", Vector3(-s.hullSize.x * 0.3f, s.deck, -l * 0.12f), false,
              kShipLayer)};
  } else {
    ship->weaponlist = {
        Mount(root->transform(), "gun0", Vector3(s.hullSize.x * 0.4f, s.deck, l * 0.35f), true, kShipLayer),
        Mount(root->transform(), "gun1", Vector3(-s.hullSize.x * 0.5f, s.deck, -l * 0.4f), true, kShipLayer),
        Mount(root->transform(), "launcher", Vector3(s.hullSize.x * 0.45f, s.deck, -l * 0.3f), false,
              kShipLayer)};
    ship->ismujian = true;
    // With length 300 and deck 17 the take-off run goes from z = -120 to z = 150, the bow end, at
    // height 20.
    ship->takeoffstart = Child(root->transform(), "takeoffstart", Vector3(0.0f, s.deck + 3.0f, -l * 0.4f));
    ship->takeoffend = Child(root->transform(), "takeoffend", Vector3(0.0f, s.deck + 3.0f, l * 0.5f));
  }
  return root;
}

// Per building kind: its unit kind, hit box, mount (none, gun or launcher) and roof height.
struct BuildingSetup {
  AI_TYPE type;
  // Full size of the hit box, not half extents; its height is also where the mount is placed.
  Vector3 size;
  int mount;  // 0 none, 1 gun, 2 launcher
};
// The row number is the kind that BuildingMesh switches on and the position in buildpaths. It is
// not checked, so kind must be 0 to 8.
constexpr BuildingSetup kBuildings[9] = {
    {AI_TYPE::aihgtw, {10.0f, 36.0f, 10.0f}, 1},      // hgtw: watch tower with a gun
    {AI_TYPE::aibunker, {20.0f, 7.0f, 20.0f}, 1},     // bunker with a gun
    {AI_TYPE::aiboss, {28.0f, 22.0f, 20.0f}, 0},      // zhihuibu: command post
    {AI_TYPE::building, {8.0f, 48.0f, 8.0f}, 0},      // Xinhaota: signal mast
    {AI_TYPE::building, {14.0f, 18.0f, 14.0f}, 2},    // LeiDa: radar with a launcher
    {AI_TYPE::smallbuild, {16.0f, 12.0f, 14.0f}, 0},  // fangzi1: house
    {AI_TYPE::smallbuild, {22.0f, 14.0f, 12.0f}, 0},  // fangzi2: long house
    {AI_TYPE::building, {40.0f, 20.0f, 40.0f}, 1},    // seabuild1: platform with a gun
    {AI_TYPE::building, {30.0f, 28.0f, 30.0f}, 2},    // seabuild2: rig with a launcher
};

// Laid out like a warship but with a single hit box: controller and health on the root, tag and
// collider on the child.
template <class Unit>
GameObject* Building(const char* name, int kind, bool friendly) {
  const BuildingSetup& s = kBuildings[kind];
  GameObject* root = GameObject::Create(name);
  root->layer = kBuildingLayer;
  auto* health = root->AddComponent<HealthController>();
  auto* unit = root->AddComponent<Unit>();
  unit->health_con = health;
  SetKind(*unit, s.type);
  // Centring the box at half its height stands it on the origin: the 36 high tower spans y 0 to
  // 36, with its gun at 36.
  GameObject* body = Part(root->transform(), "body", friendly ? "fribuilding" : "buildingai", kBuildingLayer,
                          Vector3(0.0f, s.size.y * 0.5f, 0.0f), s.size);
  Draw(body, UnitTemplates::BuildingMesh(kind, friendly), name);
  unit->bodyself = body;
  unit->FightDistance = 1500.0f;
  // Goes together with weapon: an unarmed kind has canFight false and no weapon assigned.
  unit->canFight = s.mount != 0;
  if (s.mount != 0)
    unit->weapon =
        Mount(root->transform(), "weapon", Vector3(0.0f, s.size.y, 0.0f), s.mount == 1, kBuildingLayer);
  return root;
}

}  // namespace

Mesh UnitTemplates::FighterMesh(int model, bool friendly) {
  return Look(model, friendly).Build();
}

// Uses the same kShips row and the same origin as the hit boxes in Warship, so an edit to a row
// shifts looks and collision together.
Mesh UnitTemplates::ShipMesh(int kind, bool friendly) {
  const ShipSetup& s = kShips[kind];
  Mesh m = s.carrier ? ShipLook::AircraftCarrier(s.length) : ShipLook::Warship(s.length);
  // A painted band along both sides of the hull and the ensign on the mast.
  const float w = s.hullSize.x;
  // Centred on the side planes of the hull: at width 16 the bands lie at x = -8 and 8, and on a
  // 120 long ship they are 72 long.
  for (float x : {-w * 0.5f, w * 0.5f})
    AddBox(m, {x, s.deck * 0.5f, 0.0f}, {0.3f, 1.2f, s.length * 0.3f}, Mark(friendly));
  // A painted patch near the bow. Its half height equals its lift, so it rests on the deck: at
  // deck 5 it spans y 5.0 to 5.6.
  AddBox(m, {0.0f, s.deck + 0.3f, s.length * 0.42f}, {w * 0.25f, 0.3f, w * 0.25f}, Mark(friendly));
  Flag(m, {0.0f, s.deck, -s.length * 0.2f}, s.hullSize.y * 1.4f, friendly);
  return m;
}

// The size lookup comes before the switch, so kind must be valid and default serves kind 8. Only
// the two houses derive their shape from kBuildings; for the other kinds the numbers are written
// out, and a changed size there has to be followed here by hand.
Mesh UnitTemplates::BuildingMesh(int kind, bool friendly) {
  Mesh m;
  const Color32 concrete = friendly ? Color32{184, 186, 180, 255} : Color32{150, 138, 126, 255};
  const Color32 dark = friendly ? Color32{120, 130, 140, 255} : Color32{96, 84, 78, 255};
  const Color32 steel{150, 156, 160, 255};
  const Color32 mark = Mark(friendly);
  const Vector3 size = kBuildings[kind].size;
  switch (kind) {
    case 0:  // watch tower: legs, cabin, roof
      // The parts stack without gaps: legs to y = 28, cabin 28 to 34, roof 34 to 35, just under
      // the gun at 36.
      for (float x : {-4.0f, 4.0f})
        for (float z : {-4.0f, 4.0f}) AddBox(m, {x, 14.0f, z}, {0.6f, 14.0f, 0.6f}, steel);
      AddBox(m, {0, 31.0f, 0}, {5.0f, 3.0f, 5.0f}, concrete);
      AddBox(m, {0, 34.5f, 0}, {5.8f, 0.5f, 5.8f}, mark);
      break;
    case 1:  // bunker: a low slab with a dark slit and a painted lid
      AddBox(m, {0, 3.0f, 0}, {10.0f, 3.0f, 10.0f}, concrete);
      // The front of the slit lies at z = 10.15, past the wall at 10, so the two faces do not
      // coincide and flicker.
      AddBox(m, {0, 3.5f, 10.05f}, {6.0f, 0.6f, 0.1f}, {30, 30, 30, 255});
      AddBox(m, {0, 6.3f, 0}, {6.0f, 0.3f, 6.0f}, mark);
      break;
    case 2:  // command post: a block with a tower, antenna and a big painted roof
      AddBox(m, {0, 7.0f, 0}, {14.0f, 7.0f, 10.0f}, concrete);
      // Tower, roof paint, antenna and flag all start at y = 14, the top of the block; the tower
      // ends at 20 and the antenna at 26.
      AddBox(m, {6.0f, 17.0f, 0}, {5.0f, 3.0f, 5.0f}, dark);
      AddBox(m, {0, 14.2f, 0}, {14.0f, 0.2f, 10.0f}, mark);
      AddBox(m, {-8.0f, 20.0f, 3.0f}, {0.2f, 6.0f, 0.2f}, steel);
      Flag(m, {-10.0f, 14.0f, -6.0f}, 10.0f, friendly);
      break;
    case 3:  // signal mast: a tapering lattice with a beacon
      Column(m, Vector3::zero(), 1.2f, 46.0f, steel, 6);
      // The arms shorten with height: half widths of 2.4 at y = 12, 1.8 at 24 and 1.2 at 36.
      for (float y : {12.0f, 24.0f, 36.0f}) AddBox(m, {0, y, 0}, {3.0f - y * 0.05f, 0.3f, 0.3f}, steel);
      AddBox(m, {0, 46.5f, 0}, {1.2f, 1.2f, 1.2f}, mark);
      AddBox(m, {0, 1.0f, 0}, {4.0f, 1.0f, 4.0f}, concrete);
      break;
    case 4:  // radar: a hut carrying a dish
      AddBox(m, {0, 4.0f, 0}, {7.0f, 4.0f, 7.0f}, concrete);
      Column(m, {0, 8.0f, 0}, 1.0f, 5.0f, steel, 8);
      // Spans y 12 to 18, so it overlaps the column, which ends at 13. The launcher added by
      // Building stands at 18, on the upper edge.
      AddBox(m, {0, 15.0f, 0}, {7.0f, 3.0f, 0.4f}, steel);
      AddBox(m, {0, 8.2f, 0}, {7.0f, 0.2f, 7.0f}, mark);
      break;
    case 5:  // house: walls and a pitched roof
    case 6: {
      const Vector3 h = size * 0.5f;
      // For the 16 x 12 x 14 house the walls end at 7.2 and the ridge runs at 12 above mid-depth.
      // The eaves reach z = 7.5, half a unit past the walls.
      const float wall = size.y * 0.6f;
      AddBox(m, {0, wall * 0.5f, 0}, {h.x, wall * 0.5f, h.z}, concrete);
      const Vector3 a(-h.x, wall, -h.z - 0.5f), b(h.x, wall, -h.z - 0.5f), c(h.x, wall, h.z + 0.5f),
          d(-h.x, wall, h.z + 0.5f), ridge0(-h.x, size.y, 0), ridge1(h.x, size.y, 0);
      // Reference point within the roof, used to tell the outer side of each face. It needs a
      // ridge more than 1 above the walls; the two houses leave 4.8 and 5.6.
      const Vector3 inside(0, wall + 1.0f, 0);
      m.AddFaceOutward(a, b, ridge1, mark, inside);
      m.AddFaceOutward(a, ridge1, ridge0, mark, inside);
      m.AddFaceOutward(d, c, ridge1, mark, inside);
      m.AddFaceOutward(d, ridge1, ridge0, mark, inside);
      m.AddFaceOutward(a, d, ridge0, concrete, inside);
      m.AddFaceOutward(b, c, ridge1, concrete, inside);
      break;
    }
    case 7:  // sea platform: piles, deck, a hut
      // The piles run from y = -6, below the unit's origin, up to 10, where the deck slab begins.
      for (float x : {-16.0f, 16.0f})
        for (float z : {-16.0f, 16.0f}) Column(m, {x, -6.0f, z}, 1.5f, 16.0f, steel, 8);
      AddBox(m, {0, 11.0f, 0}, {20.0f, 1.0f, 20.0f}, dark);
      AddBox(m, {-8.0f, 15.0f, -8.0f}, {5.0f, 3.0f, 5.0f}, concrete);
      AddBox(m, {0, 12.1f, 0}, {6.0f, 0.1f, 6.0f}, mark);
      Flag(m, {12.0f, 12.0f, 12.0f}, 10.0f, friendly);
      break;
    default:  // sea rig: a column stack with a derrick
      // The column ends at 14, inside the deck slab that starts at 13.8, so the two join without a
      // gap.
      Column(m, {0, -6.0f, 0}, 8.0f, 20.0f, steel, 10);
      AddBox(m, {0, 15.0f, 0}, {15.0f, 1.2f, 15.0f}, dark);
      Column(m, {6.0f, 16.0f, 6.0f}, 0.8f, 12.0f, steel, 4);
      AddBox(m, {-6.0f, 19.0f, -6.0f}, {4.0f, 3.0f, 4.0f}, concrete);
      AddBox(m, {0, 16.3f, 0}, {5.0f, 0.1f, 5.0f}, mark);
      break;
  }
  return m;
}

// The loop bounds must match the path lists of both pools as well as the setup tables.
void UnitTemplates::Register() {
  using engine::Resources;
  for (int model = 0; model < 2; ++model) {
    const char* ai = AIPool::planepaths[static_cast<size_t>(model)];
    const char* fri = FriendPool::planepaths[static_cast<size_t>(model)];
    // Each factory owns a copy of the name and index, so it does not depend on the loop variables,
    // and n.c_str() stays valid for the whole call.
    Resources::Register(ai, [n = RootName(ai), model] { return Fighter<AI_plane>(n.c_str(), model, false); });
    Resources::Register(fri,
                        [n = RootName(fri), model] { return Fighter<Fri_plane>(n.c_str(), model, true); });
  }
  for (int kind = 0; kind < 3; ++kind) {
    const char* ai = AIPool::shippaths[static_cast<size_t>(kind)];
    const char* fri = FriendPool::shippaths[static_cast<size_t>(kind)];
    Resources::Register(ai,
                        [n = RootName(ai), kind] { return Warship<ShipController>(n.c_str(), kind, false); });
    Resources::Register(fri, [n = RootName(fri), kind] { return Warship<Fri_ship>(n.c_str(), kind, true); });
  }
  for (int kind = 0; kind < 9; ++kind) {
    const char* ai = AIPool::buildpaths[static_cast<size_t>(kind)];
    const char* fri = FriendPool::buildpaths[static_cast<size_t>(kind)];
    Resources::Register(
        ai, [n = RootName(ai), kind] { return Building<BuildingAIController>(n.c_str(), kind, false); });
    Resources::Register(fri,
                        [n = RootName(fri), kind] { return Building<Fri_building>(n.c_str(), kind, true); });
  }
}
