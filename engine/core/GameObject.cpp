/*
 * Creates, finds and copies scene objects. Components, the Transform included, go through Attach,
 * which records their owner and then tells the World. Searches walk the World's object list in its
 * own order, skipping null slots. Instantiate works in two passes: it clones the tree while noting
 * which copy stands for which original, then points handles into the original tree at the copies.
 */
#include "engine/core/GameObject.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  detail::World& world = detail::World::Get();
  go->sceneHandle_ = parent ? parent->gameObject()->sceneHandle_ : world.creationScene;
  world.AddObject(go);
  auto* t = new Transform();
  t->isTransform_ = true;
  go->transform_ = t;
  // Attached before anything else, so the Transform is the first component. It gets no cloner,
  // because CloneTree obtains a Transform from Create and copies its values by hand.
  go->Attach(t, 0, nullptr);
  if (parent) t->SetParent(parent, false);
  return go;
}

GameObject::~GameObject() {
  // Deletes in reverse order of attachment, so the Transform goes last.
  for (size_t i = components_.size(); i-- > 0;) delete components_[i];
}

GameObject::Layer& GameObject::Layer::operator=(int value) {
  if (value < 0 || value > 31) {
    Debug::LogError("layer " + std::to_string(value) + " is outside 0..31");
  } else {
    value_ = value;
  }
  return *this;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const Transform* parent = transform_->parent();
  // A root has no parent that could be inactive, so it passes true.
  detail::World::Get().Propagate(this, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

int GameObject::sceneBuildIndex() const {
  return sceneHandle_ == detail::World::kKeptScene ? -1 : detail::World::Get().BuildIndexOf(sceneHandle_);
}

void GameObject::Attach(Component* c, int order, detail::Cloner cloner) {
  c->gameObject_ = this;
  c->executionOrder_ = order;
  c->cloner_ = cloner;
  components_.push_back(c);
  // Comes last, so the World sees a component with its owner, order and cloner already set.
  detail::World::Get().OnAttached(c);
}

namespace {

bool Findable(const GameObject* go) {
  return go && go->activeInHierarchy() && detail::World::Get().Findable(go);
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  const size_t slash = name.find('/');
  for (GameObject* go : detail::World::Get().objects) {
    if (!Findable(go)) continue;
    if (slash == std::string_view::npos) {
      if (go->name == name) return go;
    } else if (!go->transform_->parent() && go->name == name.substr(0, slash)) {
      // Only the first slash splits here: "a/b/c" looks for "b/c" below a root named "a". If that
      // fails, the loop goes on to other roots of the same name.
      Transform* t = go->transform_->Find(name.substr(slash + 1));
      if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* go : detail::World::Get().objects) {
    if (Findable(go) && go->tag == tag) return go;
  }
  return nullptr;
}

Component* GameObject::FindComponent(bool (*match)(Component*), bool includeInactive) {
  for (GameObject* go : detail::World::Get().objects) {
    if (!go || go->dead_ || !detail::World::Get().Findable(go)) continue;
    if (!includeInactive && !go->activeInHierarchy_) continue;
    for (Component* c : go->components_) {
      if (!c->dead_ && match(c)) return c;
    }
  }
  return nullptr;
}

void GameObject::ForEachComponent(void (*fn)(Component*, void*), void* context, bool includeInactive) {
  for (GameObject* go : detail::World::Get().objects) {
    if (!go || go->dead_ || !detail::World::Get().Findable(go)) continue;
    if (!includeInactive && !go->activeInHierarchy_) continue;
    // fn must not attach components to the object being visited, since growth of the vector would
    // invalidate this loop's iterators.
    for (Component* c : go->components_) {
      if (!c->dead_) fn(c, context);
    }
  }
}

namespace {

struct CloneState {
  std::unordered_map<const Object*, Object*> copies;
  detail::CloneRefs refs;
};

GameObject* CloneTree(const GameObject* source, Transform* parent, CloneState& state) {
  // Taken first: a copy placed inside the original must not be copied again.
  const std::vector<Transform*> children = source->transform()->children();
  GameObject* copy = GameObject::Create(source->name, nullptr);
  copy->tag = source->tag;
  copy->layer = source->layer;
  // Set before components are copied, so those of an inactive original are attached to an inactive
  // copy.
  copy->SetActive(source->activeSelf());
  Transform* t = copy->transform();
  const Transform* st = source->transform();
  if (parent) t->SetParent(parent, false);
  t->SetLocalPosition(st->localPosition());
  t->SetLocalRotation(st->localRotation());
  t->SetLocalScale(st->localScale());
  state.copies[source] = copy;
  state.copies[st] = t;
  for (Component* c : source->components()) {
    // Create has already made the copy's Transform, and it is in the map.
    if (c == st) continue;
    Component* cc = nullptr;
    // Set only around each component's copy, so handles made at other times are not gathered.
    detail::activeCloneRefs = &state.refs;
    cc = detail::World::CloneComponent(*c, *copy);
    detail::activeCloneRefs = nullptr;
    if (cc) {
      state.copies[c] = cc;
    } else {
      Debug::LogError("Instantiate: a component of \"" + source->name + "\" cannot be copied");
    }
  }
  for (const Transform* child : children) CloneTree(child->gameObject(), t, state);
  return copy;
}

GameObject* Copy(const GameObject* original, Transform* parent, const Vector3* position,
                 const Quaternion* rotation) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  CloneState state;
  // Stays open until Copy returns, so it spans the rebinding and placement as well as the cloning.
  detail::ConstructionScope scope;
  GameObject* copy = CloneTree(original, parent, state);
  copy->name += "(Clone)";
  // Needs the finished map, since a component may refer to an object cloned after it. Targets
  // outside the copied tree are not in the map, and those handles stay as they are.
  for (detail::RefBase* ref : state.refs.refs) {
    if (Object* target = ref->object()) {
      if (auto it = state.copies.find(target); it != state.copies.end()) ref->Bind(it->second);
    }
  }
  // World values go in last, once the copy is under its parent, and replace the local ones taken
  // from the original.
  if (position) copy->transform()->SetPosition(*position);
  if (rotation) copy->transform()->SetRotation(*rotation);
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return Copy(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Copy(original, parent, &position, &rotation);
}

}  // namespace engine
