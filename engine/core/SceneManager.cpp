/*
 * Switches between registered scenes, either at once or by building the next one a step per frame
 * beside the current one. LoadScene and LoadSceneAsync only record a request; ProcessPendingLoad
 * does the work and must be called once per frame. A scene's objects are grouped under a handle,
 * so replacing a scene means destroying the old handle's objects and making the new handle
 * current. The latest request wins: an async load clears a pending immediate one, and an immediate
 * load cancels the background one when it runs.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneEntry {
  std::string name;
  std::vector<SceneManager::BuildStep> steps;
};

struct BackgroundLoad {
  int buildIndex = -1;
  int handle = 0;
  size_t nextStep = 0;
  std::vector<Component*> waiting;  // components waiting to wake
  std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
  std::map<int, SceneEntry> registry;
  Scene active;
  // The first load destroys whatever belongs to handle 1.
  int activeHandle = 1;
  int pending = -1;  // immediate load after this frame
  std::unique_ptr<BackgroundLoad> background;
};

SceneState& State() {
  static SceneState state;
  return state;
}

const SceneEntry* Lookup(int buildIndex, const char* caller) {
  const auto& registry = State().registry;
  const auto it = registry.find(buildIndex);
  if (it == registry.end()) {
    // Only the lowest and highest index are shown: scenes 0, 2 and 5 read as "0..5".
    const std::string range = registry.empty() ? "none"
                                               : std::to_string(registry.begin()->first) + ".." +
                                                     std::to_string(registry.rbegin()->first);
    Debug::LogError(std::string(caller) + ": no scene with build index " + std::to_string(buildIndex) +
                    " (scenes in the build: " + range + ")");
    return nullptr;
  }
  return &it->second;
}

void CancelBackground() {
  SceneState& s = State();
  if (!s.background) return;
  detail::World& world = detail::World::Get();
  // The load is kept alive until the function ends, and the world's pointer to its waiting list is
  // cleared before the half-built objects are destroyed. An operation a caller still holds keeps
  // its last progress and never becomes done.
  std::unique_ptr<BackgroundLoad> load = std::move(s.background);
  world.stagedScene = 0;
  world.stagedWaiting = nullptr;
  world.DestroyScene(load->handle);
}

// Destroys the current scene and makes the given one active.
void Activate(int buildIndex, int handle) {
  SceneState& s = State();
  detail::World& world = detail::World::Get();
  // The old scene goes before the new one is made current. Callers have checked the index with
  // Lookup when the load was requested, so the registry access below finds an existing entry.
  world.DestroyScene(s.activeHandle);
  s.activeHandle = handle;
  s.active = {buildIndex, s.registry[buildIndex].name};
  world.creationScene = handle;
}

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, std::vector<BuildStep> steps) {
  State().registry[buildIndex] = {std::move(name), std::move(steps)};
}

void SceneManager::RegisterScene(int buildIndex, std::string name, BuildStep build) {
  std::vector<BuildStep> steps;
  steps.push_back(std::move(build));
  RegisterScene(buildIndex, std::move(name), std::move(steps));
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(State().registry.size());
}

void SceneManager::LoadScene(int buildIndex) {
  if (!Lookup(buildIndex, "LoadScene")) return;
  State().pending = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!Lookup(buildIndex, "LoadSceneAsync")) return nullptr;
  SceneState& s = State();
  CancelBackground();
  s.pending = -1;
  auto load = std::make_unique<BackgroundLoad>();
  load->buildIndex = buildIndex;
  load->handle = detail::World::Get().NewSceneHandle(buildIndex);
  load->operation = std::make_shared<AsyncOperation>();
  // The world points straight into the load's list, so this pointer must be cleared before the
  // load is freed.
  detail::World::Get().stagedWaiting = &load->waiting;
  s.background = std::move(load);
  return s.background->operation;
}

Scene SceneManager::GetActiveScene() {
  return State().active;
}

void SceneManager::ProcessPendingLoad() {
  SceneState& s = State();
  detail::World& world = detail::World::Get();
  if (s.pending >= 0) {
    // Cleared before the steps run, so a step that calls LoadScene leaves a new request for the
    // next call instead of losing it.
    const int index = std::exchange(s.pending, -1);
    CancelBackground();
    Activate(index, world.NewSceneHandle(index));
    // One scope spans all the steps, so the scene is built as a single construction.
    detail::ConstructionScope scope;
    for (const BuildStep& step : s.registry[index].steps) {
      if (step) step();
    }
    return;
  }
  if (!s.background) return;
  BackgroundLoad& load = *s.background;
  const std::vector<BuildStep>& steps = s.registry[load.buildIndex].steps;
  // With four steps, progress reads 0.25, 0.5, 0.75 and 1, and the swap follows in the same call
  // as the last step. A scene without steps skips this block, and with it the division by zero,
  // and is swapped in at once.
  if (load.nextStep < steps.size()) {
    world.creationScene = load.handle;
    world.stagedScene = load.handle;
    {
      detail::ConstructionScope scope(&load.waiting);
      if (steps[load.nextStep]) steps[load.nextStep]();
    }
    // Objects created by the running scene between two steps must land in that scene, not in the
    // staged one.
    world.creationScene = s.activeHandle;
    ++load.nextStep;
    load.operation->progress_ = static_cast<float>(load.nextStep) / static_cast<float>(steps.size());
  }
  if (load.nextStep >= steps.size()) {
    // Taken out of the state first, so a load requested while the new components wake does not
    // cancel the scene that has just become active.
    std::unique_ptr<BackgroundLoad> done = std::move(s.background);
    world.stagedScene = 0;
    world.stagedWaiting = nullptr;
    Activate(done->buildIndex, done->handle);
    done->operation->progress_ = 1.0f;
    done->operation->isDone_ = true;
    // Waking comes last: the old scene is gone, the new one is active and the operation is done by
    // the time these components run.
    world.WakeAll(done->waiting);
  }
}

void SceneManager::Reset() {
  SceneState& s = State();
  detail::World& world = detail::World::Get();
  world.stagedScene = 0;
  world.stagedWaiting = nullptr;
  // This drops the bookkeeping only; objects built so far are not destroyed here.
  s.background.reset();
  s.pending = -1;
  s.active = {};
  s.activeHandle = 1;
}

}  // namespace engine
