/*
 * Draw makes one RenderFrame per engine frame and gives it to the target, working on a single
 * shared state whose frame, UI list and camera list are refilled each time. Trails are sampled
 * before Gather, because Gather stores only the address of each ribbon. Screenshots due in this
 * frame are queued before rendering, and FrameDrawn comes last because it reads back the picture
 * just rendered.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

struct State {
  RenderTarget* target = nullptr;
  std::function<void(UIDrawList&)> uiPass;
  UIDrawList ui;
  RenderFrame frame;
  std::vector<const Camera*> cameras;  // Gather's working list
};

// Built on first use, so a target or a UI pass can be set at any time, even from another file's
// static initialiser.
State& S() {
  static State state;
  return state;
}

}  // namespace

void RenderSystem::SetTarget(RenderTarget* target) {
  S().target = target;
}
RenderTarget* RenderSystem::target() {
  return S().target;
}
void RenderSystem::SetUIPass(std::function<void(UIDrawList&)> pass) {
  S().uiPass = std::move(pass);
}
UIDrawList& RenderSystem::ui() {
  return S().ui;
}

// The target and the UI pass are left as they are, so they may be set before or after this call.
void RenderSystem::Init() {
  RenderSettings::Reset();
  QualitySettings::antiAliasing = 0;
  S().frame.Clear();
}

// Items and trails keep raw pointers to meshes and ribbons, so the frame must be used before those
// are destroyed or sampled again. Trails are not sampled here: a caller other than Draw gets the
// ribbons of the last Sample.
void RenderSystem::Gather(RenderFrame& frame) {
  frame.Clear();
  RenderEnvironment& env = frame.environment;
  const MaterialRef& sky = RenderSettings::skybox;
  env.sky = sky != nullptr;
  if (sky) {
    env.skyTop = sky->color;
    env.skyHorizon = sky->horizonColor;
  }
  env.fog = RenderSettings::fog;
  env.fogColor = RenderSettings::fogColor;
  env.fogStart = RenderSettings::fogStartDistance;
  env.fogEnd = RenderSettings::fogEndDistance;
  env.ambient = RenderSettings::ambientLight;
  env.time = Time::time;
  env.shaderLevel = Shader::globalMaximumLOD;
  // Only the first enabled light counts. With none, the colour is black and the direction is not
  // set.
  if (!Light::all().empty()) {
    const Light* sun = Light::all().front();
    env.lightColor = sun->color * sun->intensity;
    env.lightDirection = sun->transform()->forward();
  } else {
    env.lightColor = Color::black();
  }

  // By depth, cameras of equal depth in the order they were enabled.
  std::vector<const Camera*>& cameras = S().cameras;
  cameras.clear();
  for (const Camera* camera : Camera::allCameras()) {
    // upper_bound returns the place after all cameras of equal depth. Cameras A, B and C with
    // depths 0, 1 and 0 end up as A, C, B; lower_bound would put C before A.
    cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), camera->depth,
                                    [](float depth, const Camera* c) { return depth < c->depth; }),
                   camera);
  }
  for (const Camera* camera : cameras) {
    RenderView view;
    const Transform* t = camera->transform();
    view.position = t->position();
    // Unit scale, so that scaling the camera's object does not stretch the picture.
    view.worldToCamera = Matrix4x4::TRS(view.position, t->rotation(), Vector3::one()).inverse();
    view.fieldOfView = camera->fieldOfView;
    view.nearClip = camera->nearClipPlane;
    view.farClip = camera->farClipPlane;
    view.layerCullDistances = camera->layerCullDistances;
    view.cullingMask = static_cast<uint32_t>(camera->cullingMask);
    view.depth = camera->depth;
    // The first camera paints the background; the ones above it only clear depth.
    view.clear = frame.views.empty() ? (env.sky ? RenderView::Clear::Sky : RenderView::Clear::SolidColor)
                                     : RenderView::Clear::Depth;
    view.background = env.fog ? env.fogColor : view.background;
    // Added last: the test for the first camera above relies on this view not being in the list
    // yet.
    frame.views.push_back(view);
  }

  for (const MeshRenderer* r : MeshRenderer::all()) {
    if (!r->mesh) continue;
    RenderItem item;
    item.mesh = r->mesh.get();
    item.localToWorld = r->transform()->localToWorldMatrix();
    item.layer = r->gameObject()->layer;
    // A renderer without a material is still drawn, with the defaults of RenderItem.
    if (const Material* m = r->sharedMaterial.get()) {
      item.color = m->color;
      item.textureOffset = m->mainTextureOffset;
      item.transparent = m->transparent;
      item.lit = m->lit;
      item.stripes = m->stripes;
      item.additive = m->additive;
      item.soft = m->soft;
      item.water = m->water;
      item.minPixelWidth = m->minPixelWidth;
    }
    frame.items.push_back(item);
  }
  for (const ParticleSystem* ps : ParticleSystem::all()) {
    const int layer = ps->gameObject()->layer;
    // Size and colour are worked out now and stored by value, so the target can draw a particle
    // without its system.
    for (const ParticleSystem::Particle& p : ps->particles()) {
      frame.particles.push_back(
          {p.position, ps->SizeOf(p), p.rotation, Color32(ps->ColorOf(p)), layer, ps->additive});
    }
  }
  for (const TrailRenderer* trail : TrailRenderer::all()) {
    frame.trails.push_back({&trail->ribbon(), trail->gameObject()->layer});
  }
}

void RenderSystem::Draw() {
  State& s = S();
  // Done before the target is tested, so paths also grow and expire in a headless run.
  for (TrailRenderer* trail : TrailRenderer::all()) trail->Sample(Time::time);
  // Each shot is requested only in the frame whose number it names. If that frame never comes,
  // nothing is queued and AllTaken reports the shot as not written.
  for (const LaunchOptions::Screenshot& shot : LaunchOptions::screenshots) {
    // A command-line path is taken from the working folder, not the data folder.
    if (shot.frame == Time::frameCount)
      ScreenCapture::CaptureScreenshot(std::filesystem::absolute(shot.file));
  }
  // The empty reader still drains the request list, so requests made without a target do not wait
  // for one attached later.
  if (s.target == nullptr) {
    ScreenCapture::FrameDrawn(nullptr);
    return;
  }
  Gather(s.frame);
  // Begin drops the last frame's quads and clips, so it must come before the pass. The pass runs
  // after Gather: render settings it changes show from the next frame on.
  s.ui.Begin(Screen::width, Screen::height);
  if (s.uiPass) s.uiPass(s.ui);
  s.frame.ui = &s.ui;
  s.target->Render(s.frame);
  // The reader is called only when a request is waiting, so other frames do not pay for reading
  // the pixels back.
  ScreenCapture::FrameDrawn([&] { return s.target->ReadPixels(); });
}

}  // namespace engine
