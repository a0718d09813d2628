/*
 * Dresses the battle scene according to the quality tier. Build marks the sea materials as water,
 * then picks the cloud count, the multisampling and whether the fighter gets a shadow. Clouds and
 * their puffs draw from one local generator in a fixed order, so a seed gives the same sky each
 * time; adding or moving a draw changes all that follows.
 */
#include "combat/BattleLooks.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "combat/BlobShadow.h"
#include "combat/QualityTier.h"
#include "combat/SceneController.h"
#include "combat/lookatcam.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/QualitySettings.h"

using engine::Color32;
using engine::GameObject;
using engine::Vector3;

namespace {

// Its own numbers, so the clouds do not move the battle's random sequence.
struct Seeded {
  uint32_t state;
  // A xorshift step. The state must not be 0, which would stay 0 forever. The top 24 bits fit a
  // float exactly, so the result is at least 0 and below 1.
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// One cloud: overlapping soft puffs in its XY plane, white above and grey below.
engine::Mesh CloudMesh(Seeded& random, float width) {
  engine::Mesh mesh;
  // Next stays below 1, so this gives 5 to 8 puffs.
  const int puffs = 5 + static_cast<int>(random.Next() * 4.0f);
  for (int i = 0; i < puffs; ++i) {
    const float x = random.Range(-0.5f, 0.5f) * width, y = random.Range(-0.12f, 0.18f) * width;
    const float half = random.Range(0.22f, 0.38f) * width;
    const Color32 top{255, 255, 255, 255}, bottom{196, 204, 218, 255};
    // Four corners go in as bottom left, top left, top right, bottom right; the uvs and the two
    // triangles below rely on that order.
    const uint32_t v0 = mesh.AddVertex(Vector3(x - half, y - half, 0), Vector3::back(), bottom);
    mesh.AddVertex(Vector3(x - half, y + half, 0), Vector3::back(), top);
    mesh.AddVertex(Vector3(x + half, y + half, 0), Vector3::back(), top);
    mesh.AddVertex(Vector3(x + half, y - half, 0), Vector3::back(), bottom);
    mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.indices.insert(mesh.indices.end(), {v0, v0 + 1, v0 + 2, v0, v0 + 2, v0 + 3});
  }
  return mesh;
}

void Shadow() {
  GameObject* go = GameObject::Create("fighter shadow");
  auto material = engine::MakeMaterial("shadow", engine::Color(0.02f, 0.03f, 0.05f, 0.5f));
  material->lit = false;
  material->soft = true;
  material->transparent = true;
  auto* r = go->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::Meshes::BillboardQuad()), material);
  // Hidden until BlobShadow finds a fighter within range and enables it.
  r->enabled = false;
  go->AddComponent<BlobShadow>();
}

}  // namespace

namespace BattleLooks {

void Clouds(int count, uint32_t seed) {
  if (count <= 0) return;
  GameObject* root = GameObject::Create("clouds");
  // Setting the lowest bit keeps the generator's state from being 0.
  Seeded random{seed | 1u};
  auto material = engine::MakeMaterial("cloud", engine::Color(1.0f, 1.0f, 1.0f, 0.82f));
  material->lit = false;
  material->soft = true;
  material->transparent = true;
  for (int i = 0; i < count; ++i) {
    GameObject* cloud = GameObject::Create("cloud", root->transform());
    // A ring of clouds around the battle, some close over it, in a layer from 650 to 1300.
    const float angle = random.Range(0.0f, 6.2831853f);
    // The square root spreads clouds evenly by area instead of crowding the centre: a draw of 0.25
    // gives 3500, so a quarter of them fall within half the radius.
    const float distance = std::sqrt(random.Next()) * 7000.0f;
    cloud->transform()->SetPosition(
        Vector3(std::cos(angle) * distance, random.Range(650.0f, 1300.0f), std::sin(angle) * distance));
    // Each cloud has its own mesh, but all share one material.
    cloud->AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(CloudMesh(random, random.Range(260.0f, 520.0f))), material);
    cloud->AddComponent<lookatcam>();
  }
}

void Build(SceneController& scene) {
  for (const engine::MaterialRef& sea : {scene.water1, scene.water2}) {
    // An unset sea material is skipped.
    if (sea) sea->water = true;
  }
  // A tier of 100, for example, gives 10 clouds and a shadow but no multisampling; 250 gives 26
  // clouds and 4x.
  const int tier = QualityTier();
  // Worst: plain sky; each tier above adds clouds; High draws with 4x multisampling.
  Clouds(tier < 50 ? 0 : (tier < 150 ? 10 : (tier < 250 ? 18 : 26)), 0x5eed1234u);
  engine::QualitySettings::antiAliasing = tier >= 250 ? 4 : 0;
  if (tier >= 50) Shadow();
}

}  // namespace BattleLooks
