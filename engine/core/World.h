#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::detail {

// The engine's object world: every game object, the life-cycle queues and the per-frame
// call lists. Internal to the engine; game code uses GameObject, Component and Engine.
class World {
 public:
  static World& Get();

  // Objects, in creation order (null holes are swept at the end of the destruction step).
  std::vector<GameObject*> objects;
  // Awoken, not yet started; started components run every frame, sorted by execution order.
  std::vector<Component*> pendingStart;
  std::vector<Component*> running;
  // While set, new components wait here for Awake instead of waking at once.
  std::vector<Component*>* awakeSink = nullptr;
  // Components of a scene being built in the background, waiting to wake.
  std::vector<Component*>* stagedWaiting = nullptr;

  // Scene handle that new root objects join; a scene being built in the background
  // is staged (hidden from finding) until it becomes active.
  int creationScene = 1;
  int stagedScene = 0;
  static constexpr int kKeptScene = -1;

  void AddObject(GameObject* go);
  void SetScene(GameObject* go, int scene) { go->sceneHandle_ = scene; }
  void OnAttached(Component* c);
  // Recomputes activeInHierarchy under a parent state and runs enable/disable calls.
  void Propagate(GameObject* go, bool parentActive);
  void SetEnabled(Component* c, bool value);
  // Copies a component onto another object; null when its class cannot be copied.
  static Component* CloneComponent(const Component& c, GameObject& target) {
    return c.cloner_ ? c.cloner_(c, target) : nullptr;
  }
  // False for objects of a scene still being built in the background.
  bool Findable(const GameObject* go) const { return go->sceneHandle_ != stagedScene || stagedScene == 0; }
  int BuildIndexOf(int sceneHandle) const;
  // A handle for a newly loaded scene.
  int NewSceneHandle(int buildIndex);
  // Runs Awake/OnEnable for components collected while constructing.
  void WakeAll(std::vector<Component*>& list);

  void RequestDestroy(Object* obj, float delay);
  // Destroys what is due now (and delayed requests whose time has come).
  void ProcessDestroys();
  // Destroys, at once, every root object whose scene matches (all when scene is 0).
  void DestroyScene(int scene);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  template <class F>
  void ForEachAwokenActive(F f) {
    for (size_t i = 0; i < objects.size(); ++i) {
      GameObject* go = objects[i];
      if (!go || go->dead_ || !go->activeInHierarchy_) continue;
      for (size_t j = 0; j < go->components_.size(); ++j) {
        Component* c = go->components_[j];
        if (c->awoken_ && !c->isTransform_ && !c->dead_) f(c);
      }
    }
  }

  // Forgets everything (after DestroyScene(0)).
  void Reset();

  // Invoke and routine owners, swept when components die.
  void (*onComponentsDead)() = nullptr;
  void (*onStopRoutines)(Component*) = nullptr;

 private:
  struct DelayedDestroy {
    RefBase target;
    float due;
  };

  static bool RunsBefore(const Component* a, const Component* b);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void MarkDestroying(GameObject* go);
  void Kill(GameObject* go);
  void Kill(Component* c);
  void CollectSubtree(GameObject* go);
  void Sweep();

  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<RefBase> destroyQueue_;
  std::vector<RefBase> destroyBatch_;
  std::vector<GameObject*> subtree_;
  std::vector<bool> wasActive_;
  std::vector<int> buildIndexByHandle_{-1, -1};
  uint64_t nextSequence_ = 1;
  bool pendingStartDirty_ = false;
  bool anyDead_ = false;
};

// Collects new components while a hierarchy is built; the outermost scope wakes them at its
// end (Instantiate, scene builds). With a list of its own the caller wakes them later.
class ConstructionScope {
 public:
  explicit ConstructionScope(std::vector<Component*>* keep = nullptr);
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  std::vector<Component*> own_;
  bool outermost_ = false;
  bool wake_ = false;
};

}  // namespace engine::detail
