/*
 * Text goes from bytes to code points, from code points to placed glyphs, and from glyphs to quads
 * in a draw list, and these tests check each stage by its results. Tests that need real letters
 * skip themselves when the font file is not installed. The others name a file that does not exist,
 * which makes widths exact because each character then advances by 0.6 of the text size. Layout
 * appends to the caller's vector, so glyph counts add up over calls unless the vector is cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9"), (std::vector<char32_t>{U'a', 0xE9}));
  // Three bytes give 4, 6 and 6 bits: 0x2, 0x02 and 0x2C join to 0x20AC.
  EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), (std::vector<char32_t>{0x20AC}));
  EXPECT_EQ(DecodeUtf8("\xFFx"), (std::vector<char32_t>{0xFFFD, U'x'}));
  EXPECT_EQ(DecodeUtf8("x\xC3"), (std::vector<char32_t>{U'x', 0xFFFD}));
  // A lead byte without its continuation costs only itself; the "(" after it is still decoded as a
  // character.
  EXPECT_EQ(DecodeUtf8("\xC3(x"), (std::vector<char32_t>{0xFFFD, U'(', U'x'}));
}

TEST(Font, LaysOutDejaVuGlyphs) {
  Font font;
  if (!font.available()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
  std::vector<PlacedGlyph> glyphs;
  const float width = font.Layout("Hi there", 24, glyphs);
  EXPECT_EQ(glyphs.size(), 7u);  // no picture for the space
  EXPECT_GT(width, 60.0f);
  EXPECT_LT(width, 140.0f);
  EXPECT_NEAR(font.Measure("HiHi", 24), 2.0f * font.Measure("Hi", 24), 2.0f);
  EXPECT_GT(font.Measure("Hi", 48), 1.8f * font.Measure("Hi", 24));
  // Glyphs run left to right and sit on the baseline.
  EXPECT_LT(glyphs[0].x0, glyphs[1].x0);
  EXPECT_GT(glyphs[0].y1, 10.0f);
  // The picture of H has covered pixels.
  const PlacedGlyph& h = glyphs[0];
  int covered = 0;
  // One step is one texel of an atlas 1024 pixels on a side, and multiplying by 1024 below turns
  // the coordinate back into a pixel index.
  for (float v = h.v0; v < h.v1; v += 1.0f / 1024.0f) {
    for (float u = h.u0; u < h.u1; u += 1.0f / 1024.0f) {
      covered += font.atlas().at(static_cast<int>(u * 1024.0f), static_cast<int>(v * 1024.0f)).a > 128;
    }
  }
  EXPECT_GT(covered, 20);
}

// Each font starts and quits the text library once: freeing one leaves the others drawing text.
TEST(Font, AnotherFontMadeAndFreedLeavesTheDefaultDrawingText) {
  if (!Font::Default().available()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
  std::vector<PlacedGlyph> glyphs;
  Font::Default().Layout("Hi", 24, glyphs);
  {
    Font other;
    other.Layout("x", 20, glyphs);
  }
  // Without this the glyphs of the two earlier layouts would stay in front, and both the count and
  // glyphs[0] would be wrong.
  glyphs.clear();
  LogCapture log;
  Font::Default().Layout("Hi", 37, glyphs);  // a size not opened yet
  EXPECT_EQ(log.text(), "");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_NE(Font::Default().Measure("H", 37), 37.0f * 0.6f);  // a letter, not a box
  int covered = 0;
  const Image& atlas = Font::Default().atlas();
  for (float v = glyphs[0].v0; v < glyphs[0].v1; v += 1.0f / static_cast<float>(atlas.height())) {
    for (float u = glyphs[0].u0; u < glyphs[0].u1; u += 1.0f / static_cast<float>(atlas.width())) {
      covered += atlas.at(static_cast<int>(u * static_cast<float>(atlas.width())),
                          static_cast<int>(v * static_cast<float>(atlas.height())))
                     .a > 128;
    }
  }
  EXPECT_GT(covered, 20);
}

TEST(Font, MissingFileSaysSoOnceAndDrawsBoxes) {
  LogCapture log;
  // The capture is already running here, so a message logged while the font loads is caught too.
  Font font("/nonexistent/NoSuchFont.ttf");
  EXPECT_FALSE(font.available());
  std::vector<PlacedGlyph> glyphs;
  const float width = font.Layout("ab c", 20, glyphs);
  font.Layout("more", 20, glyphs);
  // Three boxes for "ab c", whose space has none, plus four for "more" appended by the second
  // call.
  EXPECT_EQ(glyphs.size(), 7u);
  // The space still advances: four characters at 0.6 * 20 = 12 each.
  EXPECT_FLOAT_EQ(width, 4 * 12.0f);
  EXPECT_EQ(
      log.text(),
      "font not found: /nonexistent/NoSuchFont.ttf (install the Debian package fonts-dejavu-core); text is "
      "drawn as boxes\n");
}

TEST(UIDrawList, MapsTheScreenToUnits480High) {
  SpriteAtlas atlas(256);
  atlas.Add("framed", 32, 32, [](Canvas& c) { c.Clear({255, 255, 255, 255}); }, {8, 8, 8, 8});
  LogCapture log;
  Font font("/nonexistent/NoSuchFont.ttf");
  UIDrawList list(atlas, font);
  list.Begin(1280, 720);
  // 720 pixels stand for 480 units, so a unit is 1.5 pixels and half the width is 1280 / 1.5 / 2 =
  // 426.67.
  EXPECT_NEAR(list.halfWidth(), 426.67f, 0.01f);
  EXPECT_FLOAT_EQ(list.pixelsPerUnit(), 1.5f);

  list.AddRect({-10, -10}, {10, 10}, {255, 0, 0, 255});
  ASSERT_EQ(list.quads().size(), 1u);
  EXPECT_EQ(list.quads()[0].texture, UITexture::Sprites);

  list.AddSprite("framed", {0, 0}, {100, 40}, {255, 255, 255, 255});
  EXPECT_EQ(list.quads().size(), 10u);  // nine slices
  list.AddSprite("framed", {0, 0}, {100, 40}, {255, 255, 255, 255}, 0.5f);
  float right = -1e9f;
  // Starts at 10 to pass over the rectangle and the nine slices of the full sprite; corner 2 is
  // the one with the largest x.
  for (size_t i = 10; i < list.quads().size(); ++i) right = std::max(right, list.quads()[i].corners[2].x);
  EXPECT_FLOAT_EQ(right, 50.0f);
  EXPECT_EQ(list.quads().size(), 16u);  // the right column is cut away
  list.AddSprite("framed", {0, 0}, {100, 40}, {255, 255, 255, 0});
  list.AddSprite("framed", {0, 0}, {100, 40}, {255, 255, 255, 255}, 0.0f);
  EXPECT_EQ(list.quads().size(), 16u);  // invisible ones are dropped

  list.PushClip({0, 0}, {1000, 1000});
  list.PushClip({-50, -50}, {50, 50});
  list.AddRect({0, 0}, {1, 1}, {1, 1, 1, 255});
  // Nested clips intersect: 0 to 1000 with -50 to 50 leaves 0 to 50 on both axes.
  const UIClip& clip = list.clips()[list.quads().back().clip];
  EXPECT_FLOAT_EQ(clip.min.x, 0.0f);
  EXPECT_FLOAT_EQ(clip.max.y, 50.0f);
  list.PopClip();
  list.PopClip();
  list.PopClip();  // one too many is ignored
  list.AddRect({0, 0}, {1, 1}, {1, 1, 1, 255});
  EXPECT_EQ(list.quads().back().clip, 0);

  const size_t before = list.quads().size();
  const float width = list.AddText("ab", {0, 100}, 20, {255, 255, 255, 255}, 0.5f);
  // Text is laid out in pixels and scaled back: 20 units are 30 pixels, a box advances 18 pixels
  // or 12 units, and two make 24. The 0.5 passed above centres this width on x = 0.
  EXPECT_FLOAT_EQ(width, 2 * 0.6f * 30.0f / 1.5f);
  ASSERT_EQ(list.quads().size(), before + 2);
  EXPECT_NEAR(list.quads()[before].corners[0].x, -width / 2, 1e-3f);
  EXPECT_EQ(list.quads()[before].texture, UITexture::Glyphs);
  EXPECT_FLOAT_EQ(list.MeasureText("ab", 20), width);
  EXPECT_FLOAT_EQ(list.LineHeight(20), 24.0f);  // boxes: 1.2 lines

  // A widget turned a quarter turn about its position and doubled.
  list.SetTransform(UITransform::TRS({100, 0}, 90.0f, {2, 2}));
  list.AddRect({0, 0}, {10, 5}, {1, 1, 1, 255});
  const UIQuad& turned = list.quads().back();
  EXPECT_NEAR(turned.corners[0].x, 100.0f, 1e-4f);
  EXPECT_NEAR(turned.corners[2].x, 90.0f, 1e-4f);  // (10, 5) -> (-10, 20) -> (90, 20)
  EXPECT_NEAR(turned.corners[2].y, 20.0f, 1e-4f);
  // The right factor applies first: (1, 0) turns to (0, 1) and then moves to (5, 1). In the other
  // order it would end at (0, 6).
  const UITransform both = UITransform::TRS({5, 0}, 0.0f, {1, 1}) * UITransform::TRS({0, 0}, 90.0f, {1, 1});
  EXPECT_NEAR(both.Apply({1, 0}).x, 5.0f, 1e-5f);
  EXPECT_NEAR(both.Apply({1, 0}).y, 1.0f, 1e-5f);
  // Begin also puts the transform back to identity, so the turn set above does not leak into the
  // next frame.
  list.Begin(1280, 720);
  EXPECT_FLOAT_EQ(list.transform().a, 1.0f);
}

}  // namespace
}  // namespace engine
