#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Transform;

namespace detail {
class Scheduler;
class World;
using Cloner = Component* (*)(const Component& source, GameObject& target);
}  // namespace detail

// A part of a game object. The engine calls the virtuals below; per-frame calls run in
// ascending execution order (a class declares `static constexpr int executionOrder = N;`),
// then in creation order. Awake and OnEnable run inside AddComponent/Instantiate (or at the
// first activation of an object created inactive); Start once before the first Update.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The object's name and tag.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // True while enabled and its object is active in the hierarchy (after Awake).
  bool isActiveAndEnabled() const { return enabledCalled_; }
  int executionOrder() const { return executionOrder_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

 protected:
  // Copies (for Instantiate of an object) keep the settings, not the engine state.
  Component(const Component& o);
  void SetEnabledValue(bool value);
  bool enabledValue() const { return enabledValue_; }

 private:
  friend class detail::Scheduler;
  friend class detail::World;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  detail::Cloner cloner_ = nullptr;
  uint64_t sequence_ = 0;
  int executionOrder_ = 0;
  int routineCount_ = 0;
  bool enabledValue_ = true;
  bool isTransform_ = false;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran, OnDisable not yet
  bool started_ = false;
  bool destroying_ = false;  // Destroy requested
  bool dead_ = false;        // OnDestroy ran; deleted at the end of the destruction step
};

// A component that can be switched off: `enabled = false` calls OnDisable, `enabled = true`
// OnEnable (when its object is active). A disabled behaviour gets no per-frame calls.
class Behaviour : public Component {
 public:
  class EnabledFlag {
   public:
    explicit EnabledFlag(Behaviour* owner) : owner_(owner) {}
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(bool value) {
      owner_->SetEnabledValue(value);
      return *this;
    }
    EnabledFlag& operator=(const EnabledFlag& o) { return *this = static_cast<bool>(o); }
    operator bool() const { return owner_->enabledValue(); }

   private:
    Behaviour* owner_;
  };

  Behaviour() = default;

  EnabledFlag enabled{this};

  // Calls fn after delay seconds of scaled time (then every rate seconds when repeating).
  // Calls go on while the object is inactive and end with the behaviour.
  void Invoke(std::string_view name, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Runs the routine up to its first wait, then once per frame when its wait is over.
  // Routines stop when the object is deactivated or destroyed (not when the behaviour is disabled).
  Coroutine StartCoroutine(Routine routine);
  Coroutine StartCoroutine(std::string_view name, Routine routine);
  void StopCoroutine(std::string_view name);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();

 protected:
  Behaviour(const Behaviour& o) : Component(o) {}
};

}  // namespace engine
