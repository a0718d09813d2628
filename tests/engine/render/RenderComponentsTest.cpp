/*
 * Sets up scene objects and checks what RenderSystem::Gather puts into a RenderFrame: draw items,
 * camera views, environment, particles and trails. Components are changed between gathers, and the
 * next gather must show the new state. Time advances through the fixture's Frames, at sixty steps
 * a second, or in one trail test through explicit sample times. Particle and trail counts follow
 * from that step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// The tests gather into the same frame repeatedly, so items left from an earlier gather would show
// up as failures.
class RenderComponents : public EngineTest {
 protected:
  Camera* AddCamera(float depth) {
    GameObject* go = GameObject::Create("Camera");
    Camera* camera = go->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
  }
  MeshRenderer* AddBox(const MaterialRef& material, int layer = 0) {
    GameObject* go = GameObject::Create("Box");
    go->layer = layer;
    return go->AddComponent<MeshRenderer>(box_, material);
  }
  // Built by a lambda called on the spot, so the mesh can be filled while it is mutable and then
  // shared as const.
  std::shared_ptr<const Mesh> box_ = [] {
    auto m = std::make_shared<Mesh>();
    Meshes::AddBox(*m, {0.0f, 5.0f, 0.0f}, {10.0f, 5.0f, 10.0f}, {176, 170, 156, 255});
    return m;
  }();
  RenderFrame frame_;
};

TEST_F(RenderComponents, GathersEnabledRenderersAndSwapsMaterials) {
  const MaterialRef red = MakeMaterial("red", Color::red());
  const MaterialRef blue = MakeMaterial("blue", Color::blue());
  MeshRenderer* a = AddBox(red, 3);
  MeshRenderer* b = AddBox(red);
  a->transform()->SetPosition({1, 2, 3});
  RenderSystem::Gather(frame_);
  // The first box created is the first item; the checks below index by that order.
  ASSERT_EQ(frame_.items.size(), 2u);
  EXPECT_EQ(frame_.items[0].color, Color::red());
  EXPECT_EQ(frame_.items[0].layer, 3);
  // Row 1, column 3 holds the y translation.
  EXPECT_FLOAT_EQ(frame_.items[0].localToWorld(1, 3), 2.0f);

  a->sharedMaterial = blue;               // swap
  // Both boxes started with the same material object, so writing through sharedMaterial here would
  // have recoloured red itself.
  b->material()->color = Color::green();  // its own copy: red stays red
  RenderSystem::Gather(frame_);
  EXPECT_EQ(frame_.items[0].color, Color::blue());
  EXPECT_EQ(frame_.items[1].color, Color::green());
  EXPECT_EQ(red->color, Color::red());

  a->enabled = false;
  b->gameObject()->SetActive(false);
  RenderSystem::Gather(frame_);
  EXPECT_TRUE(frame_.items.empty());
  // Made active again first, so that the empty list below is due to the destruction and not to the
  // object being inactive.
  b->gameObject()->SetActive(true);
  Object::Destroy(b->gameObject());
  Frames(1);
  RenderSystem::Gather(frame_);
  EXPECT_TRUE(frame_.items.empty());
}

TEST_F(RenderComponents, CamerasInDepthOrderWithSettingsAndSun) {
  // The camera with the higher depth is created first, so creation order can't pass for depth
  // order.
  AddCamera(5.0f)->cullingMask = 1 << 5;
  Camera* low = AddCamera(-1.0f);
  low->layerCullDistances[4] = 250.0f;
  low->transform()->SetPosition({0, 10, 0});
  RenderSettings::skybox = MakeMaterial("sky", {0.2f, 0.4f, 0.8f, 1.0f});
  RenderSettings::skybox->horizonColor = {0.8f, 0.9f, 1.0f, 1.0f};
  RenderSettings::fog = true;
  RenderSettings::fogColor = {125 / 255.0f, 133 / 255.0f, 150 / 255.0f, 1.0f};
  RenderSettings::fogStartDistance = 3500.0f;
  GameObject* sunObject = GameObject::Create("Sun");
  // A quarter turn about x points the light's forward axis straight down, hence the direction of
  // -1 in y below.
  sunObject->transform()->SetEulerAngles({90, 0, 0});
  Light* sun = sunObject->AddComponent<Light>();
  sun->color = {181 / 255.0f, 194 / 255.0f, 226 / 255.0f, 1.0f};

  RenderSystem::Gather(frame_);
  ASSERT_EQ(frame_.views.size(), 2u);
  EXPECT_FLOAT_EQ(frame_.views[0].depth, -1.0f);
  EXPECT_EQ(frame_.views[0].clear, RenderView::Clear::Sky);
  EXPECT_FLOAT_EQ(frame_.views[0].layerCullDistances[4], 250.0f);
  // Depth is positive ahead of the camera: it sits at (0, 10, 0) looking along z, so this point is
  // 7 in front.
  EXPECT_FLOAT_EQ(frame_.views[0].worldToCamera.MultiplyPoint3x4({0, 10, 7}).z, 7.0f);
  // The later view clears depth alone and keeps the colours already drawn by the first.
  EXPECT_EQ(frame_.views[1].clear, RenderView::Clear::Depth);
  EXPECT_EQ(frame_.views[1].cullingMask, 1u << 5);
  const RenderEnvironment& env = frame_.environment;
  EXPECT_TRUE(env.sky);
  EXPECT_EQ(env.skyHorizon, (Color{0.8f, 0.9f, 1.0f, 1.0f}));
  EXPECT_TRUE(env.fog);
  EXPECT_FLOAT_EQ(env.fogStart, 3500.0f);
  EXPECT_EQ(env.lightColor, sun->color);
  EXPECT_NEAR(env.lightDirection.y, -1.0f, 1e-5f);

  sun->enabled = false;
  RenderSettings::skybox.reset();
  RenderSystem::Gather(frame_);
  // With the sun off, the light is black instead of keeping its last colour.
  EXPECT_EQ(frame_.environment.lightColor, Color::black());
  // With no skybox but fog still on, the background takes the fog colour, so distant objects fade
  // into it.
  EXPECT_EQ(frame_.views[0].clear, RenderView::Clear::SolidColor);
  EXPECT_EQ(frame_.views[0].background, RenderSettings::fogColor);
}

TEST_F(RenderComponents, ParticlesPlayStopClearAndReplayOnActivation) {
  GameObject* go = GameObject::Create("Smoke");
  // The component is added while the object is inactive, so the test can see that activation is
  // what starts it.
  go->SetActive(false);
  ParticleSystem* smoke = go->AddComponent<ParticleSystem>();
  smoke->emissionRate = 30.0f;
  smoke->startLifetime = 0.5f;
  EXPECT_FALSE(smoke->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(smoke->isPlaying());
  Frames(20);  // a third of a second at 30 a second
  // 20 / 60 * 30 = 10 particles, and none has reached its half second yet; one either way is
  // allowed for rounding at the frame edges.
  EXPECT_NEAR(smoke->particleCount(), 10, 1);
  RenderSystem::Gather(frame_);
  EXPECT_EQ(static_cast<int>(frame_.particles.size()), smoke->particleCount());

  // Stopping ends emission but leaves living particles; 40 frames are about 0.67 seconds, longer
  // than the 0.5 they live.
  smoke->Stop();
  Frames(1);
  const int left = smoke->particleCount();
  EXPECT_GT(left, 0);
  Frames(40);  // they live out their half second
  EXPECT_TRUE(smoke->isStopped());

  smoke->Play();
  Frames(10);
  EXPECT_GT(smoke->particleCount(), 0);
  smoke->Clear();
  EXPECT_EQ(smoke->particleCount(), 0);

  go->SetActive(false);
  // The particles are gone after Clear above, so this shows that a fresh activation plays again
  // and begins with none.
  go->SetActive(true);  // replays from the start
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_EQ(smoke->particleCount(), 0);
}

// Twelve frames are 0.2 seconds, past the duration of 0.1 but well within the lifetime of 2, so
// playing has ended while the eight burst particles remain.
TEST_F(RenderComponents, OneShotBurstEndsAndRepeatsExactly) {
  auto run = [this] {
    GameObject* go = GameObject::Create("Burst");
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.1f;
    ps->emissionRate = 0.0f;
    ps->burstCount = 8;
    ps->startLifetime = 2.0f;
    Frames(12);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8);
    // The expectation above doesn't stop the run, so this keeps the index 3 below in range.
    if (ps->particleCount() < 4) return Vector3();
    const Vector3 p = ps->particles()[3].position;
    Object::Destroy(go);
    Frames(1);
    return p;
  };
  // The positions are compared exactly: a new system must draw the same random values as the one
  // before it.
  EXPECT_EQ(run(), run());
}

TEST_F(RenderComponents, TrailKeepsTheLastSecondsOfPath) {
  GameObject* go = GameObject::Create("Missile");
  TrailRenderer* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = 2.0f;
  for (int i = 0; i < 60; ++i) {
    go->transform()->SetPosition({0, 0, static_cast<float>(i)});
    Frames(1);
  }
  // Thirty steps of a sixtieth span half a second, and counting both ends gives 31 points.
  EXPECT_NEAR(trail->positionCount(), 31, 1);  // half a second of frames
  const std::vector<TrailPoint>& ribbon = trail->ribbon();
  // The ribbon runs from oldest to newest: the back is at the object with the full start width,
  // the front is thin and nearly transparent.
  EXPECT_FLOAT_EQ(ribbon.back().position.z, 59.0f);
  EXPECT_NEAR(ribbon.back().width, 2.0f, 1e-4f);
  EXPECT_LT(ribbon.front().width, 0.2f);
  EXPECT_LT(ribbon.front().color.a, 20);

  trail->enabled = false;
  go->transform()->SetPosition({0, 0, 100});
  Frames(10);
  RenderSystem::Gather(frame_);
  EXPECT_TRUE(frame_.trails.empty());
  trail->enabled = true;
  // Clearing drops the old path, so no ribbon stretches from z = 59 to the object's new place at
  // 100; the next frame records one point.
  trail->Clear();
  Frames(1);
  EXPECT_EQ(trail->positionCount(), 1);
}

// The path wraps round its storage, grows while wrapped and drops many points at once; the
// ribbon must still run oldest first with each width from its point's age.
TEST_F(RenderComponents, TrailRibbonSurvivesWrapAndGrowth) {
  GameObject* go = GameObject::Create("Missile");
  TrailRenderer* trail = go->AddComponent<TrailRenderer>();
  trail->startWidth = 1.0f;
  trail->endWidth = 0.0f;
  // This test calls Sample with its own clock and runs no frames, so the sample number alone fixes
  // each point's age.
  constexpr float kStep = 0.1f;
  struct Phase {
    float time;  // seconds kept: this many steps and a half
    int samples;
  };
  // These keep 3, 99, 5 and 20 steps, or 4, 100, 6 and 21 points with the newest. The spare half
  // step keeps rounding from deciding whether a point has expired. Going from the second phase to
  // the third, the oldest point moves from 150 to 245, so 95 points go at once.
  const Phase phases[] = {{0.35f, 100}, {9.95f, 150}, {0.55f, 20}, {2.05f, 40}};
  int i = 0, oldest = 0;
  for (const Phase& phase : phases) {
    trail->time = phase.time;
    const int kept = static_cast<int>(phase.time / kStep);
    for (int n = 0; n < phase.samples; ++n, ++i) {
      go->transform()->SetPosition({0, 0, static_cast<float>(i)});
      trail->Sample(static_cast<float>(i) * kStep);
      // The maximum matters when the time grows: at sample 100 the window would reach back to 1,
      // but points before 96 are already dropped and don't return.
      oldest = std::max(oldest, i - kept);
      const std::vector<TrailPoint>& ribbon = trail->ribbon();
      ASSERT_EQ(trail->positionCount(), i - oldest + 1) << "sample " << i;
      ASSERT_EQ(ribbon.size(), static_cast<size_t>(i - oldest + 1)) << "sample " << i;
      for (size_t k = 0; k < ribbon.size(); ++k) {
        const int at = oldest + static_cast<int>(k);
        ASSERT_FLOAT_EQ(ribbon[k].position.z, static_cast<float>(at)) << "sample " << i;
        // Width falls linearly with age from 1 to 0: with 0.35 seconds kept, a point 0.3 old has 1
        // - 0.3 / 0.35, about 0.14.
        ASSERT_NEAR(ribbon[k].width, 1.0f - static_cast<float>(i - at) * kStep / phase.time, 1e-4f)
            << "sample " << i;
      }
    }
  }
  // A copy takes the settings but none of the path.
  const TrailRenderer* copy = Instantiate(go)->GetComponent<TrailRenderer>();
  EXPECT_FLOAT_EQ(copy->time, trail->time);
  EXPECT_FLOAT_EQ(copy->startWidth, 1.0f);
  EXPECT_EQ(copy->positionCount(), 0);
  EXPECT_TRUE(copy->ribbon().empty());

  // The storage has wrapped and grown by now, so this also checks that a cleared trail starts
  // again with a single point, here at x = 5.
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_TRUE(trail->ribbon().empty());
  go->transform()->SetPosition({5, 0, 0});
  trail->Sample(static_cast<float>(i) * kStep);
  ASSERT_EQ(trail->ribbon().size(), 1u);
  EXPECT_FLOAT_EQ(trail->ribbon()[0].position.x, 5.0f);
}

}  // namespace
}  // namespace engine::testing
