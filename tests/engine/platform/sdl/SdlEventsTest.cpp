/*
 * Pushes synthetic SDL events onto SDL's own queue and checks what SdlDisplay::PumpEvents makes of
 * them. Key and mouse events turn into Input state, while window and quit events turn into calls
 * on a DisplayEvents. The order matters: open, flush, push, pump, then Input::BeginFrame before
 * the state is queried. A separate death test covers opening with no display, in a child process
 * because it unsets environment variables.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlDisplay.h"

namespace engine {
namespace {

void PushKey(SDL_Keycode key, bool down, int repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = static_cast<Uint8>(repeat);
  SDL_PushEvent(&e);
}

void PushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

TEST(SdlEvents, DesktopEventsReachInputAndTheApplication) {
  SdlDisplay display;
  DisplayOptions options;
  options.offscreen = true;
  {
    // The capture lasts just as long as the attempt to open; a machine that can't give a context
    // skips the test instead of failing it.
    LogCapture quiet;
    if (!display.Open(options)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
  }
  EXPECT_EQ(Screen::width, 1280);
  EXPECT_EQ(Screen::height, 720);
  Input::Reset();
  // Events left over from opening the window would add entries of their own to the list compared
  // below, so the queue is emptied first.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  PushKey(SDLK_ESCAPE, true);
  PushKey(SDLK_w, true);
  PushKey(SDLK_w, true, 1);  // held: repeats are not new presses
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 100;
  mouse.button.y = 20;
  SDL_PushEvent(&mouse);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  // The repeated minimise and restore must not repeat the callback: four events give one pause and
  // one resume.
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);  // restoring a window that was not minimised
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  // One list records the callbacks, so the comparison checks their order and number as well as
  // their kind.
  std::vector<std::string> said;
  DisplayEvents events;
  events.quit = [&] { said.push_back("quit"); };
  events.focus = [&](bool f) { said.push_back(f ? "focus" : "blur"); };
  events.pause = [&](bool p) { said.push_back(p ? "pause" : "resume"); };
  display.PumpEvents(events);
  Input::BeginFrame(1, 1.0f / 60.0f);

  EXPECT_EQ(said, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100.0f);
  // SDL counts y from the top and Input from the bottom: 720 - 20 = 700.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 700.0f);  // from the bottom

  PushKey(SDLK_w, false);
  display.PumpEvents(events);
  Input::BeginFrame(2, 1.0f / 60.0f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  Input::Reset();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SdlDisplayDeathTest, NoDisplayGivesOneClearMessage) {
  // In this style the child runs the test binary afresh, so it doesn't inherit the SDL state or
  // threads of earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child turns a failed Open into exit code 0, so the test passes when opening is refused and
  // stderr holds exactly this one line.
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        SdlDisplay display;
        const bool opened = display.Open({});
        std::_Exit(opened ? 1 : 0);
      },
      ::testing::ExitedWithCode(0),
      "^error: cannot open a window: no display \\(DISPLAY and WAYLAND_DISPLAY are unset\\); --headless runs "
      "without one\n$");
}

}  // namespace
}  // namespace engine
