/*
 * Compares the canvas's shape fills with a plain reference. Each shape is drawn once by its own
 * method and once by Canvas::Paint with an inside test written here, onto two equal images, and
 * the results must match pixel for pixel. The inside tests must therefore describe the same
 * outlines as the fill calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

// The sizes are taken from the first image, so the second must be at least as large.
int Mismatches(const Image& a, const Image& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += a.at(x, y) == b.at(x, y) ? 0 : 1;
  }
  return n;
}

// The shapes skip the samples of pixels they know to be wholly inside or outside; the
// picture is the one that sampling every pixel gives, over a backdrop and on clear pixels.
TEST(CanvasTest, ShapesPaintWhatSamplingEveryPixelPaints) {
  const std::vector<Vector2> arrow = {{10, 40}, {32, 6}, {54, 40}, {40, 40}, {40, 58}, {24, 58}, {24, 40}};
  // Even-odd rule: a point is inside when an odd number of edges cross the row to its right. At
  // (32, 20) the slanted edges cross at about 22.9 and 41.1, so one lies to the right. Comparing
  // the ends with > on both sides counts a shared corner once and skips level edges, which would
  // divide by zero.
  const auto inArrow = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = arrow.size() - 1; i < arrow.size(); j = i++) {
      const Vector2 a = arrow[i], b = arrow[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  // Signed distance to the rounded outline, zero or less inside. The rectangle's centre is (32,
  // 30.5) and its half sizes are 28.8 and 22; less the radius of 8 they give 20.8 and 14.
  const auto inRoundRect = [](float x, float y) {
    const float qx = std::abs(x - 32.0f) - 20.8f, qy = std::abs(y - 30.5f) - 14.0f;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - 8.0f <= 0.0f;
  };
  struct Case {
    const char* name;
    std::function<void(Canvas&, Color32)> shape;
    std::function<bool(float, float)> inside;
  };
  const Case cases[] = {
      {"polygon", [&](Canvas& c, Color32 k) { c.FillPolygon(arrow, k); }, inArrow},
      {"rounded rectangle", [](Canvas& c, Color32 k) { c.FillRoundRect(3.2f, 8.5f, 60.8f, 52.5f, 8.0f, k); },
       inRoundRect},
  };
  for (const Case& c : cases) {
    // An opaque and a translucent colour, so that blending is compared too.
    for (const Color32 colour : {Color32{200, 40, 30, 255}, Color32{30, 90, 200, 140}}) {
      for (const Color32 backdrop : {Color32{0, 0, 0, 0}, Color32{250, 240, 10, 255}}) {
        SCOPED_TRACE(c.name);
        Image fast(64, 64, backdrop), sampled(64, 64, backdrop);
        Canvas a(fast, 0, 0, 64, 64), b(sampled, 0, 0, 64, 64);
        c.shape(a, colour);
        b.Paint(0, 0, 64, 64, c.inside, colour);
        EXPECT_EQ(Mismatches(fast, sampled), 0);
        // Guards against both pictures agreeing because nothing was painted.
        EXPECT_NE(Mismatches(fast, Image(64, 64, backdrop)), 0);
      }
    }
  }
}

}  // namespace
}  // namespace engine
