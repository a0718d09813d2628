/*
 * Paints shapes by asking whether sample points in a pixel lie inside them. Apart from Clear,
 * which writes pixels directly, the painting methods end in PaintShape: it walks the shape's
 * bounding box clipped to the canvas, turns sample hits into coverage and hands each pixel to
 * Blend. Shapes stay in canvas coordinates, and only Blend and Clear add the x_, y_ offset into
 * the image. The image is held by reference and must outlive the canvas. Blending reads back what
 * is already there, so the order of calls shows in the result.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The colour is captured by value because the returned function outlives the parameter.
auto Solid(Color32 color) {
  return [color](float) { return color; };
}

// For shapes that cannot tell a whole pixel: every pixel is sampled.
int SampleEvery(int, int) {
  // A negative answer sends PaintShape to Samples.
  return -1;
}

// Of the 4 x 4 samples of pixel (x, y), those inside.
template <class Inside>
int Samples(int x, int y, const Inside& inside) {
  // The samples sit at 0.125, 0.375, 0.625 and 0.875 across the pixel in both directions, so the
  // result runs from 0 to 16.
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f)
                  ? 1
                  : 0;
    }
  }
  return hits;
}

// A pixel's samples lie within 0.53 of its centre: beyond 0.75 of the edge of a shape whose
// signed distance is `d` there, they are all inside or all outside.
int WholeByDistance(float d) {
  // The band from -0.75 to 0.75 is left to sampling; the margin over 0.53 costs a few extra
  // samples but no accuracy.
  return d < -0.75f ? 16 : (d > 0.75f ? 0 : -1);
}

}  // namespace

// The rectangle must lie within the image: drawing is clipped to width and height here, and
// Image::at does not check its indices.
Canvas::Canvas(Image& image, int x, int y, int width, int height)
    : image_(image), x_(x), y_(y), width_(width), height_(height) {}

// Source-over blending with straight (not premultiplied) alpha, where coverage scales the source
// alpha. Half-covered opaque white over a fully transparent pixel has sa = 0.5, da = 0 and oa =
// 0.5: the colour stays 255 and alpha becomes 128.
void Canvas::Blend(int x, int y, Color32 color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
  Color32& dst = image_.at(x_ + x, y_ + y);
  if (coverage >= 1.0f && color.a == 255) {
    dst = color;  // what the blend below gives for a wholly covered pixel of an opaque colour
    return;
  }
  const float sa = static_cast<float>(color.a) / 255.0f * coverage;
  const float da = static_cast<float>(dst.a) / 255.0f;
  const float oa = sa + da * (1.0f - sa);
  // Both source and destination are fully transparent here, and mix would divide by zero.
  if (oa <= 0.0f) return;
  auto mix = [&](uint8_t s, uint8_t d) {
    const float v = (static_cast<float>(s) * sa + static_cast<float>(d) * da * (1.0f - sa)) / oa;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  dst = {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b),
         static_cast<uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L))};
}

// Both `inside` and `whole` take canvas coordinates, but `inside` gets sample points and `whole`
// gets pixel indices. The bounds must enclose the shape, since nothing outside them is tested.
template <class Inside, class RowColor, class Whole>
void Canvas::PaintShape(float x0, float y0, float x1, float y1, const Inside& inside,
                        const RowColor& rowColor, const Whole& whole) {
  // Rounding outwards keeps partly covered border pixels: x from 2.3 to 4.1 visits pixels 2, 3 and
  // 4. Clipping here also spares the loops pixels that Blend would drop.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int ix1 = std::min(width_, static_cast<int>(std::ceil(x1)));
  const int iy1 = std::min(height_, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y < iy1; ++y) {
    // The colour is asked for once per row, at the row's centre, so it can vary with y but not
    // with x.
    const Color32 color = rowColor(static_cast<float>(y) + 0.5f);
    for (int x = ix0; x < ix1; ++x) {
      int hits = whole(x, y);
      if (hits < 0) hits = Samples(x, y, inside);
      Blend(x, y, color, static_cast<float>(hits) / 16.0f);
    }
  }
}

void Canvas::Paint(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                   Color32 color) {
  PaintShape(x0, y0, x1, y1, inside, Solid(color), SampleEvery);
}

void Canvas::Paint(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                   const std::function<Color32(float)>& rowColor) {
  PaintShape(x0, y0, x1, y1, inside, rowColor, SampleEvery);
}

// Replaces pixels instead of blending, so a transparent colour really does erase what was there.
void Canvas::Clear(Color32 color) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) image_.at(x_ + x, y_ + y) = color;
  }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Color32 color) {
  // The test is half-open, so two rectangles sharing an edge never both claim a sample on it. With
  // x1 = 1.5, pixel 1 has two of its four sample columns inside and gets half coverage.
  PaintShape(
      x0, y0, x1, y1, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, Solid(color),
      SampleEvery);
}

namespace {

// Signed distance to the outline: negative inside, zero on it, positive outside. It measures to a
// core rectangle shrunk by r, then subtracts r. For a 10 x 10 square at the origin with r = 2, the
// centre gives -5 and the corner (0, 0) gives 2.83 - 2 = 0.83, outside the rounding. r must not
// exceed half of either side, or the core turns inside out.
float RoundRectDistance(float x, float y, float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
  const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Even-odd rule.
bool InPolygon(const std::vector<Vector2>& points, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    // Counts edges crossed to one side of the point. The first test passes only when the ends lie
    // on different sides of y, which also rules out horizontal edges and so a division by zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Judges a pixel by the distance at its centre. It suits filled shapes only, as it reports
// everything deep inside as covered.
auto RoundRectWhole(float x0, float y0, float x1, float y1, float r) {
  return [=](int x, int y) {
    return WholeByDistance(
        RoundRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, x0, y0, x1, y1, r));
  };
}

// A pixel that no edge of the polygon crosses is wholly inside or outside it.
int PolygonWhole(const std::vector<Vector2>& points, int px, int py) {
  const auto x0 = static_cast<float>(px), y0 = static_cast<float>(py), x1 = x0 + 1.0f, y1 = y0 + 1.0f;
  const float cx = x0 + 0.5f, cy = y0 + 0.5f;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    // An edge whose bounding box misses the pixel cannot cross it. Edges that merely touch the
    // pixel go on to the next test.
    if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 ||
        std::min(a.y, b.y) > y1) {
      continue;
    }
    // The edge's line misses the pixel when its distance from the centre is more than the
    // pixel's half extent along the line's normal.
    const float nx = b.y - a.y, ny = a.x - b.x;
    // Both sides carry the edge's length as a factor, so no square root is needed. For the edge
    // (0, 0) to (10, 10) and pixel (5, 3), the left side is 20 and the right side 10: the edge
    // misses.
    if (std::abs(nx * (cx - a.x) + ny * (cy - a.y)) > 0.5f * (std::abs(nx) + std::abs(ny))) continue;
    return -1;
  }
  // With no edge through the pixel, its centre answers for all 16 samples.
  return InPolygon(points, cx, cy) ? 16 : 0;
}

}  // namespace

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Color32 color) {
  // Limits the radius to half the shorter side, as RoundRectDistance needs: a 20 x 10 rectangle
  // with radius 8 gets 5, which makes its short ends semicircles.
  radius = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
  PaintShape(
      x0, y0, x1, y1,
      [&](float x, float y) { return RoundRectDistance(x, y, x0, y0, x1, y1, radius) <= 0.0f; }, Solid(color),
      RoundRectWhole(x0, y0, x1, y1, radius));
}

void Canvas::StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float thickness,
                             Color32 color) {
  radius = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
  // The stroke lies wholly inside the outline, so the bounds need no widening. Every pixel is
  // sampled because RoundRectWhole would fill the hollow middle.
  PaintShape(
      x0, y0, x1, y1,
      [&](float x, float y) {
        const float d = RoundRectDistance(x, y, x0, y0, x1, y1, radius);
        return d <= 0.0f && d > -thickness;
      },
      Solid(color), SampleEvery);
}

void Canvas::FillCircle(float cx, float cy, float radius, Color32 color) {
  PaintShape(
      cx - radius, cy - radius, cx + radius, cy + radius,
      [&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; },
      Solid(color), SampleEvery);
}

void Canvas::StrokeCircle(float cx, float cy, float radius, float thickness, Color32 color) {
  // A thickness of the radius or more brings this to 0, and the ring becomes a full disc.
  const float inner = std::max(0.0f, radius - thickness);
  PaintShape(
      cx - radius, cy - radius, cx + radius, cy + radius,
      [&](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= radius * radius && d >= inner * inner;
      },
      Solid(color), SampleEvery);
}

void Canvas::FillPolygon(const std::vector<Vector2>& points, Color32 color) {
  // Fewer than three points enclose no area, and the line below needs at least one.
  if (points.size() < 3) return;
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const Vector2& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  PaintShape(
      x0, y0, x1, y1, [&](float x, float y) { return InPolygon(points, x, y); }, Solid(color),
      [&](int x, int y) { return PolygonWhole(points, x, y); });
}

void Canvas::StrokeLine(Vector2 a, Vector2 b, float thickness, Color32 color) {
  const Vector2 d = b - a;
  // Keeps the division for t finite when a and b coincide; the line then becomes a dot of radius
  // r.
  const float len2 = std::max(d.sqrMagnitude(), 1e-6f);
  const float r = thickness * 0.5f;
  PaintShape(
      std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
      [&](float x, float y) {
        const Vector2 p(x, y);
        // t is the nearest position along the segment, 0 at a and 1 at b. Clamping it gives the
        // line round ends, which is why the bounds grow by r on each side.
        const float t = std::clamp(Vector2::Dot(p - a, d) / len2, 0.0f, 1.0f);
        return (p - (a + d * t)).sqrMagnitude() <= r * r;
      },
      Solid(color), SampleEvery);
}

void Canvas::FillStar(float cx, float cy, float outer, float inner, int points, Color32 color, bool half) {
  std::vector<Vector2> poly;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -90 degrees, straight up as y points down, and alternates outer and inner radius.
    // Five points give ten vertices 36 degrees apart.
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points) -
                    std::numbers::pi_v<float> * 0.5f;
    const float r = i % 2 == 0 ? outer : inner;
    poly.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  if (!half) {
    FillPolygon(poly, color);
    return;
  }
  // The bounds round up to a whole pixel, so the x <= cx test is still needed to cut a pixel that
  // cx falls within. PolygonWhole does not know of that cut, hence the sampling.
  PaintShape(
      cx - outer, cy - outer, cx, cy + outer,
      [&](float x, float y) { return x <= cx && InPolygon(poly, x, y); }, Solid(color), SampleEvery);
}

void Canvas::FillRoundRectGradient(float x0, float y0, float x1, float y1, float radius, Color32 top,
                                   Color32 bottom) {
  radius = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
  PaintShape(
      x0, y0, x1, y1,
      [&](float x, float y) { return RoundRectDistance(x, y, x0, y0, x1, y1, radius) <= 0.0f; },
      [&](float y) {
        // Rows are sampled at their centres, so over a height of 10 t runs from 0.05 to 0.95, and
        // a channel going from 0 to 200 starts at 10 and ends at 190. The lower limit of 1 avoids
        // dividing by a zero height.
        const float t = std::clamp((y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
        auto mix = [t](uint8_t a, uint8_t b) {
          return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
        };
        return Color32{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                       mix(top.a, bottom.a)};
      },
      RoundRectWhole(x0, y0, x1, y1, radius));
}

}  // namespace engine
