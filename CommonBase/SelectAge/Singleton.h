#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Korv {

// Base of the persistent services: one live T for the whole run, found in the loaded scenes
// or made on a fresh object, kept across scene loads. Once a T is destroyed no T is handed
// out again in this run.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  static inline bool debugThis = false;
  static inline bool applicationIsQuitting = false;

  // The instance of T, made on demand; null once an instance was destroyed in this run, and
  // outside a run of the engine (tools, plain tests).
  static T* Instance() {
    if (!engine::Application::isPlaying()) return nullptr;
    StartOfRun();
    if (applicationIsQuitting) {
      if (debugThis)
        engine::Debug::LogWarning(
            "[Singleton] Instance '" + TypeName() +
            "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (!_instance) {
      std::vector<T*> found;
      engine::GameObject::FindObjectsOfType(found);
      _instance = found.empty() ? nullptr : found.front();
      if (found.size() > 1) {
        if (debugThis)
          engine::Debug::LogError(
              "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
              "Reopening the scene might fix it.");
        return _instance.get();
      }
      if (!_instance) {
        engine::GameObject* singleton = engine::GameObject::Create("(singleton) " + TypeName());
        T* made = singleton->AddComponent<T>();
        _instance = made;
        engine::Object::DontDestroyOnLoad(singleton);
        if (debugThis)
          engine::Debug::Log("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" +
                             singleton->name + "' was created with DontDestroyOnLoad.");
      } else {
        engine::Object::DontDestroyOnLoad(_instance->gameObject());
        if (debugThis)
          engine::Debug::Log("[Singleton] Using instance already created: " + _instance->gameObject()->name);
      }
    }
    return _instance.get();
  }

  // The live instance when there is one; never makes one (for callers that may run while the
  // game shuts down).
  static T* Existing() {
    StartOfRun();
    return applicationIsQuitting ? nullptr : _instance.get();
  }

  // Callers write Instance()->Init() only to make the service at a chosen moment.
  virtual void Init() {}

  void OnDestroy() override {
    StartOfRun();
    applicationIsQuitting = true;
  }

  // The type's own name, as the created object is named after it.
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
  }

 private:
  // A new run of the engine (tests run many in one process) starts with no instance.
  static void StartOfRun() {
    const int run = engine::Application::runIndex();
    if (run_ == run) return;
    run_ = run;
    applicationIsQuitting = false;
    _instance = nullptr;
  }

  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline int run_ = -1;
};

}  // namespace Korv
