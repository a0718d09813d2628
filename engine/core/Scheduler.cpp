/*
 * Runs delayed calls and coroutines on behalf of behaviours. Waits store a deadline or frame in
 * the root coroutine's promise, and the per-frame passes resume whichever are due. Cancelling and
 * stopping mostly mark entries dead, and a later sweep erases them, so code may cancel or start
 * work from inside a callback. The clock fields and Time::frameCount must be up to date before a
 * pass runs, since readiness is judged against them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace detail {

void WaitSeconds(RoutineWait& w, float seconds, bool realtime) {
  const Scheduler& s = Scheduler::Get();
  w.kind = realtime ? RoutineWait::Kind::Realtime : RoutineWait::Kind::Seconds;
  // At time 10.0 a wait of 0.5 gives 10.5, and the routine goes on in the first later frame whose
  // time has reached that.
  w.until = (realtime ? s.realtime : s.time) + seconds;
  w.frame = Time::frameCount;
}

void WaitNextFrame(RoutineWait& w) {
  w.kind = RoutineWait::Kind::NextFrame;
  w.frame = Time::frameCount;
}

void WaitEndOfFrame(RoutineWait& w) {
  w.kind = RoutineWait::Kind::EndOfFrame;
  // Asked during the end-of-frame pass: the end of the next frame.
  w.frame = Time::frameCount + (Scheduler::Get().inEndOfFramePass ? 1 : 0);
}

Scheduler& Scheduler::Get() {
  // Allocated once and never freed, so it outlives static destruction. The first use also hooks it
  // into the world, which from then on reports dead components and asks for routines to be
  // stopped.
  static Scheduler* scheduler = [] {
    auto* s = new Scheduler();
    World::Get().onComponentsDead = [] { Scheduler::Get().SweepDead(); };
    World::Get().onStopRoutines = [](Component* c) { Scheduler::Get().Stop(c, {}, 0, true); };
    return s;
  }();
  return *scheduler;
}

void Scheduler::Invoke(Behaviour* owner, std::string_view name, float delay, float rate, bool repeating,
                       std::function<void()> fn) {
  if (!fn) return;
  invokes_.push_back(std::make_unique<Invocation>(Invocation{
      owner, std::string(name), time + delay, rate, repeating, false, -1, nextSequence_++, std::move(fn)}));
}

void Scheduler::CancelInvoke(const Behaviour* owner, std::string_view name, bool all) {
  for (auto& inv : invokes_) {
    if (inv->owner == owner && (all || inv->name == name)) {
      // Only marked, because this may be called from a running invocation whose entry must not be
      // erased under it.
      inv->dead = true;
      invokesDirty_ = true;
    }
  }
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view name, bool any) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& inv) {
    return !inv->dead && inv->owner == owner && (any || inv->name == name);
  });
}

void Scheduler::RunInvokes() {
  if (invokes_.empty()) return;
  const int frame = Time::frameCount;
  // The list is searched again after each call, so cancellations take effect at once and a call
  // added with no delay still runs in this pass.
  for (;;) {
    // The earliest due call first; each call at most once a frame.
    Invocation* next = nullptr;
    for (const auto& inv : invokes_) {
      if (inv->dead || inv->due > time || inv->lastFrame == frame) continue;
      if (!next || inv->due < next->due || (inv->due == next->due && inv->sequence < next->sequence)) {
        next = inv.get();
      }
    }
    if (!next) break;
    next->lastFrame = frame;
    if (next->repeating) {
      // The next due time builds on the last one, not on the current time, so the rhythm does not
      // drift. With due 1.0, rate 0.5 and time 2.2, it runs now and is next due at 1.5, catching
      // up by one call per frame. A rate of zero or less leaves it due every frame.
      next->due += next->rate > 0.0f ? next->rate : 0.0f;
    } else {
      next->dead = true;
      invokesDirty_ = true;
    }
    next->fn();  // the entry stays put even if the call adds or cancels calls
  }
  if (invokesDirty_) {
    std::erase_if(invokes_, [](const auto& inv) { return inv->dead; });
    invokesDirty_ = false;
  }
}

Coroutine Scheduler::Start(Behaviour* owner, std::string_view name, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // The wait lives in the root's promise, and each awaited routine is given the same pointer, so
  // the scheduler needs to look at the root alone.
  h.promise().wait = &h.promise().ownWait;
  h.promise().ownWait.current = h;
  const uint64_t id = nextSequence_++;
  routines_.push_back(Record{owner, std::string(name), h, id, false, false});
  // Counted before the first run, because a routine that ends without waiting is already uncounted
  // within Resume. Its id is still returned, and stopping it later does nothing.
  ++owner->routineCount_;
  Resume(routines_.size() - 1);  // runs up to its first wait
  return {id};
}

void Scheduler::Resume(size_t index) {
  Record* r = &routines_[index];
  RoutineWait& wait = r->root.promise().ownWait;
  // This is the innermost waiting frame, not always the root. When an awaited routine ends, its
  // final awaiter passes control to its caller within the same resume.
  const std::coroutine_handle<> current = wait.current;
  wait.kind = RoutineWait::Kind::None;
  r->running = true;
  current.resume();
  r = &routines_[index];  // the call may have started routines
  r->running = false;
  if (r->stopped) {
    std::exchange(r->root, {}).destroy();  // stopped from inside itself
  } else if (r->root.done()) {
    // Running is already false here, so the finished frame is destroyed at once.
    StopRecord(*r);
  }
}

void Scheduler::StopRecord(Record& r) {
  // Guards the owner's count against being lowered twice for one record.
  if (r.stopped) return;
  r.stopped = true;
  --r.owner->routineCount_;
  routinesDirty_ = true;
  // A coroutine frame must not be destroyed while it executes. Emptying the handle also keeps
  // Reset from destroying it again.
  if (!r.running) std::exchange(r.root, {}).destroy();  // else once it stops running
}

void Scheduler::Stop(const Component* owner, std::string_view name, uint64_t id, bool all) {
  if (owner->routineCount_ == 0) return;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Record& r = routines_[i];
    if (r.owner != owner || r.stopped) continue;
    // A non-zero id takes precedence; the name counts only when the id is 0.
    if (all || (id != 0 ? r.id == id : r.name == name)) StopRecord(r);
  }
}

bool Scheduler::Ready(const Record& r) const {
  const RoutineWait& w = r.root.promise().ownWait;
  // A wait never ends in the frame it began, so even WaitForSeconds{0} lasts until the next frame.
  // This also holds back routines started during the current pass.
  if (w.frame >= Time::frameCount) return false;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return time >= w.until;
    case RoutineWait::Kind::Realtime:
      return realtime >= w.until;
    // End-of-frame waits are left to their own pass.
    default:
      return false;
  }
}

void Scheduler::RunRoutines() {
  // Goes by index and reads the size anew, since a resumed routine may start others and make the
  // vector reallocate.
  for (size_t i = 0; i < routines_.size(); ++i) {
    const Record& r = routines_[i];
    if (!r.stopped && !r.running && Ready(r)) Resume(i);
  }
  if (routinesDirty_) SweepDead();
}

void Scheduler::RunEndOfFrameRoutines() {
  inEndOfFramePass = true;
  for (size_t i = 0; i < routines_.size(); ++i) {
    const Record& r = routines_[i];
    if (r.stopped || r.running) continue;
    const RoutineWait& w = r.root.promise().ownWait;
    // A wait begun earlier in frame 10 stores 10 and ends in this frame's pass; one begun during
    // the pass stores 11 and is held over.
    if (w.kind == RoutineWait::Kind::EndOfFrame && w.frame <= Time::frameCount) Resume(i);
  }
  inEndOfFramePass = false;
  if (routinesDirty_) SweepDead();
}

void Scheduler::SweepDead() {
  for (auto& inv : invokes_) {
    // Reads the owner, so the sweep has to happen while dead components are still in memory.
    if (inv->owner->dead_) inv->dead = true;
  }
  std::erase_if(invokes_, [](const auto& inv) { return inv->dead; });
  invokesDirty_ = false;
  for (Record& r : routines_) {
    if (r.owner->dead_) StopRecord(r);
  }
  // A record that is still running keeps its entry, as its frame has not been destroyed yet.
  std::erase_if(routines_, [](const Record& r) { return r.stopped && !r.running; });
  routinesDirty_ = false;
}

void Scheduler::Reset() {
  invokes_.clear();
  for (Record& r : routines_) {
    // Stopped routines have an empty root. The id counter is not reset, so an old Coroutine cannot
    // match a routine started later.
    if (r.root) r.root.destroy();
  }
  routines_.clear();
  time = realtime = 0.0;
  inEndOfFramePass = false;
}

}  // namespace detail

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> fn) {
  detail::Scheduler::Get().Invoke(this, name, delay, 0.0f, false, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
  detail::Scheduler::Get().Invoke(this, name, delay, rate, true, std::move(fn));
}

void Behaviour::CancelInvoke(std::string_view name) {
  detail::Scheduler::Get().CancelInvoke(this, name, false);
}

void Behaviour::CancelInvoke() {
  detail::Scheduler::Get().CancelInvoke(this, {}, true);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  return detail::Scheduler::Get().IsInvoking(this, name, false);
}

bool Behaviour::IsInvoking() const {
  return detail::Scheduler::Get().IsInvoking(this, {}, true);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  return StartCoroutine({}, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(std::string_view name, Routine routine) {
  return detail::Scheduler::Get().Start(this, name, std::move(routine));
}

void Behaviour::StopCoroutine(std::string_view name) {
  // Unnamed routines are stored under the empty name, so without this check an empty name would
  // stop all of the owner's unnamed ones.
  if (!name.empty()) detail::Scheduler::Get().Stop(this, name, 0, false);
}

void Behaviour::StopCoroutine(Coroutine routine) {
  // An id of 0 would make Stop fall back to matching by name.
  if (routine) detail::Scheduler::Get().Stop(this, {}, routine.id, false);
}

void Behaviour::StopAllCoroutines() {
  detail::Scheduler::Get().Stop(this, {}, 0, true);
}

}  // namespace engine
