/*
 * Each factory returns a painter that holds its colours and sizes by value and draws only when
 * called with a canvas, so it can outlive the call that made it. Shapes are built in layers: a
 * smaller fill covers the middle of the edge shape, and the rim left visible is the outline. Most
 * positions are shares of the canvas, directly or through At, while plain numbers such as edge
 * widths are pixels.
 */
#include "engine/render/SpritePainters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine::SpritePainters {

using V = Vector2;

float W(const Canvas& c) {
  return static_cast<float>(c.width());
}
float H(const Canvas& c) {
  return static_cast<float>(c.height());
}
// `f` is the share that is kept, so a smaller f is darker: 200 at 0.5 gives 100. It must lie in
// 0..1 for the result to fit a byte.
Color32 Dark(Color32 c, float f) {
  auto ch = [f](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
// Here `f` is the share of the way to white: 155 at 0.5 gives 155 + 50 = 205, and 0 changes
// nothing.
Color32 Light(Color32 c, float f) {
  auto ch = [f](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) + (255.0f - v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
// Each axis scales by itself, so a canvas that is not square stretches the design: (50, 25) on 64
// x 32 becomes (32, 8).
V At(const Canvas& c, float x, float y) {
  return {x * W(c) / 100.0f, y * H(c) / 100.0f};
}
std::vector<V> Design(const Canvas& c, std::initializer_list<V> points) {
  std::vector<V> out;
  for (const V& p : points) out.push_back(At(c, p.x, p.y));
  return out;
}

void DesignRect(Canvas& c, float x0, float y0, float x1, float y1, Color32 color) {
  const V from = At(c, x0, y0), to = At(c, x1, y1);
  c.FillRect(from.x, from.y, to.x, to.y, color);
}

// The shorter side sets the radius, so the circle fits any canvas; the second circle leaves a 2
// pixel rim.
void Badge(Canvas& c, Color32 fill) {
  const float r = std::min(W(c), H(c)) * 0.5f;
  c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r, kOutline);
  c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r - 2.0f, fill);
}

void Digits(Canvas& c, int number, float cx, float cy, float h, Color32 color) {
  // Segments a..g of a seven-segment display.
  static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // A negative number is drawn as 0, which also keeps a minus sign from indexing outside the
  // table.
  const std::string text = std::to_string(std::max(0, number));
  const float w = h * 0.5f, gap = h * 0.22f, t = std::max(1.5f, h * 0.15f);
  // Gaps lie only between digits. The number 42 at h = 20 takes 2 * 10 + 4.4 = 24.4, so it starts
  // 12.2 left of cx.
  const float total = static_cast<float>(text.size()) * w + static_cast<float>(text.size() - 1) * gap;
  float x = cx - total * 0.5f;
  for (char ch : text) {
    const uint8_t s = kSegments[ch - '0'];
    const float y0 = cy - h * 0.5f, y1 = cy, y2 = cy + h * 0.5f;
    // Bit i of a digit's mask draws ends[i], so the order here must match the masks. y0 is the
    // top, as y grows downward.
    const V ends[7][2] = {{{x, y0}, {x + w, y0}}, {{x + w, y0}, {x + w, y1}}, {{x + w, y1}, {x + w, y2}},
                          {{x, y2}, {x + w, y2}}, {{x, y1}, {x, y2}},         {{x, y0}, {x, y1}},
                          {{x, y1}, {x + w, y1}}};
    for (int i = 0; i < 7; ++i) {
      if (s & (1 << i)) c.StrokeLine(ends[i][0], ends[i][1], t, color);
    }
    x += w + gap;
  }
}

SpriteAtlas::Painter Panel(Color32 fill, Color32 edge, float radius, float edgeWidth) {
  return [=](Canvas& c) {
    c.FillRoundRect(0, 0, W(c), H(c), radius, edge);
    // The inner radius is smaller by the edge width, so both corners share a centre and the edge
    // stays equally thick round the bend: radius 12 with edge 2 gives 10.
    c.FillRoundRect(edgeWidth, edgeWidth, W(c) - edgeWidth, H(c) - edgeWidth,
                    std::max(0.0f, radius - edgeWidth), fill);
  };
}

SpriteAtlas::Painter Button(Color32 top, Color32 bottom, Color32 edge, float radius) {
  return [=](Canvas& c) {
    c.FillRoundRect(0, 0, W(c), H(c), radius, edge);
    c.FillRoundRectGradient(2, 2, W(c) - 2, H(c) - 2, std::max(0.0f, radius - 2), top, bottom);
    // A translucent white gloss over the upper part, painted last so that it lies on the gradient.
    c.FillRoundRect(5, 3, W(c) - 5, H(c) * 0.4f, radius * 0.6f, {255, 255, 255, 56});
  };
}

SpriteAtlas::Painter Circle(Color32 fill) {
  return [=](Canvas& c) { c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, std::min(W(c), H(c)) * 0.5f, fill); };
}

SpriteAtlas::Painter Ring(Color32 color, float thickness) {
  return [=](Canvas& c) {
    c.StrokeCircle(W(c) * 0.5f, H(c) * 0.5f, std::min(W(c), H(c)) * 0.5f, thickness, color);
  };
}

SpriteAtlas::Painter Star(Color32 fill, Color32 edge, bool half) {
  return [=](Canvas& c) {
    const float r = std::min(W(c), H(c)) * 0.5f;
    const float cy = H(c) * 0.53f;
    // The whole star in translucent grey goes first, so the half that edge and fill leave out
    // still shows its shape.
    if (half) c.FillStar(W(c) * 0.5f, cy, r, r * 0.45f, 5, {90, 90, 90, 160});
    c.FillStar(W(c) * 0.5f, cy, r, r * 0.45f, 5, edge, half);
    c.FillStar(W(c) * 0.5f, cy, r - 3.0f, (r - 3.0f) * 0.45f, 5, fill, half);
  };
}

SpriteAtlas::Painter Arrow(Color32 fill, Color32 edge) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{50, 0}, {100, 55}, {70, 55}, {70, 100}, {30, 100}, {30, 55}, {0, 55}}), edge);
    // The same arrow drawn inward. Its rim is in design units, so it grows with the canvas, unlike
    // the pixel edge of Panel.
    c.FillPolygon(Design(c, {{50, 9}, {88, 50}, {63, 50}, {63, 93}, {37, 93}, {37, 50}, {12, 50}}), fill);
  };
}

SpriteAtlas::Painter Lock(Color32 color) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c);
    c.StrokeRoundRect(w * 0.25f, h * 0.05f, w * 0.75f, h * 0.65f, w * 0.25f, w * 0.1f, color);
    // Painted after the shackle to hide its lower end: the shackle reaches down to 0.65 h, and the
    // body starts at 0.42 h.
    c.FillRoundRect(w * 0.12f, h * 0.42f, w * 0.88f, h, w * 0.1f, color);
    c.FillCircle(w * 0.5f, h * 0.66f, w * 0.08f, kOutline);
    c.FillRect(w * 0.47f, h * 0.66f, w * 0.53f, h * 0.85f, kOutline);
  };
}

SpriteAtlas::Painter Check(Color32 color) {
  return [=](Canvas& c) {
    const float t = W(c) * 0.16f;
    // Both strokes share the point (40, 82), which joins them into one tick.
    c.StrokeLine(At(c, 12, 52), At(c, 40, 82), t, color);
    c.StrokeLine(At(c, 40, 82), At(c, 88, 18), t, color);
  };
}

SpriteAtlas::Painter Cross(Color32 color) {
  return [=](Canvas& c) {
    const float t = W(c) * 0.16f;
    // The ends lie 15 units in, more than half the stroke's 16, so on a square canvas the strokes
    // stay inside it.
    c.StrokeLine(At(c, 15, 15), At(c, 85, 85), t, color);
    c.StrokeLine(At(c, 85, 15), At(c, 15, 85), t, color);
  };
}

}  // namespace engine::SpritePainters
