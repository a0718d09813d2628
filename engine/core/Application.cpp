/*
 * Keeps the application's state in one process-wide object and turns pause and focus changes into
 * component callbacks. SetPaused and SetFocused only queue a change; the getters show the old
 * value until DeliverEvents works through the queue in order. Quit merely raises a flag for the
 * main loop to read. There is no locking, so calls must not overlap across threads.
 */
#include "engine/core/Application.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Event {
  bool isPause;
  bool value;
};

struct AppState {
  std::vector<Event> queue;
  bool playing = false;
  bool focused = true;
  bool paused = false;
  bool quit = false;
  int run = 0;
};

AppState& State() {
  static AppState state;
  return state;
}

}  // namespace

bool Application::isPlaying() {
  return State().playing;
}
bool Application::isFocused() {
  return State().focused;
}
int Application::runIndex() {
  return State().run;
}
bool Application::isPaused() {
  return State().paused;
}
void Application::Quit() {
  State().quit = true;
}
bool Application::quitRequested() {
  return State().quit;
}
void Application::SetPaused(bool paused) {
  State().queue.push_back({true, paused});
}
void Application::SetFocused(bool focused) {
  State().queue.push_back({false, focused});
}

void Application::DeliverEvents() {
  AppState& s = State();
  // Indexes: a handler may queue more events (delivered in the same pass).
  for (size_t i = 0; i < s.queue.size(); ++i) {
    // A copy, because a handler that queues an event may make the vector reallocate.
    const Event e = s.queue[i];
    if (e.isPause) {
      // Repeats of the current value are dropped, but pause then resume in one frame reaches the
      // handlers as two calls.
      if (s.paused == e.value) continue;
      // Set before the callbacks, so a handler that asks isPaused sees the new value.
      s.paused = e.value;
      detail::World::Get().ForEachAwokenActive([&](Component* c) { c->OnApplicationPause(e.value); });
    } else {
      if (s.focused == e.value) continue;
      s.focused = e.value;
      detail::World::Get().ForEachAwokenActive([&](Component* c) { c->OnApplicationFocus(e.value); });
    }
  }
  s.queue.clear();
}

void Application::Reset(bool playing) {
  AppState& s = State();
  s.queue.clear();
  s.playing = playing;
  s.focused = true;
  s.paused = false;
  s.quit = false;
  // Only a start counts, so the index stays the same through shutdown.
  if (playing) ++s.run;
}

}  // namespace engine
