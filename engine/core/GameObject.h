#pragma once

#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
template <class T>
Component* CloneComponent(const Component& source, GameObject& target);
}

// An object in the scene: a name, a tag, a layer, a Transform and components in order.
// Objects are owned by the engine: create them with GameObject::Create and end them with Destroy.
class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene (or under parent).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  // A layer number 0..31; other values are refused with a logged error.
  class Layer {
   public:
    Layer& operator=(int value);
    Layer& operator=(const Layer& o) { return *this = o.value_; }
    operator int() const { return value_; }

   private:
    int value_ = 0;
  };

  std::string name;
  std::string tag = "Untagged";
  Layer layer;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Build index of the scene the object belongs to; -1 while it is kept across loads.
  int sceneBuildIndex() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    T* c = new T(std::forward<Args>(args)...);
    int order = 0;
    if constexpr (requires { T::executionOrder; }) order = T::executionOrder;
    Attach(c, order, &detail::CloneComponent<T>);
    return c;
  }

  template <class T>
  T* GetComponent() const {
    for (Component* c : components_) {
      if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (Component* c : components_) {
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
  }
  // This object first, then its children depth-first; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_->children())
      child->gameObject()->GetComponentsInChildren(out, includeInactive);
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<Component*>& components() const { return components_; }

  // The first active object with this name; "a/b" finds child b of root a.
  static GameObject* Find(std::string_view name);
  // The first active object with this tag.
  static GameObject* FindWithTag(std::string_view tag);
  // The first live component of T (or derived from it), on an active object unless asked.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    return static_cast<T*>(
        FindComponent([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, includeInactive));
  }
  template <class T>
  static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    ForEachComponent(
        [](Component* c, void* list) {
          if (T* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(list)->push_back(t);
        },
        &out, includeInactive);
  }

 private:
  friend class detail::World;
  friend class Transform;
  template <class T>
  friend Component* detail::CloneComponent(const Component&, GameObject&);

  explicit GameObject(std::string n);
  void Attach(Component* c, int order, detail::Cloner cloner);
  static Component* FindComponent(bool (*match)(Component*), bool includeInactive);
  static void ForEachComponent(void (*fn)(Component*, void*), void* context, bool includeInactive);

  Transform* transform_ = nullptr;
  std::vector<Component*> components_;  // owned; the Transform first
  int sceneHandle_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool dead_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

namespace detail {

// Copies a component onto another object (Instantiate of an object). Handles the copy holds
// (directly or in containers) that point into the copied hierarchy are pointed at the copies.
template <class T>
Component* CloneComponent(const Component& source, GameObject& target) {
  if constexpr (std::is_copy_constructible_v<T>) {
    CloneRefs* refs = activeCloneRefs;
    if (refs) refs->copying = true;
    T* copy = new T(static_cast<const T&>(source));
    if (refs) refs->copying = false;
    target.Attach(copy, source.executionOrder(), &CloneComponent<T>);
    return copy;
  } else {
    (void)source;
    (void)target;
    return nullptr;
  }
}

}  // namespace detail

// Copies of an object: the root is named after the original + "(Clone)". Under parent
// (keeping local values), or at a world position and rotation.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
