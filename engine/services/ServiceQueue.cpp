/*
 * Holds callbacks in one static, unlocked vector until Deliver runs them.
 */
#include "engine/services/ServiceQueue.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}

}  // namespace

void ServiceQueue::Post(std::function<void()> fn) {
  if (fn) Queue().push_back(std::move(fn));
}

void ServiceQueue::Deliver() {
  std::vector<std::function<void()>> now;
  // Emptying the queue first lets callbacks post without disturbing the loop; Clear cannot stop
  // this batch.
  now.swap(Queue());
  for (auto& fn : now) fn();
}

size_t ServiceQueue::pending() {
  return Queue().size();
}

void ServiceQueue::Clear() {
  Queue().clear();
}

}  // namespace engine
