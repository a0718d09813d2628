#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {

// Generation of every handle slot; a slot's generation changes when its object dies.
// Never freed, so handles stay readable during static destruction.
inline std::vector<uint32_t>* handleGenerations = nullptr;

class RefBase;
// While an object is cloned, the handles copied by a component's copy (members and those in
// its containers alike) register here to be pointed at the copies; handles destroyed before
// the clone ends (temporaries) leave again.
struct CloneRefs {
  std::vector<RefBase*> refs;
  bool copying = false;  // inside a component's copy constructor
};
inline CloneRefs* activeCloneRefs = nullptr;

}  // namespace detail

// Base of everything that lives in the object world: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Unique for the whole run.
  int GetInstanceID() const { return instanceId_; }

  // Destroys a game object (with its children) or a component at the end of the frame,
  // or after `delay` seconds of scaled time. Null is ignored.
  static void Destroy(Object* obj, float delay = 0.0f);
  // Keeps the object's root (and everything under it) alive across scene loads.
  static void DontDestroyOnLoad(Object* obj);

 protected:
  // Copies get a handle of their own.
  Object(const Object&);

 private:
  friend class detail::RefBase;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  int instanceId_ = 0;
};

namespace detail {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* obj) { Bind(obj); }
  RefBase(const RefBase& o) : obj_(o.obj_), slot_(o.slot_), generation_(o.generation_) {
    if (activeCloneRefs && obj_) RegisterForClone();
  }
  RefBase& operator=(const RefBase&) = default;
  ~RefBase() {
    if (activeCloneRefs) ForgetForClone();
  }

  bool alive() const { return obj_ && (*handleGenerations)[slot_] == generation_; }
  Object* object() const { return alive() ? obj_ : nullptr; }
  void Bind(const Object* obj) {
    obj_ = const_cast<Object*>(obj);
    slot_ = obj ? obj->slot_ : 0;
    generation_ = obj ? obj->generation_ : 0;
  }

 private:
  void RegisterForClone();
  void ForgetForClone();
  Object* obj_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace detail

// Weak handle to an object: reads as null once the object is destroyed.
template <class T>
class Ref : private detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(static_cast<const Object*>(p)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
      : RefBase(static_cast<const Object*>(static_cast<T*>(o.get()))) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return alive(); }
  operator T*() const { return get(); }

  Ref& operator=(T* p) {
    Bind(static_cast<const Object*>(p));
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Bind(nullptr);
    return *this;
  }
  bool operator==(std::nullptr_t) const { return !alive(); }
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const Object*>(get()) == static_cast<const Object*>(o.get());
  }
  bool operator==(const T* p) const { return get() == p; }
};

}  // namespace engine
