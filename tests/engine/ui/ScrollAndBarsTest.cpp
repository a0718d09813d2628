#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UITestFixture.h"

namespace engine::testing {
namespace {

// A 200 x 100 clipped view at the origin whose content holds five 100-wide buttons
// side by side from x = -100 to 400 (so it scrolls 300 units), and a horizontal
// scroll bar under it.
class ScrollViewTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    viewObject = MakeWidget("view", {0, 0}, {200, 100});
    Panel* panel = viewObject->AddComponent<Panel>();
    panel->clipping = true;
    panel->clipSize = {200, 100};
    view = viewObject->AddComponent<ScrollView>();
    content = GameObject::Create("content", viewObject->transform());
    for (int i = 0; i < 5; ++i) {
      GameObject* item =
          MakeButton("item" + std::to_string(i), {-50.0f + 100.0f * i, 0}, {100, 100}, 1, content);
      item->GetComponent<EventListener>()->onClick.Set([this](GameObject* g) { clicks.push_back(g->name); });
    }
    view->content = content->transform();
    GameObject* barObject = MakeWidget("bar", {0, -80}, {200, 20});
    bar = barObject->AddComponent<ScrollBar>();
    GameObject* thumb = GameObject::Create("thumb", barObject->transform());
    bar->foreground = thumb->AddComponent<Sprite>();
    bar->onChange.Set([this] { ++changes; });
    view->horizontalScrollBar = bar;
  }
  float contentX() const { return content->transform()->localPosition().x; }

  GameObject* viewObject = nullptr;
  ScrollView* view = nullptr;
  GameObject* content = nullptr;
  ScrollBar* bar = nullptr;
  std::vector<std::string> clicks;
  int changes = 0;
};

TEST_F(ScrollViewTest, PressedFromPressToRelease) {
  EXPECT_FALSE(view->isPressed());
  Finger(0, TouchPhase::Began, {-50, 0});  // on an item inside the view
  Frames();
  EXPECT_TRUE(view->isPressed());
  Frames(3);
  EXPECT_TRUE(view->isPressed());  // held without moving
  Finger(1, TouchPhase::Began, {50, 0});
  Frames();
  Finger(0, TouchPhase::Ended, {-50, 0});
  Frames();
  EXPECT_TRUE(view->isPressed());  // the second finger still holds it
  Finger(1, TouchPhase::Ended, {50, 0});
  Frames();
  EXPECT_FALSE(view->isPressed());
  EXPECT_EQ(clicks, (std::vector<std::string>{"item0", "item1"}));  // taps that did not scroll
}

TEST_F(ScrollViewTest, DragScrollsWithinTheContentAndMovesTheBar) {
  Finger(0, TouchPhase::Began, {50, 0});
  Frames();
  Finger(0, TouchPhase::Moved, {-100, 0});  // 150 left
  Frames();
  EXPECT_FLOAT_EQ(contentX(), -150.0f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_FLOAT_EQ(bar->barSize, 0.4f);  // 200 of 500 shown
  EXPECT_EQ(changes, 1);
  Finger(0, TouchPhase::Moved, {-600, 0});  // far past the end
  Frames();
  EXPECT_FLOAT_EQ(contentX(), -300.0f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  Finger(0, TouchPhase::Ended, {-600, 0});
  Frames();
  EXPECT_FALSE(view->isPressed());
  EXPECT_TRUE(clicks.empty());  // a scrolling touch clicks nothing

  // Setting the bar moves the content at the next UI update.
  bar->SetValue(0.25f);
  Frames();
  EXPECT_FLOAT_EQ(contentX(), -75.0f);
  view->ResetPosition();
  EXPECT_FLOAT_EQ(contentX(), 0.0f);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  // The thumb sits at the bar's left end: 80 wide, centred 60 left of the middle.
  EXPECT_FLOAT_EQ(bar->foreground->width, 80.0f);
  EXPECT_FLOAT_EQ(bar->foreground->transform()->localPosition().x, -60.0f);
}

TEST_F(ScrollViewTest, VerticalMovementIgnoresSidewaysDrags) {
  view->movement = ScrollMovement::Vertical;  // the content is no taller than the view
  Finger(0, TouchPhase::Began, {50, 0});
  Frames();
  Finger(0, TouchPhase::Moved, {-100, 30});
  Frames();
  EXPECT_FLOAT_EQ(contentX(), 0.0f);
  EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 0.0f);
  Finger(0, TouchPhase::Ended, {-100, 30});
  Frames();
}

class BarTest : public UITest {};

TEST_F(BarTest, ValueClampedAndNotifiedOnlyOnChange) {
  GameObject* go = MakeWidget("hp", {0, 0}, {200, 20});
  ProgressBar* bar = go->AddComponent<ProgressBar>();
  bar->foreground = go->AddComponent<Sprite>();
  int changes = 0;
  bar->onChange.Set([&] { ++changes; });
  struct Step {
    float set;
    float value;
    int changes;
  };
  const Step steps[] = {
      {0.5f, 0.5f, 1},  {0.5f, 0.5f, 1}, {2.0f, 1.0f, 2},     {1.0f, 1.0f, 2},
      {-3.0f, 0.0f, 3}, {0.0f, 0.0f, 3}, {0.006f, 0.006f, 4},
  };
  for (const Step& s : steps) {
    bar->SetValue(s.set);
    EXPECT_FLOAT_EQ(bar->value(), s.value) << s.set;
    EXPECT_FLOAT_EQ(bar->foreground->fillAmount, s.value) << s.set;
    EXPECT_EQ(changes, s.changes) << s.set;
  }
  bar->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(bar->value(), 0.006f);
  EXPECT_EQ(changes, 4);
}

TEST_F(BarTest, SliderThumbStandsAtTheValue) {
  GameObject* go = MakeWidget("slider", {100, 0}, {200, 20});
  Slider* slider = go->AddComponent<Slider>();
  GameObject* thumb = GameObject::Create("thumb", go->transform());
  slider->thumb = thumb->transform();
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, -50.0f);
  slider->vertical = true;
  slider->SetValue(1.0f);
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().y, 10.0f);
  // Bars take no taps: they only show values.
  EXPECT_EQ(HitAt({100, 0}), nullptr);
}

}  // namespace
}  // namespace engine::testing
