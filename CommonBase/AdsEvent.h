#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A multicast notice of the advertising service: handlers are added and removed by owner and
// run in the order they were added.
class AdsEvent {
 public:
  void Add(const void* owner, std::function<void()> fn) { handlers_.push_back({owner, std::move(fn)}); }
  void Remove(const void* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owner == owner; });
  }
  bool empty() const { return handlers_.empty(); }
  // Runs every handler; one may remove handlers while it runs.
  void Raise() const {
    const std::vector<Handler> now = handlers_;
    for (const Handler& h : now)
      if (h.fn) h.fn();
  }

 private:
  struct Handler {
    const void* owner;
    std::function<void()> fn;
  };
  std::vector<Handler> handlers_;
};
