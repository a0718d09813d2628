/*
 * Gives each object an instance id and a handle slot, and keeps the generation counts by which
 * weak handles tell a live object from a dead one. Slots are recycled through a free list; ids are
 * not. The rest forwards destruction to the world, moves hierarchies to the kept scene and tracks
 * the handles copied during a clone.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>();
  return *slots;
}

int nextInstanceId = 1;

void AcquireHandle(uint32_t& slot, uint32_t& generation) {
  if (!detail::handleGenerations)
    detail::handleGenerations = new std::vector<uint32_t>(1, 1);  // slot 0: null
  std::vector<uint32_t>& free = FreeSlots();
  if (free.empty()) {
    slot = static_cast<uint32_t>(detail::handleGenerations->size());
    detail::handleGenerations->push_back(1);
  } else {
    slot = free.back();
    free.pop_back();
  }
  generation = (*detail::handleGenerations)[slot];
}

}  // namespace

Object::Object() : instanceId_(nextInstanceId++) {
  AcquireHandle(slot_, generation_);
}

Object::Object(const Object&) : instanceId_(nextInstanceId++) {
  AcquireHandle(slot_, generation_);
}

Object::~Object() {
  // Raising the generation before the slot is reused is what kills old handles: one that holds
  // slot 5, generation 1 no longer matches once the slot reads 2, even with a new object in it.
  ++(*detail::handleGenerations)[slot_];
  FreeSlots().push_back(slot_);
}

void Object::Destroy(Object* obj, float delay) {
  detail::World::Get().RequestDestroy(obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  }
  if (!go) return;
  Transform* root = go->transform()->root();
  // Starts from the root, so passing a child or a component keeps the whole hierarchy.
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    detail::World::Get().SetScene(t->gameObject(), detail::World::kKeptScene);
    stack.insert(stack.end(), t->children().begin(), t->children().end());
  }
}

namespace detail {

void RefBase::RegisterForClone() {
  if (activeCloneRefs->copying) activeCloneRefs->refs.push_back(this);
}

void RefBase::ForgetForClone() {
  std::vector<RefBase*>& refs = activeCloneRefs->refs;
  // Searched from the back, because temporaries register last and leave first. A handle that never
  // registered is simply not found.
  for (size_t i = refs.size(); i-- > 0;) {
    if (refs[i] == this) {
      refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

}  // namespace detail
}  // namespace engine
