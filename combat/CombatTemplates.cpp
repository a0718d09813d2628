#include "combat/CombatTemplates.h"

#include <cmath>
#include <string>

#include "combat/Effectobj.h"
#include "combat/JDController.h"
#include "combat/bulletmove.h"
#include "combat/islandcon.h"
#include "combat/lookatcam.h"
#include "combat/missilemove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Resources;
using engine::Transform;
using engine::Vector3;

namespace {

// Layers of the scenery (the battle camera culls them by distance).
constexpr int kBaseLayer = 13;
constexpr int kIslandObjLayer = 14;

// Display time of each timed effect kind, by EFFECTTYPE value (attached kinds: 0).
constexpr float kEffectTimes[9] = {0.6f, 0.0f, 0.0f, 0.0f, 0.6f, 1.5f, 2.5f, 0.0f, 0.0f};

GameObject* Bullet(bool player) {
  GameObject* root = GameObject::Create(player ? "playerbullet" : "npcbullet");
  bulletmove* b = root->AddComponent<bulletmove>();
  b->isplayerbullet = player;
  b->limitedtime = 2;
  return root;
}

GameObject* Missile(bool player) {
  GameObject* root = GameObject::Create(player ? "playermissile" : "npcmissile");
  missilemove* m = root->AddComponent<missilemove>();
  m->isplayerbullet = player;
  m->limitedtime = 8;
  return root;
}

GameObject* Effect(int kind) {
  const std::string path = CombatTemplates::effects[kind];
  GameObject* root = GameObject::Create(path.substr(path.find('/') + 1));
  Effectobj* e = root->AddComponent<Effectobj>();
  e->cureffecttype = static_cast<EFFECTTYPE>(kind);
  e->limitedtime = kEffectTimes[kind];
  return root;
}

// A solid block of scenery under parent.
GameObject* Block(const char* name, const char* tag, Transform* parent, Vector3 localPos, Vector3 size,
                  int layer) {
  GameObject* go = GameObject::Create(name, parent);
  go->tag = tag;
  go->layer = layer;
  go->transform()->SetLocalPosition(localPos);
  BoxCollider* box = go->AddComponent<BoxCollider>();
  box->size = size;
  return go;
}

// A round island: a flat plateau at height 10 within plateau units of the centre, a shore down
// to -40 at radius, and a few hills.
struct Hill {
  float x, z, radius, height;
};
GameObject* Island(const char* name, Transform* parent, Vector3 localPos, float plateau, float radius,
                   std::initializer_list<Hill> hills) {
  GameObject* go = GameObject::Create(name, parent);
  go->tag = "Terrain";
  go->transform()->SetLocalPosition(localPos);
  engine::TerrainCollider* terrain = go->AddComponent<engine::TerrainCollider>();
  engine::geometry::HeightField& f = terrain->heightField;
  f.cell = 100.0f;
  f.countX = f.countZ = static_cast<int>(2.0f * radius / f.cell) + 1;
  f.originX = f.originZ = -radius;
  f.heights.resize(static_cast<size_t>(f.countX) * static_cast<size_t>(f.countZ));
  for (int iz = 0; iz < f.countZ; ++iz) {
    for (int ix = 0; ix < f.countX; ++ix) {
      const float x = f.originX + static_cast<float>(ix) * f.cell;
      const float z = f.originZ + static_cast<float>(iz) * f.cell;
      const float r = std::sqrt(x * x + z * z);
      float h = r <= plateau ? 10.0f : 10.0f - 50.0f * std::fmin(1.0f, (r - plateau) / (radius - plateau));
      for (const Hill& hill : hills) {
        const float d = std::hypot(x - hill.x, z - hill.z);
        if (d < hill.radius) h += hill.height * 0.5f * (1.0f + std::cos(3.14159265f * d / hill.radius));
      }
      f.heights[static_cast<size_t>(iz * f.countX + ix)] = h;
    }
  }
  return go;
}

Transform* Mount(const char* name, Transform* parent, Vector3 localPos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPos);
  return go->transform();
}

GameObject* BigIslandSingle() {
  GameObject* root = GameObject::Create("bigisland_single");
  islandcon* con = root->AddComponent<islandcon>();
  GameObject* big = Island("bigisland", root->transform(), Vector3::zero(), 1500.0f, 2200.0f,
                           {{900, 700, 700, 420}, {-1100, 900, 500, 260}, {600, -1200, 450, 200}});
  con->big = Mount("big", big->transform(), Vector3(0, 10, 0));
  return root;
}

GameObject* QundaoSingle() {
  GameObject* root = GameObject::Create("qundao_single");
  islandcon* con = root->AddComponent<islandcon>();
  GameObject* big =
      Island("island_a", root->transform(), Vector3(-600, 0, -700), 900.0f, 1400.0f, {{500, 600, 400, 240}});
  GameObject* small =
      Island("island_b", root->transform(), Vector3(1900, 0, 1300), 500.0f, 900.0f, {{300, 300, 300, 160}});
  Island("island_c", root->transform(), Vector3(-1800, 0, 1900), 300.0f, 700.0f, {{0, 0, 350, 220}});
  con->big = Mount("big", big->transform(), Vector3(600, 10, 700));
  con->small = Mount("small", small->transform(), Vector3(0, 10, 0));
  return root;
}

GameObject* IslandDouble() {
  GameObject* root = GameObject::Create("island_double");
  islandcon* con = root->AddComponent<islandcon>();
  GameObject* big = Island("bigisland", root->transform(), Vector3::zero(), 1500.0f, 2200.0f,
                           {{900, 700, 700, 420}, {-1100, 900, 500, 260}});
  GameObject* small = Island("smallisland", root->transform(), Vector3(3600, 0, 2200), 700.0f, 1100.0f,
                             {{400, 400, 350, 200}});
  con->big = Mount("big", big->transform(), Vector3(0, 10, 0));
  con->small = Mount("small", small->transform(), Vector3(0, 10, 0));
  return root;
}

GameObject* BigIslandObjs() {
  GameObject* root = GameObject::Create("bigisland_objs");
  const Vector3 spots[] = {
      {300, 30, 200}, {-250, 40, 450}, {420, 25, -380}, {-600, 35, -150}, {150, 50, 700}};
  int i = 0;
  for (Vector3 p : spots) {
    Block(("house" + std::to_string(i++)).c_str(), "building", root->transform(), p, Vector3(40, 60, 40),
          kIslandObjLayer);
  }
  return root;
}

// A base: a runway (an airfield for friendly bases) and hangars, at its offset from the mount.
GameObject* Base(const char* name, bool friendly, Vector3 pos, Vector3 rot) {
  GameObject* root = GameObject::Create(name);
  root->layer = kBaseLayer;
  JDController* jd = root->AddComponent<JDController>();
  jd->pos = pos;
  jd->rot = rot;
  Block("runway", friendly ? "jichang" : "building", root->transform(), Vector3(0, 1, 0), Vector3(60, 2, 900),
        kBaseLayer);
  Block("hangar0", "building", root->transform(), Vector3(90, 15, -200), Vector3(50, 30, 70), kBaseLayer);
  Block("hangar1", "building", root->transform(), Vector3(90, 15, 0), Vector3(50, 30, 70), kBaseLayer);
  Block("tower", "building", root->transform(), Vector3(-80, 30, 100), Vector3(15, 60, 15), kBaseLayer);
  return root;
}

GameObject* Sun() {
  GameObject* root = GameObject::Create("sun");
  root->transform()->SetPosition(Vector3(6000, 5000, 9000));
  root->AddComponent<lookatcam>();
  return root;
}

GameObject* SpeedLines() {
  GameObject* root = GameObject::Create("speedeffect");
  return root;
}

}  // namespace

void CombatTemplates::Register() {
  Resources::Register(playerbullet, [] { return Bullet(true); });
  Resources::Register(npcbullet, [] { return Bullet(false); });
  Resources::Register(playermissile, [] { return Missile(true); });
  Resources::Register(npcmissile, [] { return Missile(false); });
  for (int kind = 0; kind < 9; ++kind) Resources::Register(effects[kind], [kind] { return Effect(kind); });
  Resources::Register(speedeffect, SpeedLines);
  Resources::Register("Island/bigisland_single", BigIslandSingle);
  Resources::Register("Island/qundao_single", QundaoSingle);
  Resources::Register("Island/island_double", IslandDouble);
  Resources::Register("Island/bigisland_objs", BigIslandObjs);
  // Enemy bases on the big island, friendly ones beside their runway, enemy bases on the small island.
  Resources::Register("JD/AI_JD_1",
                      [] { return Base("AI_JD_1", false, Vector3(500, 0, 900), Vector3(0, 180, 0)); });
  Resources::Register("JD/AI_JD_2",
                      [] { return Base("AI_JD_2", false, Vector3(900, 0, -300), Vector3(0, 90, 0)); });
  Resources::Register("JD/Fri_JD_1",
                      [] { return Base("Fri_JD_1", true, Vector3(-500, 0, -950), Vector3::zero()); });
  Resources::Register("JD/Fri_JD_2",
                      [] { return Base("Fri_JD_2", true, Vector3(-700, 0, 300), Vector3::zero()); });
  Resources::Register("JD/AI_JD_3",
                      [] { return Base("AI_JD_3", false, Vector3(0, 0, 0), Vector3(0, 180, 0)); });
  Resources::Register("JD/AI_JD_4",
                      [] { return Base("AI_JD_4", false, Vector3(100, 0, -100), Vector3(0, 90, 0)); });
  Resources::Register("obj/sun", Sun);
}
