/*
 * Tests how pushed key, touch, mouse and tilt events turn into the state that game code reads.
 * Pushing only queues an event; BeginFrame applies it, and the state then holds until the next
 * frame begins. When several events for one key or finger would hide each other, they are spread
 * over later frames in order. The input state is global, so the fixture resets it around each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Begins the next numbered frame. The time step matters just to values that ease over time, such
  // as the axes.
  void Frame(float dt = 1.0f / 60.0f) { Input::BeginFrame(frame_++, dt); }

  // Bundles the three key queries so that one comparison checks them together and a failure in any
  // of them shows.
  struct KeyView {
    bool held, down, up;
    bool operator==(const KeyView&) const = default;
  };
  static KeyView W() {
    return {Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W)};
  }

  int frame_ = 0;
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  Input::PushKey(KeyCode::W, true);
  EXPECT_EQ(W(), (KeyView{false, false, false}));  // nothing until the frame begins
  Frame();
  EXPECT_EQ(W(), (KeyView{true, true, false}));
  EXPECT_TRUE(Input::anyKey());
  Input::PushKey(KeyCode::W, true);  // key repeat
  Frame();
  // The repeated press does not make a second down edge, because the key was already held.
  EXPECT_EQ(W(), (KeyView{true, false, false}));
  Input::PushKey(KeyCode::W, false);
  Frame();
  EXPECT_EQ(W(), (KeyView{false, false, true}));
  EXPECT_FALSE(Input::anyKey());
  Frame();
  EXPECT_EQ(W(), (KeyView{false, false, false}));
}

TEST_F(InputTest, QuickTapsAreNotLost) {
  Input::PushKey(KeyCode::W, true);
  Input::PushKey(KeyCode::W, false);
  Frame();
  // The release was pushed before this frame, but it is held back, so the key reads as held for
  // one frame and game code can see the tap.
  EXPECT_EQ(W(), (KeyView{true, true, false}));
  Frame();
  EXPECT_EQ(W(), (KeyView{false, false, true}));

  Input::PushKey(KeyCode::W, true);
  Frame();
  Input::PushKey(KeyCode::W, false);
  Input::PushKey(KeyCode::W, true);
  Frame();
  // A release and a new press in one frame would look like no change at all. The release is shown
  // first, and the press waits for the next frame.
  EXPECT_EQ(W(), (KeyView{false, false, true}));
  Frame();
  EXPECT_EQ(W(), (KeyView{true, true, false}));
}

// A flood takes a bounded share of each frame and loses nothing: a long run of quick taps
// plays out one edge a frame, in order.
TEST_F(InputTest, AFloodOfKeyEventsIsSpreadOverFramesInOrder) {
  constexpr int kTaps = 2000;
  for (int i = 0; i < kTaps; ++i) {
    Input::PushKey(KeyCode::W, true);
    Input::PushKey(KeyCode::W, false);
  }
  // Each tap takes two frames, one for the press and one for the release, so 2000 taps need 4000
  // frames and the queue is then empty.
  for (int i = 0; i < kTaps; ++i) {
    Frame();
    ASSERT_EQ(W(), (KeyView{true, true, false})) << i;
    Frame();
    ASSERT_EQ(W(), (KeyView{false, false, true})) << i;
  }
  Frame();
  EXPECT_EQ(W(), (KeyView{false, false, false}));
}

TEST_F(InputTest, FingersBeyondTheLimitAreIgnoredUntilOthersLift) {
  for (int finger = 0; finger < 10000; ++finger)
    Input::PushTouch(finger, TouchPhase::Began, {static_cast<float>(finger), 5.0f});
  // A frame takes at most kMaxEventsPerFrame events, so this many frames drains the queue; the
  // extra one covers the remainder of the integer division.
  for (int i = 0; i < 10000 / static_cast<int>(Input::kMaxEventsPerFrame) + 1; ++i) Frame();
  ASSERT_EQ(Input::touchCount(), static_cast<int>(Input::kMaxTouches));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Input::PushTouch(0, TouchPhase::Ended, {0.0f, 5.0f});
  // A lifted finger keeps its place for the frame that reports Ended. It is gone in the next one,
  // which leaves room for the new finger at the back of the list.
  Frame();
  Input::PushTouch(12345, TouchPhase::Began, {1.0f, 1.0f});
  Frame();
  EXPECT_EQ(Input::touches().back().fingerId, 12345);
  EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::kMaxTouches));
}

TEST_F(InputTest, TwoTouchesThroughTheirPhases) {
  auto expectTouch = [](int index, int finger, TouchPhase phase, Vector2 pos, Vector2 delta) {
    const Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, finger) << "touch " << index;
    EXPECT_EQ(t.phase, phase) << "touch " << index;
    EXPECT_EQ(t.position, pos) << "touch " << index;
    EXPECT_EQ(t.deltaPosition, delta) << "touch " << index;
  };

  Input::PushTouch(3, TouchPhase::Began, {10, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  expectTouch(0, 3, TouchPhase::Began, {10, 10}, {0, 0});

  Input::PushTouch(7, TouchPhase::Began, {100, 100});
  // Finger 3 keeps index 0 although finger 7's event came first, as touches stay in the order they
  // began. Its two moves merge into one, from (10, 10) to (15, 12), a delta of (5, 2).
  Input::PushTouch(3, TouchPhase::Moved, {12, 11});
  Input::PushTouch(3, TouchPhase::Moved, {15, 12});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  expectTouch(0, 3, TouchPhase::Moved, {15, 12}, {5, 2});
  expectTouch(1, 7, TouchPhase::Began, {100, 100}, {0, 0});

  // A frame without events turns both touches Stationary and clears their deltas, while the
  // positions stay.
  Frame();
  expectTouch(0, 3, TouchPhase::Stationary, {15, 12}, {0, 0});
  expectTouch(1, 7, TouchPhase::Stationary, {100, 100}, {0, 0});

  Input::PushTouch(3, TouchPhase::Ended, {20, 20});
  Input::PushTouch(7, TouchPhase::Moved, {90, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The lift brings its own position, so the delta still counts the last stretch: 20 - 15 = 5 and
  // 20 - 12 = 8.
  expectTouch(0, 3, TouchPhase::Ended, {20, 20}, {5, 8});
  expectTouch(1, 7, TouchPhase::Moved, {90, 100}, {-10, 0});

  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // With finger 3 gone, finger 7 moves up to index 0. An index is therefore no lasting identity,
  // but fingerId is.
  expectTouch(0, 7, TouchPhase::Stationary, {90, 100}, {0, 0});

  Input::PushTouch(7, TouchPhase::Canceled, {90, 100});
  Frame();
  expectTouch(0, 7, TouchPhase::Canceled, {90, 100}, {0, 0});
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameShowsBothPhases) {
  Input::PushTouch(0, TouchPhase::Began, {5, 5});
  Input::PushTouch(0, TouchPhase::Ended, {5, 5});
  Input::PushTouch(0, TouchPhase::Began, {50, 50});  // a second tap right after
  // The three events for finger 0 need three frames: Began, Ended, then Began again at the new
  // position. Merging them would lose the first tap.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 50));
}

TEST_F(InputTest, LeftMouseButtonIsTouchZero) {
  Input::PushMouseMove({30, 40});
  Frame();
  // Moving the mouse with no button down updates mousePosition but makes no touch.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));

  Input::PushMouseButton(0, true, {30, 40});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::anyKey());

  Input::PushMouseMove({35, 50});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
  EXPECT_EQ(Input::mousePosition(), Vector2(35, 50));

  Input::PushMouseButton(0, false, {35, 50});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::anyKey());

  Input::PushMouseButton(1, true, {35, 50});  // other buttons are no touch
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, GetTouchOutOfRangeIsLogged) {
  LogCapture log;
  // A bad index gives back a usable default touch, and the mistake shows in the log.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(InputTest, AxesEaseTowardTheKeysAndSnapOnReversal) {
  Input::PushKey(KeyCode::D, true);
  Frame(0.1f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // The axis moves at 3 per second, so 0.1 s gives 0.3. Another 0.5 s would reach 1.8, but the
  // value stops at 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-6f);
  Frame(0.5f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

  Input::PushKey(KeyCode::D, false);
  Input::PushKey(KeyCode::LeftArrow, true);
  Frame(0.1f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // On reversal the value first drops from 1 to 0 and then eases for 0.1 s, which gives -0.3.
  // Without the snap it would still be at 0.7.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-6f);

  Input::PushKey(KeyCode::LeftArrow, false);
  Frame(0.05f);
  // With no key held, it returns to zero at the same rate: -0.3 + 0.05 * 3 = -0.15. The long frame
  // after this stops at zero and does not overshoot.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-6f);
  Frame(1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

  Input::PushKey(KeyCode::W, true);
  Input::PushKey(KeyCode::S, true);
  Frame(0.1f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);  // both ways cancel out
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Throttle"), 0.0f);
  EXPECT_TRUE(log.Contains("\"Throttle\""));
  // The name has been reported already, so after clearing the log another read must add nothing.
  log.Clear();
  Input::GetAxis("Throttle");
  EXPECT_EQ(log.text(), "");
}

TEST_F(InputTest, AccelerationFromKeysUntilSet) {
  Frame();
  // With no key pressed and no value set, the reading is that of a device at rest, with gravity
  // along -z.
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
  Input::PushKey(KeyCode::UpArrow, true);
  Frame(1.0f);
  EXPECT_EQ(Input::acceleration(), Vector3(0, 1, -1));

  Input::SetAcceleration({0.2f, -0.6f, -0.8f});
  EXPECT_EQ(Input::acceleration(), Vector3(0, 1, -1));  // from the next frame on
  // The arrow key is still held, but the set value now replaces the one from the keys. It stays in
  // later frames without being set again.
  Frame();
  EXPECT_EQ(Input::acceleration(), Vector3(0.2f, -0.6f, -0.8f));
  Frame();
  EXPECT_EQ(Input::acceleration(), Vector3(0.2f, -0.6f, -0.8f));
}

}  // namespace
}  // namespace engine
