#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

namespace detail {

// What the innermost running frame of a routine waits for.
struct RoutineWait {
  enum class Kind : int { None, NextFrame, Seconds, Realtime, EndOfFrame };
  Kind kind = Kind::None;
  double until = 0.0;
  int frame = 0;
  std::coroutine_handle<> current;
};

void WaitSeconds(RoutineWait& w, float seconds, bool realtime);
void WaitNextFrame(RoutineWait& w);
void WaitEndOfFrame(RoutineWait& w);

}  // namespace detail

// A routine: a C++20 coroutine that waits across frames, started with
// Behaviour::StartCoroutine. Inside it: co_await WaitForSeconds{t} (scaled time),
// WaitForSecondsRealtime{t}, NextFrame{}, WaitForEndOfFrame{}, or another Routine
// (which then runs to its end before the caller goes on).
// A lambda coroutine must take what it uses as parameters: its captures die with the lambda
// object, before the routine's later steps run.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      const std::coroutine_handle<> parent = h.promise().parent;
      return parent ? parent : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    detail::RoutineWait* wait = nullptr;  // shared by the whole chain; owned by the outermost frame
    std::coroutine_handle<> parent;
    detail::RoutineWait ownWait;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine from another routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    handle_.promise().parent = caller;
    handle_.promise().wait = caller.promise().wait;
    return handle_;
  }
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait->current = h;
    detail::WaitSeconds(*h.promise().wait, seconds, false);
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait->current = h;
    detail::WaitSeconds(*h.promise().wait, seconds, true);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait->current = h;
    detail::WaitNextFrame(*h.promise().wait);
  }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait->current = h;
    detail::WaitEndOfFrame(*h.promise().wait);
  }
  void await_resume() const noexcept {}
};

// Identifies one started routine (for StopCoroutine); 0 is none.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
