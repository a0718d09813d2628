#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Results of the outside services: posted from inside a call, delivered on the main thread at
// the start of the next frame (never inside the call that caused them), in the order posted.
class ServiceQueue {
 public:
  static void Post(std::function<void()> fn);
  // Runs what was posted before this call; what those results post waits for the next frame.
  static void Deliver();
  static size_t pending();
  static void Clear();
};

}  // namespace engine
