/*
 * Builds a few widgets, has UI::Draw fill a UIDrawList and checks the quads' corners, colours and
 * clip indices. Quads are read by position in the list, so the test depends on draw order: the
 * arrow and the bar come first, then the letters, whose panel has the higher depth.
 */
#include <gtest/gtest.h>

#include "engine/render/UIDrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UITestFixture.h"

namespace engine::testing {
namespace {

class UIDrawTest : public UITest {};

TEST_F(UIDrawTest, WidgetsReachTheRenderersList) {
  GameObject* arrow = GameObject::Create("arrow", root->transform());
  arrow->transform()->SetLocalPosition({100, 50, 0});
  arrow->transform()->SetLocalEulerAngles({0, 0, 90});
  Sprite* s = arrow->AddComponent<Sprite>();
  s->spriteName = "DT_A_jiantou_01";
  s->SetDimensions(40, 20);
  s->color = Color(1, 0, 0, 0.5f);

  GameObject* panel = GameObject::Create("clip", root->transform());
  Panel* p = panel->AddComponent<Panel>();
  p->depth = 1;
  p->clipping = true;
  p->clipSize = {60, 60};
  Label* label = GameObject::Create("label", panel->transform())->AddComponent<Label>();
  label->text = "[00FF00]A[-]B";

  // A vertical fill bar, half full: its lower half is drawn.
  GameObject* bar = GameObject::Create("bar", root->transform());
  bar->transform()->SetLocalPosition({-200, 0, 0});
  Sprite* fill = bar->AddComponent<Sprite>();
  fill->spriteName = "bar";
  fill->SetDimensions(10, 100);
  fill->fillDirection = FillDirection::Vertical;
  fill->fillAmount = 0.5f;

  UIDrawList list;
  list.Begin(960, 480);
  UI::Draw(list);
  ASSERT_GE(list.quads().size(), 4u);  // the arrow, the bar and a quad per letter
  // Corner 0 is the bottom-left and corner 2 the top-right before any rotation. The full bar spans
  // -50 to 50, so half a fill ends at 0.
  const UIQuad& f = list.quads()[1];
  EXPECT_NEAR(f.corners[0].y, -50.0f, 1e-3f);
  EXPECT_NEAR(f.corners[2].y, 0.0f, 1e-3f);
  const UIQuad& q = list.quads()[0];
  // Turned a quarter: the 40-wide arrow stands 40 high around (100, 50).
  EXPECT_NEAR(q.corners[0].x, 110.0f, 1e-3f);
  // The arrow's own corner (-20, -10) turns to (10, -20), and adding (100, 50) gives (110, 30).
  EXPECT_NEAR(q.corners[0].y, 30.0f, 1e-3f);
  EXPECT_NEAR(q.corners[2].x, 90.0f, 1e-3f);
  EXPECT_NEAR(q.corners[2].y, 70.0f, 1e-3f);
  EXPECT_EQ(q.color, Color32(Color(1, 0, 0, 0.5f)));
  EXPECT_EQ(q.clip, 0);
  // The first letter has the colour of its code, and the last quad is the letter after the pop, in
  // the label's own white.
  const UIQuad& a = list.quads()[2];
  const UIQuad& b = list.quads().back();
  EXPECT_EQ(a.color, Color32(Color(0, 1, 0, 1)));
  EXPECT_EQ(b.color, Color32(Color(1, 1, 1, 1)));
  EXPECT_NE(a.clip, 0);
  // The clip index selects an entry of clips(). A region 60 wide centred on 0 ends at 30.
  EXPECT_EQ(list.clips()[a.clip].max.x, 30.0f);
}

}  // namespace
}  // namespace engine::testing
