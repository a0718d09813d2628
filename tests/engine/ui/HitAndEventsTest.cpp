/*
 * Touches are turned into hits on widgets and then into press, drag and click handlers, and these
 * tests follow that path from finger to callback. A hit goes to the topmost visible, active widget
 * with an enabled listener, by panel depth and then widget depth. A finger that pressed an object
 * stays tied to it until release, wherever it moves. Touches are queued and handled when frames
 * run, and destroyed objects are likewise given frames to go away before the next check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Panel.h"
#include "tests/engine/ui/UITestFixture.h"

namespace engine::testing {
namespace {

class UIHitTest : public UITest {};

TEST_F(UIHitTest, TopmostByDepthSkippingTransparent) {
  struct Case {
    const char* name;
    // Builds the case under `top` (two buttons "low" at depth 1 and "high" at depth 2
    // already overlap at the origin); returns the point to tap.
    std::function<Vector2(GameObject* top, GameObject* low, GameObject* high)> build;
    const char* expected;  // name of the hit object, "" for none
  };
  // "low" covers x from -70 to 30 and "high" from -30 to 70, so at the origin both compete and at
  // -70 only the edge of "low" is touched; the edge counts as inside.
  const Case cases[] = {
      {"higher depth on top", [](GameObject*, GameObject*, GameObject*) { return Vector2(0, 0); }, "high"},
      {"where only the lower lies", [](GameObject*, GameObject*, GameObject*) { return Vector2(-70, 0); },
       "low"},
      {"nothing there", [](GameObject*, GameObject*, GameObject*) { return Vector2(300, 200); }, ""},
      {"alpha 0 passes the tap down",
       [](GameObject*, GameObject*, GameObject* high) {
         // Only full transparency lets taps through; the case with alpha 0.3 below still takes
         // them.
         high->GetComponent<Widget>()->SetAlpha(0);
         return Vector2(0, 0);
       },
       "low"},
      {"alpha 0 through a parent widget",
       [](GameObject* top, GameObject*, GameObject* high) {
         GameObject* group = GameObject::Create("group", top->transform());
         group->AddComponent<Widget>()->SetAlpha(0);
         // The group is at the origin, so the button stays where it was and only the inherited
         // alpha changes.
         high->transform()->SetParent(group->transform());
         return Vector2(0, 0);
       },
       "low"},
      {"alpha 0 through a parent panel",
       [](GameObject* top, GameObject*, GameObject* high) {
         GameObject* group = GameObject::Create("group", top->transform());
         group->AddComponent<Panel>()->alpha = 0;
         high->transform()->SetParent(group->transform());
         return Vector2(0, 0);
       },
       "low"},
      {"faint still takes taps",
       [](GameObject*, GameObject*, GameObject* high) {
         high->GetComponent<Widget>()->SetAlpha(0.3f);
         return Vector2(0, 0);
       },
       "high"},
      {"panel depth before widget depth",
       [](GameObject* top, GameObject* low, GameObject*) {
         GameObject* panel = GameObject::Create("panel", top->transform());
         // "low" has the smaller widget depth, 1 against 2, but its panel's 3 beats the 0 of a
         // button without a panel.
         panel->AddComponent<Panel>()->depth = 3;
         low->transform()->SetParent(panel->transform());
         return Vector2(0, 0);
       },
       "low"},
      {"inactive object",
       [](GameObject*, GameObject*, GameObject* high) {
         high->SetActive(false);
         return Vector2(0, 0);
       },
       "low"},
      {"disabled widget",
       [](GameObject*, GameObject*, GameObject* high) {
         high->GetComponent<Widget>()->enabled = false;
         return Vector2(0, 0);
       },
       "low"},
      {"disabled listener",
       [](GameObject*, GameObject*, GameObject* high) {
         // The widget stays visible, yet without a working listener it neither takes the tap nor
         // stops it.
         high->GetComponent<EventListener>()->enabled = false;
         return Vector2(0, 0);
       },
       "low"},
      {"a widget without a listener does not block",
       [](GameObject* top, GameObject*, GameObject*) {
         GameObject* cover = GameObject::Create("cover", top->transform());
         cover->AddComponent<Widget>()->depth = 50;
         return Vector2(0, 0);
       },
       "high"},
      {"clipped away by its panel",
       [](GameObject* top, GameObject*, GameObject* high) {
         GameObject* panel = GameObject::Create("clip", top->transform());
         Panel* p = panel->AddComponent<Panel>();
         p->clipping = true;
         // The clip covers x from 10 to 50 and y from -20 to 20. It leaves out the origin but
         // holds the point (35, 0) used by the next case.
         p->clipCenter = {30, 0};
         p->clipSize = {40, 40};
         high->transform()->SetParent(panel->transform());
         return Vector2(0, 0);  // inside high, outside the clip
       },
       "low"},
      {"inside the clip",
       [](GameObject* top, GameObject*, GameObject* high) {
         GameObject* panel = GameObject::Create("clip", top->transform());
         Panel* p = panel->AddComponent<Panel>();
         p->clipping = true;
         p->clipCenter = {30, 0};
         p->clipSize = {40, 40};
         high->transform()->SetParent(panel->transform());
         return Vector2(35, 0);
       },
       "high"},
      {"turned and scaled parent",
       [](GameObject* top, GameObject*, GameObject* high) {
         GameObject* arm = GameObject::Create("arm", top->transform());
         arm->transform()->SetLocalPosition({200, 0, 0});
         arm->transform()->SetLocalEulerAngles({0, 0, 90});
         arm->transform()->SetLocalScale({2, 2, 1});
         // Passing false keeps the local values, so the button takes on the arm's turn and scale
         // instead of being adjusted to stay as it was in the world.
         high->transform()->SetParent(arm->transform(), false);
         high->transform()->SetLocalPosition({50, 0, 0});      // 100 units up from the arm
         high->GetComponent<Widget>()->SetDimensions(20, 10);  // 40 tall, 20 wide on screen
         // The turned button covers x from 190 to 210 and y from 80 to 120. A test that forgot the
         // turn would allow only 10 units up and miss this point.
         return Vector2(205, 115);
       },
       "high"},
      {"beside the turned widget",
       [](GameObject* top, GameObject*, GameObject* high) {
         GameObject* arm = GameObject::Create("arm", top->transform());
         arm->transform()->SetLocalPosition({200, 0, 0});
         arm->transform()->SetLocalEulerAngles({0, 0, 90});
         arm->transform()->SetLocalScale({2, 2, 1});
         high->transform()->SetParent(arm->transform(), false);
         high->transform()->SetLocalPosition({50, 0, 0});
         high->GetComponent<Widget>()->SetDimensions(20, 10);
         // 15 units to the side is outside the turned half width of 10, but would be inside if the
         // turn were ignored, where it is 20.
         return Vector2(215, 100);
       },
       ""},
  };
  for (const Case& c : cases) {
    GameObject* top = GameObject::Create("case", root->transform());
    GameObject* low = MakeButton("low", {-20, 0}, {100, 100}, 1, top);
    GameObject* high = MakeButton("high", {20, 0}, {100, 100}, 2, top);
    const Vector2 point = c.build(top, low, high);
    GameObject* hit = HitAt(point);
    EXPECT_EQ(hit ? hit->name : std::string(), c.expected) << c.name;
    // The case's objects must be gone before the next one is built, or their buttons would still
    // overlap at the origin and take its taps.
    Object::Destroy(top);
    Frames();
  }
}

TEST_F(UIHitTest, ClickHandlersReplacedOrAdded) {
  GameObject* button = MakeButton("btn", {0, 0});
  EventListener* l = button->GetComponent<EventListener>();
  std::vector<std::string> calls;
  auto record = [&](const char* tag) {
    // The tag is copied into the handler because record has returned by the time it runs; the list
    // of calls is shared by reference.
    return
        [&calls, tag](GameObject* go) { calls.push_back(std::string(tag) + ":" + (go ? go->name : "null")); };
  };
  l->onClick.Set(record("first"));
  l->onClick.Set(record("set"));  // replaces "first"
  l->onClick.Add(record("added"));
  Tap({10, 10});
  EXPECT_EQ(calls, (std::vector<std::string>{"set:btn", "added:btn"}));

  calls.clear();
  // Calling the event directly passes the argument straight on, so handlers can receive null and
  // have to cope with it.
  l->onClick(nullptr);  // code calling the handlers itself
  EXPECT_EQ(calls, (std::vector<std::string>{"set:null", "added:null"}));

  // A handler tied to an owner stops with it.
  calls.clear();
  GameObject* owner = GameObject::Create("owner");
  l->onClick.Add(owner, record("owned"));
  l->onClick(nullptr);
  Object::Destroy(owner);
  // Frames run so that the destruction takes effect; from then on the owned handler is skipped
  // while the others keep their order.
  Frames();
  l->onClick(nullptr);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"set:null", "added:null", "owned:null", "set:null", "added:null"}));

  calls.clear();
  // Set drops everything registered so far, including handlers that were added, not just the one
  // from the last Set.
  l->onClick.Set(record("only"));
  Tap({10, 10});
  Tap({300, 10});  // off the button
  EXPECT_EQ(calls, (std::vector<std::string>{"only:btn"}));
}

TEST_F(UIHitTest, PressAndDragWithTwoFingers) {
  std::vector<std::string> log;
  auto listen = [&](GameObject* go) {
    EventListener* l = go->GetComponent<EventListener>();
    l->onPress.Set([&log](GameObject* g, bool down) { log.push_back(g->name + (down ? " down" : " up")); });
    // The amount is the movement since the previous report, not since the press: the second move
    // below logs -130,0 where a total would be -100,-10.
    l->onDrag.Set([&log](GameObject* g, Vector2 d) {
      log.push_back(g->name + " drag " + std::to_string(static_cast<int>(d.x)) + "," +
                    std::to_string(static_cast<int>(d.y)));
    });
    l->onClick.Set([&log](GameObject* g) { log.push_back(g->name + " click"); });
  };
  GameObject* stick = MakeButton("stick", {-300, -100});
  GameObject* fire = MakeButton("fire", {300, -100});
  listen(stick);
  listen(fire);

  // Each finger is followed by its own number, so the second press neither ends nor moves the
  // first.
  Finger(0, TouchPhase::Began, {-300, -100});
  Frames();
  Finger(1, TouchPhase::Began, {300, -100});
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"stick down", "fire down"}));

  log.clear();
  Finger(0, TouchPhase::Moved, {-270, -110});  // 30 right, 10 down, in pixels
  Frames();
  Finger(0, TouchPhase::Moved, {-400, -110});  // leaves the stick: still its drag
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"stick drag 30,-10", "stick drag -130,0"}));

  log.clear();
  Finger(1, TouchPhase::Ended, {300, -100});
  Frames();
  // A release over the pressed object reports the press ending first and the click after it. The
  // stick, still held, logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"fire up", "fire click"}));

  log.clear();
  Finger(0, TouchPhase::Ended, {-400, -110});  // released off the stick: no click
  Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"stick up"}));
}

TEST_F(UIHitTest, CopiesTakeTapsOfTheirOwn) {
  GameObject* original = MakeButton("item", {-200, 0});
  int clicks = 0;
  // The handler counts only when it is given the copy, so one click shows both that the handler
  // was copied and that it is told the right object.
  original->GetComponent<EventListener>()->onClick.Set(
      [&](GameObject* g) { clicks += g->name == "item(Clone)"; });
  GameObject* copy = Instantiate(original, root->transform());
  copy->transform()->SetLocalPosition({200, 0, 0});
  EXPECT_EQ(HitAt({200, 0}), copy);
  EXPECT_EQ(HitAt({-200, 0}), original);
  Tap({200, 0});
  EXPECT_EQ(clicks, 1);
  Object::Destroy(original);
  Frames();
  // The copy does not depend on the original and still takes taps after the original is destroyed.
  EXPECT_EQ(HitAt({200, 0}), copy);
}

// Many fingers in one frame share one layout, yet a handler's change shows to the fingers after it.
TEST_F(UIHitTest, FingersOfOneFrameSeeWhatEarlierHandlersChanged) {
  GameObject* under = MakeButton("under", {0, 0}, {100, 100}, 0);
  GameObject* top = MakeButton("top", {0, 0}, {100, 100}, 5);
  std::vector<std::string> log;
  for (GameObject* go : {under, top}) {
    go->GetComponent<EventListener>()->onPress.Set([&log](GameObject* g, bool down) {
      if (down) log.push_back(g->name);
    });
  }
  // Added after the recording handler, so the press is logged before the button hides itself.
  top->GetComponent<EventListener>()->onPress.Add([top](GameObject*, bool down) {
    if (down) top->SetActive(false);
  });
  // All three presses, at x = 0, 10 and 20, lie on both buttons and are queued before a single run
  // of frames.
  for (int finger = 0; finger < 3; ++finger) Finger(finger, TouchPhase::Began, {10.0f * finger, 0});
  Frames();
  // The first finger hits "top" and hides it, so the other two must find "under" although they
  // arrived together with the first.
  EXPECT_EQ(log, (std::vector<std::string>{"top", "under", "under"}));
}

TEST_F(UIHitTest, PressedObjectGoneBeforeRelease) {
  GameObject* button = MakeButton("btn", {0, 0});
  int ups = 0;
  // Counts releases only, so the press itself leaves the counter at zero.
  button->GetComponent<EventListener>()->onPress.Set([&](GameObject*, bool down) { ups += down ? 0 : 1; });
  Finger(0, TouchPhase::Began, {0, 0});
  Frames();
  // The object goes away while the finger is still down, which leaves the later release without a
  // target.
  Object::Destroy(button);
  Frames();
  Finger(0, TouchPhase::Ended, {0, 0});
  Frames();  // nothing to tell, nothing crashes
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(HitAt({0, 0}), nullptr);
}

}  // namespace
}  // namespace engine::testing
