#include "combat/EffectLooks.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatTemplates.h"
#include "combat/Effectobj.h"
#include "combat/PlayerFighters.h"
#include "combat/speedline.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/TrailRenderer.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

namespace {

// Display time of each timed effect kind, by EFFECTTYPE value (attached kinds: 0); each
// outlasts its particles.
constexpr float kEffectTimes[9] = {0.9f, 0.0f, 0.0f, 0.0f, 0.7f, 3.2f, 2.5f, 0.0f, 0.0f};

// One particle emitter of an effect: its look over a particle's life and how it throws them.
struct Emitter {
  Color from, to;
  float sizeFrom, sizeTo, lifetime, speed;
  float rate;  // per second while it plays
  int burst;
  float duration;  // seconds of emission; 0: as long as the effect loops
  float cone;      // degrees off its axis
  float gravity;   // negative: rises
  float pitch;     // its axis: -90 up, 0 along the effect's forward, 90 down
  bool additive;
};

void AddEmitter(GameObject* root, const Emitter& e, float scale) {
  GameObject* go = GameObject::Create("emitter", root->transform());
  go->transform()->SetLocalEulerAngles(Vector3(e.pitch, 0, 0));
  engine::ParticleSystem* ps = go->AddComponent<engine::ParticleSystem>();
  ps->startColor = e.from;
  ps->endColor = e.to;
  ps->startSize = e.sizeFrom * scale;
  ps->endSize = e.sizeTo * scale;
  ps->startLifetime = e.lifetime;
  ps->startSpeed = e.speed * scale;
  ps->emissionRate = e.rate;
  ps->burstCount = e.burst;
  ps->loop = e.duration <= 0.0f;
  ps->duration = e.duration > 0.0f ? e.duration : 1.0f;
  ps->coneAngle = e.cone;
  ps->gravity = e.gravity * scale;
  ps->additive = e.additive;
}

// A fireball with its flash, sparks, debris and a dark smoke column that rises and fades; scale
// is the fireball's size in units.
std::vector<Emitter> Explosion(float smokeTime) {
  return {
      // smoke column, then the covering debris; the added light comes last
      {{0.10f, 0.09f, 0.08f, 0.9f},
       {0.38f, 0.37f, 0.36f, 0.0f},
       1.1f,
       3.0f,
       smokeTime,
       0.9f,
       18.0f,
       8,
       1.2f,
       22.0f,
       -0.4f,
       -90.0f,
       false},
      {{0.08f, 0.07f, 0.06f, 1.0f},
       {0.10f, 0.09f, 0.08f, 0.6f},
       0.12f,
       0.10f,
       1.5f,
       2.6f,
       0.0f,
       12,
       0.1f,
       70.0f,
       3.0f,
       -90.0f,
       false},
      {{1.0f, 0.9f, 0.7f, 0.8f},
       {1.0f, 0.6f, 0.25f, 0.0f},
       2.0f,
       3.0f,
       0.16f,
       0.0f,
       0.0f,
       1,
       0.1f,
       0.0f,
       0.0f,
       -90.0f,
       true},
      {{1.0f, 0.55f, 0.18f, 0.45f},
       {0.7f, 0.15f, 0.02f, 0.0f},
       1.0f,
       2.2f,
       0.6f,
       1.3f,
       26.0f,
       14,
       0.7f,
       89.0f,
       -0.3f,
       -90.0f,
       true},
      {{1.0f, 0.45f, 0.12f, 0.4f},
       {0.6f, 0.12f, 0.02f, 0.0f},
       0.7f,
       1.5f,
       0.6f,
       0.9f,
       0.0f,
       8,
       0.1f,
       89.0f,
       0.0f,
       90.0f,
       true},
      {{1.0f, 0.92f, 0.6f, 1.0f},
       {1.0f, 0.45f, 0.1f, 0.0f},
       0.14f,
       0.06f,
       0.9f,
       4.5f,
       0.0f,
       24,
       0.1f,
       75.0f,
       2.5f,
       -90.0f,
       true},
  };
}

// Spray of a bullet on the sea: a white column falling back and a ring of mist.
const std::vector<Emitter> kSplash = {
    {{0.92f, 0.96f, 1.0f, 0.9f},
     {1.0f, 1.0f, 1.0f, 0.0f},
     1.0f,
     2.2f,
     0.8f,
     6.0f,
     0.0f,
     14,
     0.1f,
     18.0f,
     9.0f,
     -90.0f,
     false},
    {{0.85f, 0.92f, 1.0f, 0.55f},
     {1.0f, 1.0f, 1.0f, 0.0f},
     1.2f,
     3.5f,
     0.7f,
     1.6f,
     0.0f,
     8,
     0.1f,
     88.0f,
     0.0f,
     -90.0f,
     false},
};
// A bullet on ground, buildings or ships: dust, a spark spray and a flash.
const std::vector<Emitter> kImpact = {
    {{0.55f, 0.47f, 0.38f, 0.85f},
     {0.6f, 0.55f, 0.5f, 0.0f},
     1.0f,
     3.0f,
     0.6f,
     2.5f,
     0.0f,
     8,
     0.1f,
     50.0f,
     1.0f,
     -90.0f,
     false},
    {{1.0f, 0.9f, 0.55f, 1.0f},
     {1.0f, 0.5f, 0.1f, 0.0f},
     0.25f,
     0.1f,
     0.35f,
     10.0f,
     0.0f,
     8,
     0.1f,
     60.0f,
     12.0f,
     -90.0f,
     true},
    {{1.0f, 0.95f, 0.8f, 1.0f},
     {1.0f, 0.7f, 0.3f, 0.0f},
     2.0f,
     2.5f,
     0.1f,
     0.0f,
     0.0f,
     1,
     0.1f,
     0.0f,
     0.0f,
     -90.0f,
     true},
};
// Smoke of a damaged fighter (left behind as it flies) with a flicker of fire.
const std::vector<Emitter> kFighterSmoke = {
    {{0.18f, 0.18f, 0.18f, 0.75f},
     {0.45f, 0.45f, 0.45f, 0.0f},
     0.5f,
     1.6f,
     1.6f,
     0.4f,
     28.0f,
     0,
     0.0f,
     20.0f,
     -0.2f,
     180.0f,
     false},
    {{1.0f, 0.7f, 0.3f, 0.9f},
     {0.9f, 0.3f, 0.05f, 0.0f},
     0.4f,
     0.1f,
     0.25f,
     0.2f,
     18.0f,
     0,
     0.0f,
     20.0f,
     0.0f,
     180.0f,
     true},
};
// A black column over a burning ship or building.
std::vector<Emitter> Column(float flames) {
  return {
      {{0.1f, 0.1f, 0.1f, 0.8f},
       {0.35f, 0.35f, 0.37f, 0.0f},
       0.5f,
       1.6f,
       5.0f,
       0.25f,
       10.0f,
       0,
       0.0f,
       15.0f,
       -0.1f,
       -90.0f,
       false},
      {{1.0f, 0.65f, 0.25f, 0.9f},
       {0.9f, 0.25f, 0.05f, 0.0f},
       0.35f,
       0.15f,
       0.5f,
       0.15f,
       flames,
       0,
       0.0f,
       30.0f,
       0.0f,
       -90.0f,
       true},
  };
}
// Decoy flares: bright balls falling away behind, each with a white smoke trail.
const std::vector<Emitter> kFlares = {
    {{0.95f, 0.95f, 0.95f, 0.6f},
     {1.0f, 1.0f, 1.0f, 0.0f},
     0.6f,
     2.0f,
     1.4f,
     4.0f,
     30.0f,
     0,
     1.5f,
     40.0f,
     2.0f,
     160.0f,
     false},
    {{1.0f, 0.97f, 0.8f, 1.0f},
     {1.0f, 0.7f, 0.3f, 0.0f},
     1.0f,
     0.5f,
     1.2f,
     6.0f,
     30.0f,
     0,
     1.5f,
     40.0f,
     2.5f,
     160.0f,
     true},
};

struct KindLook {
  std::vector<Emitter> emitters;
  float scale;
};

KindLook LookOf(int kind) {
  switch (static_cast<EFFECTTYPE>(kind)) {
    case EFFECTTYPE::bulletwater:
      return {kSplash, 2.5f};
    case EFFECTTYPE::lowhpsmoke:
      return {kFighterSmoke, 5.0f};
    case EFFECTTYPE::lowhpsmoke_ship:
      return {Column(12.0f), 24.0f};
    case EFFECTTYPE::diedexplosion:
      return {Explosion(3.0f), 16.0f};
    case EFFECTTYPE::bulletterrain:
      return {kImpact, 2.5f};
    case EFFECTTYPE::missileExplosion:
      return {Explosion(2.8f), 13.0f};
    case EFFECTTYPE::youdaodan:
      return {kFlares, 2.0f};
    case EFFECTTYPE::diedexplosion_ship:
      return {Explosion(4.5f), 32.0f};
    case EFFECTTYPE::lowhpsmoke_building:
      return {Column(8.0f), 20.0f};
  }
  return {{}, 1.0f};
}

engine::MeshRenderer* Draw(GameObject* go, engine::Mesh mesh, Color color, bool additive) {
  auto material = engine::MakeMaterial(go->name, color);
  material->lit = !additive;
  material->additive = additive;
  return go->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)),
                                                material);
}

}  // namespace

namespace EffectLooks {

GameObject* Effect(int kind) {
  const std::string path = CombatTemplates::effectkinds[kind].path;
  GameObject* root = GameObject::Create(path.substr(path.find('/') + 1));
  Effectobj* e = root->AddComponent<Effectobj>();
  e->cureffecttype = static_cast<EFFECTTYPE>(kind);
  e->limitedtime = kEffectTimes[kind];
  const KindLook look = LookOf(kind);
  for (const Emitter& emitter : look.emitters) AddEmitter(root, emitter, look.scale);
  return root;
}

void Tracer(GameObject* bullet, bool player) {
  // Covering rather than adding light, so that it keeps its colour against a bright sky.
  const Color hot = player ? Color(1.0f, 0.8f, 0.25f, 1.0f) : Color(1.0f, 0.35f, 0.2f, 1.0f);
  engine::MeshRenderer* r =
      Draw(bullet, engine::Meshes::BulletTracer(24.0f, 0.3f, {255, 255, 255, 255}), hot, false);
  r->sharedMaterial->lit = false;
  r->sharedMaterial->transparent = true;
  r->sharedMaterial->minPixelWidth = 3.0f;
}

engine::TrailRenderer* Missile(GameObject* missile, bool player) {
  auto body = engine::MakeMaterial(missile->name, engine::Color::white());
  missile->AddComponent<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::Meshes::Missile(
          5.0f, {235, 235, 240, 255}, player ? Color32{60, 90, 200, 255} : Color32{200, 60, 50, 255})),
      body);
  // The exhaust: a bright flame behind the tail, kept a few pixels wide far away.
  GameObject* flame = GameObject::Create("exhaust", missile->transform());
  flame->transform()->SetLocalPosition(Vector3(0, 0, -2.5f));
  flame->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
  Draw(flame, engine::Meshes::BulletTracer(4.0f, 0.7f, {255, 255, 255, 255}), Color(1.0f, 0.75f, 0.35f, 1.0f),
       true)
      ->sharedMaterial->minPixelWidth = 4.0f;
  engine::TrailRenderer* trail = missile->AddComponent<engine::TrailRenderer>();
  trail->time = 0.0f;
  trail->startWidth = 0.9f;
  trail->endWidth = 2.6f;
  trail->startColor = {0.98f, 0.98f, 0.98f, 0.85f};
  trail->endColor = {0.85f, 0.85f, 0.88f, 0.0f};
  trail->minVertexDistance = 2.0f;
  trail->enabled = false;
  return trail;
}

GameObject* SpeedLines() {
  GameObject* root = GameObject::Create("speedeffect");
  root->layer = PlayerFighters::kNearLayer;
  engine::Mesh streaks;
  constexpr int kStreaks = 18;
  for (int i = 0; i < kStreaks; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / kStreaks + 0.17f * static_cast<float>(i % 3);
    // Around the view's edge: at rest they lie beside and behind the camera; moved forward by
    // 4.5 they reach the outer part of the view and never its middle.
    const float r = 2.5f + 0.4f * static_cast<float>(i % 2);
    const Vector3 side(std::cos(a) * r * 1.6f, std::sin(a) * r, -2.5f);
    const Vector3 along(0, 0, 4.5f);
    const Vector3 w = Vector3(-std::sin(a), std::cos(a), 0) * 0.012f;
    const Color32 c{255, 255, 255, 110};
    const uint32_t v0 = streaks.AddVertex(side - w, Vector3::back(), c);
    const uint32_t v1 = streaks.AddVertex(side + w, Vector3::back(), c);
    const uint32_t v2 = streaks.AddVertex(side + w + along, Vector3::back(), c);
    const uint32_t v3 = streaks.AddVertex(side - w + along, Vector3::back(), c);
    // Each streak is a lane of its own (whole u) with one stripe period along it (v 0..10),
    // so its dash runs along it at its own phase.
    const float lane = static_cast<float>(i);
    streaks.uvs.insert(streaks.uvs.end(),
                       {{lane + 0.25f, 0}, {lane + 0.75f, 0}, {lane + 0.75f, 10}, {lane + 0.25f, 10}});
    streaks.indices.insert(streaks.indices.end(), {v0, v1, v2, v0, v2, v3, v0, v2, v1, v0, v3, v2});
  }
  engine::MeshRenderer* r = Draw(root, std::move(streaks), {1, 1, 1, 0.5f}, false);
  r->sharedMaterial->stripes = true;
  r->sharedMaterial->transparent = true;
  r->sharedMaterial->lit = false;
  root->AddComponent<speedline>()->speed = 2.0f;
  return root;
}

}  // namespace EffectLooks
