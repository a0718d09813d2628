/*
 * Keeps delayed calls and running routines in two lists, each entry tied to the component that
 * owns it, and runs them in separate steps of a frame. Owners are raw pointers, so entries must go
 * before their component is deleted; World's onComponentsDead hook fires at that point, while dead
 * components can still be read.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine::detail {

// Delayed calls and routines of behaviours. Internal: game code uses the Behaviour methods.
class Scheduler {
 public:
  static Scheduler& Get();

  void Invoke(Behaviour* owner, std::string_view name, float delay, float rate, bool repeating,
              std::function<void()> fn);
  void CancelInvoke(const Behaviour* owner, std::string_view name, bool all);
  bool IsInvoking(const Behaviour* owner, std::string_view name, bool any) const;

  Coroutine Start(Behaviour* owner, std::string_view name, Routine routine);
  void Stop(const Component* owner, std::string_view name, uint64_t id, bool all);

  // Frame steps.
  void RunInvokes();
  void RunRoutines();
  void RunEndOfFrameRoutines();
  // Drops what belongs to dead components.
  void SweepDead();
  void Reset();

  double time = 0.0;      // scaled seconds since start
  double realtime = 0.0;  // unscaled
  bool inEndOfFramePass = false;

 private:
  struct Invocation {
    Behaviour* owner;
    std::string name;
    double due;
    float rate;
    bool repeating;
    bool dead;
    int lastFrame;
    uint64_t sequence;
    std::function<void()> fn;
  };
  struct Record {
    Component* owner;
    std::string name;
    Routine::Handle root;
    uint64_t id;
    bool running;
    bool stopped;
  };

  void Resume(size_t index);
  void StopRecord(Record& r);
  bool Ready(const Record& r) const;

  // Held by pointer, so an Invocation keeps its address when fn adds another call and the vector
  // grows.
  std::vector<std::unique_ptr<Invocation>> invokes_;
  // Held by value, so growth of the vector ends any Record& into it, while an index stays usable.
  std::vector<Record> routines_;
  uint64_t nextSequence_ = 1;
  bool invokesDirty_ = false;
  bool routinesDirty_ = false;
};

}  // namespace engine::detail
