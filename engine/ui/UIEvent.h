#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A list of handlers called in the order they were added. A handler may be tied to an
// owner object: it is skipped once that owner is destroyed, so a handler that captures
// a component never runs after the component is gone.
template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Replaces every handler with this one.
  void Set(Handler fn) { Set(nullptr, std::move(fn)); }
  void Set(const Object* owner, Handler fn) {
    handlers_.clear();
    Add(owner, std::move(fn));
  }
  // Adds this handler after the others.
  void Add(Handler fn) { Add(nullptr, std::move(fn)); }
  void Add(const Object* owner, Handler fn) {
    if (fn) handlers_.push_back({Ref<Object>(const_cast<Object*>(owner)), owner != nullptr, std::move(fn)});
  }
  void Clear() { handlers_.clear(); }
  // Handlers whose owner is still alive.
  int count() const {
    int n = 0;
    for (const Entry& e : handlers_) n += e.Live() ? 1 : 0;
    return n;
  }
  bool empty() const { return count() == 0; }

  // Calls every live handler. Handlers may change the list; the call uses the list as it
  // stood when it began.
  void operator()(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) {
      if (e.Live()) e.fn(args...);
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    bool owned = false;
    Handler fn;
    bool Live() const { return !owned || owner != nullptr; }
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
