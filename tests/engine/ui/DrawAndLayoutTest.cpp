/*
 * Widgets become a flat, ordered list of draw items in UI space, and these tests check that list,
 * the cutting of partly filled sprites, and the layout and anchoring that place widgets. Order
 * comes from panel depth first and widget depth second, and opacity multiplies down the hierarchy.
 * Items carry their fill and clip as data next to the uncut corners, so a consumer has to apply
 * them itself. Positions are relative to the UI root, so the root's own place in the world drops
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UITestFixture.h"

namespace engine::testing {
namespace {

TEST(SpriteFillTest, FilledQuad) {
  struct Case {
    const char* name;
    FillDirection direction;
    float amount;
    bool invert;
    UIRect drawn;  // of the 100 x 20 quad from (0, 0)
    UIRect uv;
  };
  // Inverting keeps the far end: an amount of 0.25 draws from x = 100 * (1 - 0.25) = 75 to 100 and
  // samples u from 0.75 to 1, so the picture is cut rather than squeezed. Amounts outside 0 to 1
  // are clamped.
  const Case cases[] = {
      {"full", FillDirection::Horizontal, 1.0f, false, {0, 0, 100, 20}, {0, 0, 1, 1}},
      {"health at 0.006", FillDirection::Horizontal, 0.006f, false, {0, 0, 0.6f, 20}, {0, 0, 0.006f, 1}},
      {"empty", FillDirection::Horizontal, 0.0f, false, {0, 0, 0, 20}, {0, 0, 0, 1}},
      {"over full is full", FillDirection::Horizontal, 1.5f, false, {0, 0, 100, 20}, {0, 0, 1, 1}},
      {"below empty is empty", FillDirection::Horizontal, -1.0f, false, {0, 0, 0, 20}, {0, 0, 0, 1}},
      {"from the right", FillDirection::Horizontal, 0.25f, true, {75, 0, 100, 20}, {0.75f, 0, 1, 1}},
      {"vertical", FillDirection::Vertical, 0.5f, false, {0, 0, 100, 10}, {0, 0, 1, 0.5f}},
      {"vertical from the top", FillDirection::Vertical, 0.5f, true, {0, 10, 100, 20}, {0, 0.5f, 1, 1}},
  };
  for (const Case& c : cases) {
    UIDrawItem item;
    // Corners run bottom left, top left, top right, bottom right with y upwards. Corners 0 and 2
    // are therefore opposite, and checking those two fixes the whole rectangle.
    item.corners = {Vector2(0, 0), Vector2(0, 20), Vector2(100, 20), Vector2(100, 0)};
    item.fillDirection = c.direction;
    item.fillAmount = c.amount;
    item.fillInvert = c.invert;
    const UIDrawItem::Filled f = item.FilledQuad();
    EXPECT_NEAR(f.corners[0].x, c.drawn.xMin, 1e-4f) << c.name;
    EXPECT_NEAR(f.corners[0].y, c.drawn.yMin, 1e-4f) << c.name;
    EXPECT_NEAR(f.corners[2].x, c.drawn.xMax, 1e-4f) << c.name;
    EXPECT_NEAR(f.corners[2].y, c.drawn.yMax, 1e-4f) << c.name;
    EXPECT_NEAR(f.uv[0].x, c.uv.xMin, 1e-6f) << c.name;
    EXPECT_NEAR(f.uv[0].y, c.uv.yMin, 1e-6f) << c.name;
    EXPECT_NEAR(f.uv[2].x, c.uv.xMax, 1e-6f) << c.name;
    EXPECT_NEAR(f.uv[2].y, c.uv.yMax, 1e-6f) << c.name;
  }
}

class DrawListTest : public UITest {};

TEST_F(DrawListTest, OrderAlphaClipAndText) {
  GameObject* back = GameObject::Create("back", root->transform());
  Panel* backPanel = back->AddComponent<Panel>();
  backPanel->depth = 1;
  backPanel->alpha = 0.5f;
  GameObject* front = GameObject::Create("front", root->transform());
  Panel* frontPanel = front->AddComponent<Panel>();
  frontPanel->depth = 2;
  frontPanel->clipping = true;
  frontPanel->clipSize = {40, 40};

  // Adds a sprite of default size at its parent's origin and names it after its object, so that
  // the list can be checked by name.
  auto sprite = [&](const char* name, GameObject* parent, int depth) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Sprite* s = go->AddComponent<Sprite>();
    s->spriteName = name;
    s->depth = depth;
    return s;
  };
  // Created before "frame" but deeper, so creation order alone would give the wrong list.
  Sprite* hpBar = sprite("hp", back, 5);
  hpBar->fillAmount = 0.25f;
  hpBar->color = Color(0, 1, 0, 0.8f);
  sprite("frame", back, 1);
  sprite("icon", front, 0);
  Sprite* hidden = sprite("off", front, 9);
  // A disabled widget and a fully transparent one, below, both stay out of the list.
  hidden->enabled = false;
  Sprite* clear = sprite("clear", front, 8);
  clear->SetAlpha(0);

  GameObject* textObject = GameObject::Create("text", back->transform());
  Label* label = textObject->AddComponent<Label>();
  label->depth = 3;
  // The bracketed colour starts a red run and [-] ends it, so the first line splits into two runs;
  // the newline starts the second line.
  label->text = "[FF0000]Bandit[-] 2\nkills";
  label->alignment = TextAlignment::Center;
  label->pivot = Pivot::Top;
  label->color = Color(1, 1, 1, 0.5f);

  Texture* island = GameObject::Create("island", root->transform())->AddComponent<Texture>();
  island->textureName = "island0";
  island->color = Color(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1);

  std::vector<UIDrawItem> list;
  UI::BuildDrawList(list);
  std::vector<std::string> names;
  for (const UIDrawItem& item : list) {
    names.push_back(item.kind == UIDrawItem::Kind::Text ? "text" : std::string(item.name));
  }
  // No panel (depth 0) first, then the back panel by widget depth, then the front panel.
  EXPECT_EQ(names, (std::vector<std::string>{"island0", "frame", "text", "hp", "icon"}));

  const UIDrawItem& hp = list[3];
  EXPECT_EQ(hp.kind, UIDrawItem::Kind::Sprite);
  EXPECT_NEAR(hp.color.a, 0.4f, 1e-6f);  // 0.8 of the sprite times 0.5 of its panel
  EXPECT_FLOAT_EQ(hp.fillAmount, 0.25f);
  EXPECT_FALSE(hp.clipped);
  // The corners are still those of the full 100 x 100 sprite although the fill is 0.25: the cut is
  // left to FilledQuad.
  EXPECT_FLOAT_EQ(hp.corners[0].x, -50.0f);
  EXPECT_FLOAT_EQ(hp.corners[2].y, 50.0f);
  EXPECT_EQ(hp.rect, (UIRect{-50, -50, 50, 50}));
  EXPECT_FLOAT_EQ(hp.toUI.Apply({10, 20}).y, 20.0f);

  const UIDrawItem& icon = list[4];
  EXPECT_TRUE(icon.clipped);
  // A 40 x 40 clip around the panel's centre at the origin reaches 20 units each way.
  EXPECT_EQ(icon.clip, (UIRect{-20, -20, 20, 20}));

  const UIDrawItem& text = list[2];
  ASSERT_NE(text.lines, nullptr);
  ASSERT_EQ(text.lines->size(), 2u);
  EXPECT_EQ((*text.lines)[0][0].text, "Bandit");
  // A run keeps its own colour at full alpha. The label's 0.5 and the panel's 0.5 are in the
  // item's colour instead, giving the 0.25 checked below.
  EXPECT_EQ((*text.lines)[0][0].color, Color(1, 0, 0, 1));
  EXPECT_EQ((*text.lines)[0][1].text, " 2");
  EXPECT_EQ((*text.lines)[1][0].text, "kills");
  EXPECT_NEAR(text.color.a, 0.25f, 1e-6f);
  EXPECT_EQ(text.alignment, TextAlignment::Center);
  // The Top pivot gives 1.
  EXPECT_FLOAT_EQ(text.verticalPlacement, 1.0f);

  EXPECT_EQ(list[0].kind, UIDrawItem::Kind::Texture);
  EXPECT_NEAR(list[0].color.r, 100 / 255.0f, 1e-6f);

  // A disabled panel hides everything beneath it.
  frontPanel->enabled = false;
  // The same vector is passed again and its old contents are replaced, so four items means that
  // only "icon" went away.
  UI::BuildDrawList(list);
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(DrawListTest, WidgetsOutsideAnActiveRootAreNotDrawn) {
  GameObject* loose = GameObject::Create("loose");
  loose->AddComponent<Sprite>()->spriteName = "loose";
  Sprite* inside = GameObject::Create("inside", root->transform())->AddComponent<Sprite>();
  inside->spriteName = "inside";
  std::vector<UIDrawItem> list;
  UI::BuildDrawList(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "inside");
  root->SetActive(false);
  UI::BuildDrawList(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(DrawListTest, LayoutMatchesTheTransforms) {
  GameObject* a = GameObject::Create("a", root->transform());
  a->transform()->SetLocalPosition({30, -20, 5});
  a->transform()->SetLocalEulerAngles({0, 40, 25});
  a->transform()->SetLocalScale({1.5f, 0.5f, 2});
  GameObject* b = GameObject::Create("b", a->transform());
  b->transform()->SetLocalPosition({-12, 7, 3});
  b->transform()->SetLocalEulerAngles({20, 0, -70});
  root->transform()->SetLocalPosition({400, 300, 0});  // the root's own place does not matter
  // Reduces a chain of 3D turns and scales to a flat map. The expected values take the long way,
  // through the world and back into the root, and keep x and y.
  const Affine2D map = UI::LocalToUI(b->transform());
  // Three points that are not on one line determine an affine map completely.
  for (const Vector2 p : {Vector2(0, 0), Vector2(10, 0), Vector2(-3, 8)}) {
    const Vector3 world =
        root->transform()->InverseTransformPoint(b->transform()->TransformPoint({p.x, p.y, 0}));
    const Vector2 ui = map.Apply(p);
    EXPECT_NEAR(ui.x, world.x, 1e-3f);
    EXPECT_NEAR(ui.y, world.y, 1e-3f);
  }
}

TEST_F(DrawListTest, WidgetFinalAlpha) {
  GameObject* group = MakeWidget("group", {0, 0});
  group->GetComponent<Widget>()->SetAlpha(0.5f);
  group->AddComponent<Panel>()->alpha = 0.5f;
  GameObject* child = MakeWidget("child", {0, 0}, {10, 10}, 0, group);
  child->GetComponent<Widget>()->SetAlpha(0.8f);
  // The group's widget and the panel on the same object both count: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_NEAR(child->GetComponent<Widget>()->finalAlpha(), 0.2f, 1e-6f);
}

class AnchorTest : public UITest {};

TEST_F(AnchorTest, RelativeOffsetAppliedOnEnable) {
  struct Case {
    Pivot side;
    Vector2 offset;
    Vector2 expected;  // UI units on the 960 x 480 screen
  };
  // The offset is a share of the screen size added to the chosen side: for BottomRight, 480 - 0.1
  // * 960 = 384 and -240 + 0.1 * 480 = -192.
  const Case cases[] = {
      {Pivot::Center, {0.2f, -0.35f}, {192, -168}},
      {Pivot::Center, {-0.35f, -0.35f}, {-336, -168}},
      {Pivot::TopLeft, {0, 0}, {-480, 240}},
      {Pivot::BottomRight, {-0.1f, 0.1f}, {384, -192}},
  };
  GameObject* parent = GameObject::Create("parent", root->transform());
  // The parent sits away from the root's centre, so a local position equals the expected one less
  // 50. An anchor that ignored its parent would fail here.
  parent->transform()->SetLocalPosition({50, 50, 0});
  GameObject* group = GameObject::Create("throttle", parent->transform());
  Anchor* anchor = group->AddComponent<Anchor>();
  EXPECT_FALSE(anchor->enabled);  // it placed the object and switched itself off
  for (const Case& c : cases) {
    anchor->side = c.side;
    anchor->relativeOffset = c.offset;
    EXPECT_FALSE(anchor->enabled);
    // Switching on places the object at once, with no frame run, and the anchor then switches
    // itself off again. New values set while it is off wait for this.
    anchor->enabled = true;
    const Vector3 local = group->transform()->localPosition();
    EXPECT_NEAR(local.x + 50, c.expected.x, 1e-3f);
    EXPECT_NEAR(local.y + 50, c.expected.y, 1e-3f);
  }
  // To a widget's sides instead of the screen's.
  GameObject* box = MakeWidget("box", {100, 0}, {200, 100});
  anchor->container = box->GetComponent<Widget>();
  anchor->side = Pivot::Right;
  anchor->relativeOffset = {0.1f, 0};
  anchor->enabled = true;
  // The right side of the box is at 100 + 200 / 2 = 200, and the offset is now a share of the
  // box's width: 0.1 * 200 = 20.
  EXPECT_NEAR(group->transform()->localPosition().x + 50, 220.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
