/*
 * Takes components from attaching through Awake, OnEnable, Start and the frame updates to
 * OnDisable and OnDestroy. Attaching to an active object wakes a component at once unless a
 * construction scope collects it; awoken ones wait in pendingStart until RunStarts moves them to
 * running. Destruction has three stages: a request flags and queues, Kill makes the closing calls
 * and marks things dead, and Sweep clears the lists and frees the memory. Memory goes last so that
 * pointers stay readable during the calls.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::detail {

bool World::RunsBefore(const Component* a, const Component* b) {
  // Equal orders fall back on the attach number, so std::sort, which is not stable, still gives
  // one fixed order.
  return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                  : a->sequence_ < b->sequence_;
}

World& World::Get() {
  static World* world = new World();  // lives until the process ends
  return *world;
}

int World::BuildIndexOf(int sceneHandle) const {
  return sceneHandle > 0 && static_cast<size_t>(sceneHandle) < buildIndexByHandle_.size()
             ? buildIndexByHandle_[static_cast<size_t>(sceneHandle)]
             : -1;
}

int World::NewSceneHandle(int buildIndex) {
  // A handle is an index into this list. Slots 0 and 1 exist from the start, so the first scene
  // added gets handle 2.
  buildIndexByHandle_.push_back(buildIndex);
  return static_cast<int>(buildIndexByHandle_.size() - 1);
}

void World::AddObject(GameObject* go) {
  objects.push_back(go);
}

void World::OnAttached(Component* c) {
  c->sequence_ = nextSequence_++;
  // A Transform skips the queues, so it gets no Awake, Start or update calls.
  if (c->isTransform_) {
    c->awoken_ = true;
    return;
  }
  if (awakeSink) {
    awakeSink->push_back(c);
    return;
  }
  if (c->gameObject_->activeInHierarchy_) ActivateComponent(c);
}

void World::ActivateComponent(Component* c) {
  if (c->dead_ || c->isTransform_) return;
  if (!c->awoken_) {
    if (awakeSink) {
      awakeSink->push_back(c);
      return;
    }
    // Set before the call, so an Awake that switches its own object off and on does not run twice.
    c->awoken_ = true;
    c->Awake();
    pendingStart.push_back(c);
    pendingStartDirty_ = true;
  }
  // Checked afresh, since Awake may have disabled the component or its object. enabledCalled_
  // pairs each OnEnable with one OnDisable.
  if (c->enabledValue_ && !c->enabledCalled_ && !c->dead_ && c->gameObject_->activeInHierarchy_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void World::DeactivateComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  c->OnDisable();
}

void World::Propagate(GameObject* go, bool parentActive) {
  const bool active = parentActive && go->activeSelf_ && !go->dead_;
  // An unchanged state ends the walk, because everything below already matches it: a child
  // switched off by itself stays off when its parent turns on.
  if (active == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = active;
  // Indexes, not iterators: the calls may add components or children.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i];
    if (active) {
      ActivateComponent(c);
    } else {
      DeactivateComponent(c);
      if (onStopRoutines) onStopRoutines(c);
    }
  }
  const std::vector<Transform*>& children = go->transform_->children_;
  for (size_t i = 0; i < children.size(); ++i) {
    // Reads the member rather than the local active, as a call above may have switched this object
    // again.
    Propagate(children[i]->gameObject(), go->activeInHierarchy_);
  }
}

void World::SetEnabled(Component* c, bool value) {
  if (c->enabledValue_ == value) return;
  c->enabledValue_ = value;
  // Until Awake has run and the object is active, only the flag is stored; ActivateComponent looks
  // at it later.
  if (!c->awoken_ || !c->gameObject_->activeInHierarchy_) return;
  if (value) {
    ActivateComponent(c);
  } else {
    DeactivateComponent(c);
  }
}

void World::WakeAll(std::vector<Component*>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    // A component on an inactive object leaves the list asleep; Propagate wakes it when the object
    // turns active.
    if (!c->dead_ && !c->awoken_ && c->gameObject_->activeInHierarchy_) ActivateComponent(c);
  }
  list.clear();
}

ConstructionScope::ConstructionScope(std::vector<Component*>* keep) {
  World& world = World::Get();
  if (world.awakeSink) return;  // nested: the outer scope wakes everything
  outermost_ = true;
  wake_ = keep == nullptr;
  world.awakeSink = keep ? keep : &own_;
}

ConstructionScope::~ConstructionScope() {
  if (!outermost_) return;
  World& world = World::Get();
  // Cleared before waking: while a sink is set, ActivateComponent queues an unawoken component
  // instead of calling Awake.
  world.awakeSink = nullptr;
  if (wake_) world.WakeAll(own_);
}

// Flags the whole subtree at request time, so its updates and waiting Starts stop at once,
// although the objects die later in ProcessDestroys.
void World::MarkDestroying(GameObject* go) {
  go->destroying_ = true;
  for (Component* c : go->components_) c->destroying_ = true;
  for (Transform* child : go->transform_->children_) MarkDestroying(child->gameObject());
}

void World::RequestDestroy(Object* obj, float delay) {
  if (!obj) return;
  if (delay > 0.0f) {
    // The target is not flagged yet and runs on as usual until due: a delay of 2 requested at time
    // 10 comes up at 12.
    delayedDestroys_.push_back({RefBase(obj), Time::time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->destroying_) return;
    MarkDestroying(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->isTransform_) {
      Debug::LogError("Destroy: the Transform of \"" + c->name() +
                      "\" cannot be removed; destroy its object");
      return;
    }
    if (c->destroying_) return;
    c->destroying_ = true;
  }
  destroyQueue_.push_back(RefBase(obj));
}

void World::CollectSubtree(GameObject* go) {
  subtree_.push_back(go);
  for (Transform* child : go->transform_->children_) CollectSubtree(child->gameObject());
}

void World::Kill(GameObject* root) {
  if (root->dead_) return;
  subtree_.clear();
  CollectSubtree(root);
  const size_t count = subtree_.size();
  // Inactive first, as on deactivation: nothing added from here on wakes.
  std::vector<bool>& wasActive = wasActive_;
  wasActive.assign(count, false);
  for (size_t i = 0; i < count; ++i) {
    wasActive[i] = subtree_[i]->activeInHierarchy_;
    subtree_[i]->activeInHierarchy_ = false;
  }
  // Every OnDisable in the subtree comes before its first OnDestroy, so no component is marked
  // dead by this Kill while others are still being disabled.
  for (size_t i = 0; i < count; ++i) {
    GameObject* go = subtree_[i];
    if (!wasActive[i]) continue;
    for (size_t j = 0; j < go->components_.size(); ++j) {
      Component* c = go->components_[j];
      DeactivateComponent(c);
      if (onStopRoutines) onStopRoutines(c);
    }
  }
  for (size_t i = 0; i < count; ++i) {
    GameObject* go = subtree_[i];
    for (size_t j = 0; j < go->components_.size(); ++j) {
      Component* c = go->components_[j];
      if (c->dead_) continue;
      // Set before the call, so a component reached again from OnDestroy is skipped.
      c->dead_ = true;
      if (c->awoken_ && !c->isTransform_) c->OnDestroy();
    }
    go->dead_ = true;
  }
  for (size_t i = 0; i < count; ++i) {
    Transform* t = subtree_[i]->transform_;
    // A parent outside the killed set drops its pointer to t. A living child, such as one attached
    // during the calls above, is cut loose and becomes a root.
    if (t->parent_ && !t->parent_->gameObject()->dead_) std::erase(t->parent_->children_, t);
    for (Transform* child : t->children_) {
      if (!child->gameObject()->dead_) {
        child->parent_ = nullptr;
        child->ParentChanged();
      }
    }
  }
  anyDead_ = true;
}

void World::Kill(Component* c) {
  if (c->dead_) return;
  DeactivateComponent(c);
  if (onStopRoutines) onStopRoutines(c);
  c->dead_ = true;
  // A component whose Awake never ran gets no OnDestroy either.
  if (c->awoken_) c->OnDestroy();
  anyDead_ = true;
}

void World::ProcessDestroys() {
  if (!delayedDestroys_.empty()) {
    // Indexes: a due request may be added while looping (it then waits for the next frame).
    const size_t count = delayedDestroys_.size();
    for (size_t i = 0; i < count; ++i) {
      DelayedDestroy& d = delayedDestroys_[i];
      if (d.due <= Time::time) {
        // With delay 0 the request goes to destroyQueue_, so delayedDestroys_ cannot grow here and
        // d stays valid.
        RequestDestroy(d.target.object(), 0.0f);
        d.target = RefBase();
      }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target.alive(); });
  }
  while (!destroyQueue_.empty()) {
    // The swap lets OnDestroy queue further requests while this batch is walked; the outer loop
    // handles them in the same call.
    destroyBatch_.swap(destroyQueue_);
    for (RefBase& ref : destroyBatch_) {
      Object* obj = ref.object();
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        Kill(go);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        Kill(c);
      }
    }
    destroyBatch_.clear();
  }
  if (anyDead_) Sweep();
}

void World::DestroyScene(int scene) {
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* go = objects[i];
    // Roots are enough, since Kill takes the whole subtree with each.
    if (go && !go->dead_ && !go->transform_->parent_ && (scene == 0 || go->sceneHandle_ == scene)) {
      RequestDestroy(go, 0.0f);
    }
  }
  ProcessDestroys();
}

void World::Sweep() {
  anyDead_ = false;
  // Components added to an object while it was dying die with it.
  for (GameObject* go : objects) {
    if (go && go->dead_) {
      for (Component* c : go->components_) c->dead_ = true;
    }
  }
  auto dead = [](const Component* c) { return c->dead_; };
  // Each list drops its dead pointers before the deletes below, and the hook gives holders outside
  // World the same chance.
  std::erase_if(running, dead);
  std::erase_if(pendingStart, dead);
  if (awakeSink) std::erase_if(*awakeSink, dead);
  if (stagedWaiting) std::erase_if(*stagedWaiting, dead);
  if (onComponentsDead) onComponentsDead();
  for (GameObject*& go : objects) {
    if (!go) continue;
    if (go->dead_) {
      delete go;
      go = nullptr;
      continue;
    }
    std::erase_if(go->components_, [](Component* c) {
      if (!c->dead_) return false;
      delete c;
      return true;
    });
  }
  std::erase(objects, nullptr);
}

void World::RunStarts() {
  if (pendingStart.empty()) return;
  if (pendingStartDirty_) {
    std::sort(pendingStart.begin(), pendingStart.end(), RunsBefore);
    pendingStartDirty_ = false;
  }
  bool startedAny = false;
  // The size is read on each turn, so a component awoken by one of these Starts can start in the
  // same pass.
  for (size_t i = 0; i < pendingStart.size(); ++i) {
    Component* c = pendingStart[i];
    // A disabled component stays in pendingStart and starts in a later pass, once it is enabled.
    if (c->started_ || c->dead_ || !c->enabledCalled_ || c->destroying_) continue;
    c->started_ = true;
    startedAny = true;
    c->Start();
    // Keeps running sorted without a full sort: among orders -5, 0 and 10, a new 3 goes between 0
    // and 10.
    running.insert(std::upper_bound(running.begin(), running.end(), c, RunsBefore), c);
  }
  if (startedAny) std::erase_if(pendingStart, [](const Component* c) { return c->started_ || c->dead_; });
}

void World::RunFixedUpdates() {
  for (size_t i = 0; i < running.size(); ++i) {
    Component* c = running[i];
    if (c->enabledCalled_ && !c->destroying_) c->FixedUpdate();
  }
}

void World::RunUpdates() {
  for (size_t i = 0; i < running.size(); ++i) {
    Component* c = running[i];
    // Tested right before each call, so a component disabled or flagged by an earlier one in this
    // pass is skipped.
    if (c->enabledCalled_ && !c->destroying_) c->Update();
  }
}

void World::RunLateUpdates() {
  for (size_t i = 0; i < running.size(); ++i) {
    Component* c = running[i];
    if (c->enabledCalled_ && !c->destroying_) c->LateUpdate();
  }
}

void World::Reset() {
  // The closing calls run first, while the world is whole; the clears then drop what they left,
  // such as delayed requests.
  DestroyScene(0);
  delayedDestroys_.clear();
  pendingStart.clear();
  running.clear();
  buildIndexByHandle_ = {-1, -1};
  creationScene = 1;
  stagedScene = 0;
}

}  // namespace engine::detail
