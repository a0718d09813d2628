#include "combat/CombatTemplates.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "combat/BuildingLook.h"
#include "combat/EffectLooks.h"
#include "combat/IslandHeightField.h"
#include "combat/JDController.h"
#include "combat/Rotate.h"
#include "combat/bulletmove.h"
#include "combat/islandcon.h"
#include "combat/langhua.h"
#include "combat/lookatcam.h"
#include "combat/missilemove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Resources;
using engine::Transform;
using engine::Vector3;

namespace {

using engine::Color32;
using engine::MakeMaterial;
using engine::Mesh;
using engine::MeshRenderer;

// Layers of the scenery (the battle camera culls them by distance).
constexpr int kBaseLayer = 13;
constexpr int kIslandObjLayer = 14;

MeshRenderer* Show(GameObject* go, Mesh mesh, engine::Color color = engine::Color::white()) {
  return go->AddComponent<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)),
                                        MakeMaterial(go->name, color));
}

GameObject* Bullet(bool player) {
  GameObject* root = GameObject::Create(player ? "playerbullet" : "npcbullet");
  bulletmove* b = root->AddComponent<bulletmove>();
  b->isplayerbullet = player;
  b->limitedtime = 2;
  EffectLooks::Tracer(root, player);
  return root;
}

GameObject* Missile(bool player) {
  GameObject* root = GameObject::Create(player ? "playermissile" : "npcmissile");
  missilemove* m = root->AddComponent<missilemove>();
  m->isplayerbullet = player;
  m->limitedtime = 8;
  m->tralline = EffectLooks::Missile(root, player);
  return root;
}

// A box-shaped mesh of the size, centred on the origin.
Mesh BoxMesh(Vector3 size, Color32 color) {
  Mesh m;
  const Vector3 h = size * 0.5f;
  const Vector3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                        {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                           {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
  for (const auto& f : faces) {
    m.AddFaceOutward(c[f[0]], c[f[1]], c[f[2]], color, Vector3::zero());
    m.AddFaceOutward(c[f[0]], c[f[2]], c[f[3]], color, Vector3::zero());
  }
  return m;
}

// A solid block of scenery under parent with its centre at localPos: a box, or the building
// mesh standing on the block's floor.
GameObject* Block(const char* name, const char* tag, Transform* parent, Vector3 localPos, Vector3 size,
                  int layer, const Mesh* mesh = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->tag = tag;
  go->layer = layer;
  BoxCollider* box = go->AddComponent<BoxCollider>();
  box->size = size;
  if (mesh) {
    go->transform()->SetLocalPosition(localPos - Vector3(0, size.y * 0.5f, 0));
    box->center = Vector3(0, size.y * 0.5f, 0);
    Show(go, *mesh);
  } else {
    go->transform()->SetLocalPosition(localPos);
    Show(go, BoxMesh(size, {150, 150, 140}));
  }
  return go;
}

// Foam on the sea around an island's shore, from inner to outer radius, its stripes slid by langhua.
void Foam(GameObject* island, float inner, float outer) {
  GameObject* go = GameObject::Create("foam", island->transform());
  go->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
  Mesh ring;
  constexpr int kSegments = 48;
  const Color32 c{255, 255, 255, 110};
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
    const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
    const Vector3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const uint32_t v0 = ring.AddVertex(d0 * inner, Vector3::up(), c);
    const uint32_t v1 = ring.AddVertex(d0 * outer, Vector3::up(), c);
    const uint32_t v2 = ring.AddVertex(d1 * outer, Vector3::up(), c);
    const uint32_t v3 = ring.AddVertex(d1 * inner, Vector3::up(), c);
    ring.uvs.insert(ring.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ring.indices.insert(ring.indices.end(), {v0, v2, v1, v0, v3, v2});
  }
  MeshRenderer* r = Show(go, std::move(ring), {1, 1, 1, 0.45f});
  r->sharedMaterial->stripes = true;
  r->sharedMaterial->transparent = true;
  go->AddComponent<langhua>();
}

// The airfield sensor over an island's runway (which runs along the island's X axis): its top is
// the runway's surface. It belongs to the island, so a ground start stands on it on every tier.
void Airfield(Transform* island, const IslandShape& shape) {
  GameObject* strip = GameObject::Create("airfield", island);
  strip->tag = "jichang";
  strip->transform()->SetLocalPosition(Vector3(0, shape.runwayHeight - 1.0f, 0));
  strip->AddComponent<BoxCollider>()->size = Vector3(shape.runwayLength, 2.0f, shape.runwayWidth);
}

// Level ground for buildings, at a point of the island group (height 10, the bases' ground).
struct Pad {
  float x, z, radius;
};

// An island of the shape under parent: its ground mesh and a terrain collider sampled from the
// same heights (its runway runs along the island's X axis), levelled on the pads.
GameObject* Island(const char* name, Transform* parent, Vector3 localPos, float yaw, IslandShape shape,
                   std::initializer_list<Pad> pads = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->tag = "Terrain";
  go->transform()->SetLocalPosition(localPos);
  go->transform()->SetLocalEulerAngles(Vector3(0, yaw, 0));
  const engine::Quaternion toIsland = engine::Quaternion::Inverse(engine::Quaternion::Euler(0, yaw, 0));
  for (const Pad& pad : pads) {
    const Vector3 at = toIsland * (Vector3(pad.x, 0, pad.z) - localPos);
    shape.pads.push_back({at.x, at.z, pad.radius, 10.0f});
  }
  const IslandHeightField field(shape);
  Show(go, field.BuildMesh());
  Foam(go, shape.radius * 0.8f, shape.radius * 0.97f);
  // The terrain collider is not turned with its object: sample the heights in parent space.
  engine::TerrainCollider* terrain = go->AddComponent<engine::TerrainCollider>();
  engine::geometry::HeightField& f = terrain->heightField;
  f.cell = shape.radius * 2.0f / static_cast<float>(shape.resolution);
  f.countX = f.countZ = shape.resolution + 1;
  f.originX = f.originZ = -shape.radius;
  f.heights.resize(static_cast<size_t>(f.countX) * static_cast<size_t>(f.countZ));
  for (int iz = 0; iz < f.countZ; ++iz) {
    for (int ix = 0; ix < f.countX; ++ix) {
      const Vector3 p = toIsland * Vector3(f.originX + static_cast<float>(ix) * f.cell, 0,
                                           f.originZ + static_cast<float>(iz) * f.cell);
      f.heights[static_cast<size_t>(iz * f.countX + ix)] = field.Height(p.x, p.z);
    }
  }
  if (shape.runway) Airfield(go->transform(), shape);
  return go;
}

IslandShape Shape(uint32_t seed, float radius, float height, bool runway, float runwayLength = 1400.0f) {
  IslandShape s;
  s.seed = seed;
  s.radius = radius;
  s.height = height;
  s.resolution = 48;
  s.runway = runway;
  s.runwayLength = runwayLength;
  s.runwayWidth = 60.0f;
  s.apronWidth = 300.0f;
  s.runwayHeight = 10.0f;
  return s;
}

Transform* Mount(const char* name, Transform* parent, Vector3 localPos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPos);
  return go->transform();
}

// The big island: its runway runs north-south through (-500, -700); level ground for the
// friendly buildings on either side of it and for the enemy bases and buildings to the north.
GameObject* BigIsland(Transform* parent) {
  return Island("bigisland", parent, Vector3(-500, 0, -700), 90.0f, Shape(11, 2200.0f, 140.0f, true),
                {{-950, -600, 420}, {950, -600, 420}, {-500, 900, 420}, {500, 900, 420}, {0, 1000, 420}});
}

GameObject* BigIslandSingle() {
  GameObject* root = GameObject::Create("bigisland_single");
  islandcon* con = root->AddComponent<islandcon>();
  BigIsland(root->transform());
  con->big = Mount("big", root->transform(), Vector3(0, 10, 0));
  return root;
}

GameObject* QundaoSingle() {
  GameObject* root = GameObject::Create("qundao_single");
  islandcon* con = root->AddComponent<islandcon>();
  BigIsland(root->transform());
  Island("island_b", root->transform(), Vector3(2600, 0, 1900), 30.0f, Shape(23, 900.0f, 180.0f, false));
  Island("island_c", root->transform(), Vector3(-2600, 0, 2300), 0.0f, Shape(37, 700.0f, 220.0f, false));
  Island("island_d", root->transform(), Vector3(900, 0, 3600), 0.0f, Shape(41, 600.0f, 150.0f, false));
  con->big = Mount("big", root->transform(), Vector3(0, 10, 0));
  return root;
}

GameObject* IslandDouble() {
  GameObject* root = GameObject::Create("island_double");
  islandcon* con = root->AddComponent<islandcon>();
  BigIsland(root->transform());
  // The small island carries the two enemy bases of its own, on level ground.
  Island("smallisland", root->transform(), Vector3(2850, 0, 3150), 0.0f,
         Shape(29, 1100.0f, 160.0f, true, 700.0f), {{3000, 3000, 420}, {2700, 3300, 420}});
  con->big = Mount("big", root->transform(), Vector3(0, 10, 0));
  con->small = Mount("small", root->transform(), Vector3(3000, 10, 3000));
  return root;
}

// Houses and towers on the big island's flat ground beside the runway.
GameObject* BigIslandObjs() {
  GameObject* root = GameObject::Create("bigisland_objs");
  const Vector3 spots[] = {
      {-420, 0, -300}, {-420, 0, -500}, {-580, 0, -1200}, {-600, 0, -150}, {-400, 0, -1300}};
  int i = 0;
  for (Vector3 p : spots) {
    const Mesh house = BuildingLook::Build(i % 2 ? BuildingKind::FuelTank : BuildingKind::Hangar);
    Block(("house" + std::to_string(i++)).c_str(), "building", root->transform(), p + Vector3(0, 15, 0),
          Vector3(40, 30, 40), kIslandObjLayer, &house);
  }
  return root;
}

// A base at its offset from the mount: hangars, tower and radar (a friendly base beside the
// island's runway, which the island carries).
GameObject* Base(const char* name, Vector3 pos, Vector3 rot) {
  GameObject* root = GameObject::Create(name);
  root->layer = kBaseLayer;
  JDController* jd = root->AddComponent<JDController>();
  jd->pos = pos;
  jd->rot = rot;
  Transform* t = root->transform();
  const Mesh hangar = BuildingLook::Build(BuildingKind::Hangar);
  const Mesh tower = BuildingLook::Build(BuildingKind::Tower);
  const Mesh radar = BuildingLook::Build(BuildingKind::Radar);
  Block("hangar0", "building", t, Vector3(90, 15, -200), Vector3(50, 30, 70), kBaseLayer, &hangar);
  Block("hangar1", "building", t, Vector3(90, 15, 0), Vector3(50, 30, 70), kBaseLayer, &hangar);
  Block("tower", "building", t, Vector3(-80, 30, 100), Vector3(15, 60, 15), kBaseLayer, &tower);
  GameObject* dish =
      Block("radar", "building", t, Vector3(-80, 15, -120), Vector3(20, 30, 20), kBaseLayer, &radar);
  dish->AddComponent<::Rotate>();
  return root;
}

GameObject* Sun() {
  GameObject* root = GameObject::Create("sun");
  root->transform()->SetPosition(Vector3(6000, 5000, 9000));
  root->transform()->SetLocalScale(Vector3(600, 600, 600));
  MeshRenderer* r = Show(root, engine::Meshes::BillboardQuad(), {1.0f, 0.96f, 0.8f, 1.0f});
  r->sharedMaterial->lit = false;
  root->AddComponent<lookatcam>();
  return root;
}

}  // namespace

void CombatTemplates::Register() {
  Resources::Register(playerbullet, [] { return Bullet(true); });
  Resources::Register(npcbullet, [] { return Bullet(false); });
  Resources::Register(playermissile, [] { return Missile(true); });
  Resources::Register(npcmissile, [] { return Missile(false); });
  for (const EffectKind& k : effectkinds) {
    Resources::Register(k.path, [kind = static_cast<int>(k.kind)] { return EffectLooks::Effect(kind); });
  }
  Resources::Register(speedeffect, EffectLooks::SpeedLines);
  Resources::Register("Island/bigisland_single", BigIslandSingle);
  Resources::Register("Island/qundao_single", QundaoSingle);
  Resources::Register("Island/island_double", IslandDouble);
  Resources::Register("Island/bigisland_objs", BigIslandObjs);
  // Enemy bases on the big island, friendly ones beside their runway, enemy bases on the small island.
  Resources::Register("JD/AI_JD_1",
                      [] { return Base("AI_JD_1", Vector3(-500, 0, 900), Vector3(0, 180, 0)); });
  Resources::Register("JD/AI_JD_2", [] { return Base("AI_JD_2", Vector3(500, 0, 900), Vector3(0, 90, 0)); });
  Resources::Register("JD/Fri_JD_1",
                      [] { return Base("Fri_JD_1", Vector3(-500, 0, -700), Vector3::zero()); });
  Resources::Register("JD/Fri_JD_2",
                      [] { return Base("Fri_JD_2", Vector3(-500, 0, -700), Vector3(0, 180, 0)); });
  Resources::Register("JD/AI_JD_3", [] { return Base("AI_JD_3", Vector3(0, 0, 0), Vector3(0, 180, 0)); });
  Resources::Register("JD/AI_JD_4", [] { return Base("AI_JD_4", Vector3(-300, 0, 300), Vector3(0, 90, 0)); });
  Resources::Register("obj/sun", Sun);
}
