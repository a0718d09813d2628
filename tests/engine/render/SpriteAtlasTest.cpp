/*
 * Sprites are painted by callbacks into one shared image, and these tests read frames and pixels
 * back to see that names, places and colours agree. A lookup tries the stored sprites, then the
 * generators, and ends at a placeholder that logs a warning, so the log is captured where its text
 * matters. Each test builds its own atlas and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

int OpaquePixels(const SpriteAtlas& atlas, const SpriteFrame& f) {
  int n = 0;
  for (int y = f.y; y < f.y + f.height; ++y) {
    for (int x = f.x; x < f.x + f.width; ++x) n += atlas.image().at(x, y).a > 128 ? 1 : 0;
  }
  return n;
}

TEST(SpriteAtlas, PaintsNamedSpritesWhereTheFrameSays) {
  SpriteAtlas atlas(256);
  ASSERT_TRUE(atlas.Add("red", 10, 6, [](Canvas& c) { c.Clear({255, 0, 0, 255}); }, {1, 2, 3, 4}));
  const SpriteFrame& f = atlas.Find("red");
  EXPECT_FALSE(f.placeholder);
  EXPECT_EQ(f.width, 10);
  EXPECT_EQ(f.border[3], 4);
  EXPECT_EQ(atlas.image().at(f.x, f.y), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(atlas.image().at(f.x + 9, f.y + 5), (Color32{255, 0, 0, 255}));
  EXPECT_NE(atlas.image().at(f.x + 10, f.y), (Color32{255, 0, 0, 255}));  // padding keeps neighbours apart
  EXPECT_FLOAT_EQ(f.u1 - f.u0, 10.0f / 256.0f);
  EXPECT_EQ(OpaquePixels(atlas, atlas.white()), 16);
}

TEST(SpriteAtlas, UnknownNamesGetOneCheckerAndOneWarning) {
  SpriteAtlas atlas(256);
  LogCapture log;
  const SpriteFrame& a = atlas.Find("no_such_sprite");
  const SpriteFrame& b = atlas.Find("no_such_sprite");
  EXPECT_TRUE(a.placeholder);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.name, "no_such_sprite");
  EXPECT_EQ(log.text(), "sprite not in the atlas: no_such_sprite\n");
  // The checker changes colour within 4 pixels, so two samples on one row show both of its
  // colours.
  const Color32 first = atlas.image().at(a.x, a.y), next = atlas.image().at(a.x + 4, a.y);
  EXPECT_EQ(first, (Color32{255, 0, 255, 255}));
  EXPECT_EQ(next, (Color32{0, 0, 0, 255}));
}

TEST(SpriteAtlas, GeneratorsPaintFamiliesOnFirstUse) {
  SpriteAtlas atlas(256);
  int calls = 0;
  atlas.AddGenerator([&](SpriteAtlas& self, std::string_view name) {
    ++calls;
    return name.starts_with("icon_") && self.Add(name, 8, 8, [](Canvas& c) { c.Clear({0, 255, 0, 255}); });
  });
  // Has does not run the generators: had it run this one, icon_3 would exist and the answer would
  // be true.
  EXPECT_FALSE(atlas.Has("icon_3"));
  EXPECT_FALSE(atlas.Find("icon_3").placeholder);
  EXPECT_FALSE(atlas.Find("icon_3").placeholder);
  EXPECT_EQ(calls, 1);
  LogCapture log;
  EXPECT_TRUE(atlas.Find("other").placeholder);
}

TEST(SpriteAtlas, RefusesDuplicatesAndOverflow) {
  SpriteAtlas atlas(64);
  LogCapture log;
  const uint32_t revision = atlas.revision();
  EXPECT_FALSE(atlas.Add("white", 4, 4, [](Canvas&) {}));
  EXPECT_TRUE(log.Contains("sprite white is already in the atlas"));
  EXPECT_TRUE(atlas.Add("big", 40, 40, [](Canvas&) {}));
  // Two 40-pixel squares need 80 pixels side by side or stacked, more than the 64 of this atlas.
  EXPECT_FALSE(atlas.Add("bigger", 40, 40, [](Canvas&) {}));
  EXPECT_TRUE(log.Contains("the sprite atlas has no room for bigger"));
  EXPECT_TRUE(atlas.Find("bigger").placeholder);
  // The revision moves one step in all: the refused adds and the placeholder lookup do not count
  // on top of "big".
  EXPECT_EQ(atlas.revision(), revision + 1);
}

}  // namespace
}  // namespace engine
