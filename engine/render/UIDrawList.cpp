/*
 * Collects a frame's UI as textured quads in the order of the calls, in units with the origin at
 * the screen's centre, y up and kHeight units from bottom to top. Begin resets everything; after
 * it, rectangles, sprite slices and glyphs all end in Push, which applies the current transform
 * and records the current clip. Clip rectangles stay in clips_ for the whole frame, while
 * clipStack_ holds the indices of the open ones.
 */
#include "engine/render/UIDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// Scales first, then rotates, then moves. At 90 degrees with scale (2, 1) and no offset, the point
// (1, 0) becomes (2, 0) and then (0, 2).
UITransform UITransform::TRS(Vector2 position, float rotationDegrees, Vector2 scale) {
  const float r = rotationDegrees * Mathf::Deg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// The result applies `o` first and this one after it, so a parent's transform goes on the left.
UITransform UITransform::operator*(const UITransform& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

UIDrawList::UIDrawList(SpriteAtlas& atlas, Font& font) : atlas_(atlas), font_(font) {
  // Puts the screen's clip on the stack, which Push and PushClip need, even before the first
  // frame.
  Begin(1280, 720);
}

void UIDrawList::Begin(int screenWidth, int screenHeight) {
  // At least one pixel, so pixelsPerUnit_ stays above zero for the divisions by it.
  screenWidth = std::max(1, screenWidth);
  screenHeight = std::max(1, screenHeight);
  pixelsPerUnit_ = static_cast<float>(screenHeight) / kHeight;
  // The height in units is fixed and the width follows the screen's shape: 1280 x 720 is 16/9 of
  // kHeight wide.
  halfWidth_ = static_cast<float>(screenWidth) / pixelsPerUnit_ * 0.5f;
  quads_.clear();
  transform_ = {};
  clips_.assign(1, {{-halfWidth_, -kHeight * 0.5f}, {halfWidth_, kHeight * 0.5f}});
  clipStack_.assign(1, 0);
}

void UIDrawList::PushClip(Vector2 min, Vector2 max) {
  // A reference into clips_, so it must not be used after the push_back below. The new corners are
  // taken as screen units, without the current transform.
  const UIClip& outer = clips_[clipStack_.back()];
  UIClip clip{{std::max(min.x, outer.min.x), std::max(min.y, outer.min.y)},
              {std::min(max.x, outer.max.x), std::min(max.y, outer.max.y)}};
  // Rectangles that do not overlap would turn inside out. An outer range of 0..10 cut with 20..30
  // gives 20..10, which becomes the empty 20..20.
  clip.max = {std::max(clip.max.x, clip.min.x), std::max(clip.max.y, clip.min.y)};
  clips_.push_back(clip);
  // Capped so that the 16-bit index cannot wrap round to 0, the whole screen.
  clipStack_.push_back(static_cast<uint16_t>(std::min<size_t>(clips_.size() - 1, UINT16_MAX)));
}

// The screen's own clip is never popped, so a surplus call does nothing. The rectangle stays in
// clips_, as quads already pushed refer to it.
void UIDrawList::PopClip() {
  if (clipStack_.size() > 1) clipStack_.pop_back();
}

// Empty, inverted and fully transparent quads are dropped, so callers need not test for them.
// Corners go bottom left, top left, top right, bottom right, with v0 at the top.
void UIDrawList::Push(Vector2 min, Vector2 max, float u0, float v0, float u1, float v1, Color32 color,
                      UITexture texture) {
  if (max.x <= min.x || max.y <= min.y || color.a == 0) return;
  const UITransform& t = transform_;
  quads_.push_back({{t.Apply(min), t.Apply({min.x, max.y}), t.Apply(max), t.Apply({max.x, min.y})},
                    u0,
                    v0,
                    u1,
                    v1,
                    color,
                    texture,
                    clipStack_.back()});
}

void UIDrawList::AddRect(Vector2 min, Vector2 max, Color32 color) {
  const SpriteFrame& white = atlas_.white();
  // All corners take the middle of the white square, so filtering cannot bring in its edge.
  const float du = (white.u1 - white.u0) * 0.5f, dv = (white.v1 - white.v0) * 0.5f;
  Push(min, max, white.u0 + du, white.v0 + dv, white.u0 + du, white.v0 + dv, color, UITexture::Sprites);
}

void UIDrawList::AddSprite(std::string_view name, Vector2 min, Vector2 max, Color32 color, float fill) {
  const SpriteFrame& f = atlas_.Find(name);
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  // Only the part left of `cut` is drawn, with the texture cut at the same share so that it is not
  // squeezed: 0.25 of 0..200 ends at 50.
  const float cut = min.x + (max.x - min.x) * fill;
  const bool sliced = !f.placeholder && (f.border[0] | f.border[1] | f.border[2] | f.border[3]) != 0;
  if (!sliced) {
    Push(min, {cut, max.y}, f.u0, f.v0, f.u0 + (f.u1 - f.u0) * fill, f.v1, color, UITexture::Sprites);
    return;
  }
  // Nine slices: a border pixel of the atlas is one unit, shrunk when the rectangle is small.
  const auto texel = 1.0f / static_cast<float>(atlas_.image().width());
  float left = static_cast<float>(f.border[0]), bottom = static_cast<float>(f.border[1]);
  float right = static_cast<float>(f.border[2]), top = static_cast<float>(f.border[3]);
  const float w = max.x - min.x, h = max.y - min.y;
  // Borders too wide for the rectangle shrink by one factor until they meet: 12 and 12 in a width
  // of 18 become 9 and 9. The texture coordinates keep the full border, so corners are scaled, not
  // cropped.
  if (left + right > w) {
    const float k = w / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > h) {
    const float k = h / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
  const float ys[4] = {max.y, max.y - top, min.y + bottom, min.y};  // top to bottom
  const float us[4] = {f.u0, f.u0 + static_cast<float>(f.border[0]) * texel,
                       f.u1 - static_cast<float>(f.border[2]) * texel, f.u1};
  const float vs[4] = {f.v0, f.v0 + static_cast<float>(f.border[3]) * texel,
                       f.v1 - static_cast<float>(f.border[1]) * texel, f.v1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float x0 = xs[col], x1 = xs[col + 1], u0 = us[col], u1 = us[col + 1];
      if (x0 >= cut) continue;
      if (x1 > cut) {
        // Cuts the texture like the slice, and needs the old x1: a column from 10 to 90 cut at 50
        // shows half its texture.
        u1 = u0 + (u1 - u0) * (cut - x0) / (x1 - x0);
        x1 = cut;
      }
      Push({x0, ys[row + 1]}, {x1, ys[row]}, u0, vs[row], u1, vs[row + 1], color, UITexture::Sprites);
    }
  }
}

// Measuring and drawing both round through here, so they ask the font for the same pixel size.
int UIDrawList::PixelSize(float size) const {
  return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit_)), 1, 512);
}

float UIDrawList::MeasureText(std::string_view utf8, float size) {
  return font_.Measure(utf8, PixelSize(size)) / pixelsPerUnit_;
}

float UIDrawList::LineHeight(float size) {
  return font_.LineHeight(PixelSize(size)) / pixelsPerUnit_;
}

float UIDrawList::AddText(std::string_view utf8, Vector2 anchor, float size, Color32 color, float alignX) {
  const int px = PixelSize(size);
  glyphs_.clear();
  const float width = font_.Layout(utf8, px, glyphs_) / pixelsPerUnit_;
  // Centre the line on the anchor: the baseline half a capital's height below it.
  const float baseline = anchor.y - size * 0.365f;
  // `alignX` is the share of the line left of the anchor: a width of 80 at 0.5 starts 40 before
  // it.
  const float left = anchor.x - width * std::clamp(alignX, 0.0f, 1.0f);
  const float k = 1.0f / pixelsPerUnit_;
  for (const PlacedGlyph& g : glyphs_) {
    Push({left + g.x0 * k, baseline + g.y0 * k}, {left + g.x1 * k, baseline + g.y1 * k}, g.u0, g.v0, g.u1,
         g.v1, color, UITexture::Glyphs);
  }
  return width;
}

}  // namespace engine
