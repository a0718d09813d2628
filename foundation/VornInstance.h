#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

// Base of a per-scene manager: the first object of the class that wakes becomes `instance`;
// a second one logs a warning and stays unregistered.
template <class T>
class VornInstance : public engine::Behaviour {
 public:
  static inline T* instance = nullptr;

  void Awake() override {
    if (instance) {
      engine::Debug::LogWarning(instance->name() + " instance should be singleton!");
      return;
    }
    instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 protected:
  VornInstance() = default;
  VornInstance(const VornInstance& o) : engine::Behaviour(o) {}
};
