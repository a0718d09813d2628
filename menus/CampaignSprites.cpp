/*
 * Registers eight island pictures in a sprite atlas, handing it a painter function for each. A
 * picture is built in layers: three outlines of one coast at shrinking sizes, then a peak and an
 * airstrip on top. The shape number alone sets position, size and waves, so painting an island
 * again gives the same picture.
 */
#include "menus/CampaignSprites.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/SpritePainters.h"

namespace {

using engine::Canvas;
using engine::Color32;
using engine::Vector2;
namespace P = engine::SpritePainters;

// A closed outline around (cx, cy): radius r varied by a few waves of the island's own shape.
std::vector<Vector2> Coast(float cx, float cy, float rx, float ry, int shape, float grow) {
  std::vector<Vector2> points;
  constexpr int kSteps = 48;
  for (int k = 0; k < kSteps; ++k) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kSteps;
    // Both wave counts are whole numbers, so the outline meets itself after a full turn. The
    // factor stays between 0.78 and 1.22.
    const float wave =
        1.0f + 0.14f * std::sin(a * static_cast<float>(2 + shape % 3) + static_cast<float>(shape)) +
        0.08f * std::cos(a * static_cast<float>(3 + shape % 4) - static_cast<float>(shape) * 0.7f);
    points.push_back({cx + std::cos(a) * (rx * wave + grow), cy + std::sin(a) * (ry * wave + grow)});
  }
  return points;
}

// Island `shape` on a patch of sea: shallows, beach, forest and a peak.
engine::SpriteAtlas::Painter Island(int shape) {
  // shape is captured by value because the painter outlives this call.
  return [shape](Canvas& c) {
    const float w = P::W(c), h = P::H(c);
    c.FillRoundRectGradient(0, 0, w, h, h * 0.12f, Color32{40, 110, 170, 255}, Color32{20, 70, 130, 255});
    const float cx = w * (0.48f + 0.04f * static_cast<float>(shape % 3 - 1));
    const float cy = h * 0.52f;
    const float rx = w * (0.30f + 0.02f * static_cast<float>(shape % 4));
    const float ry = h * (0.26f + 0.02f * static_cast<float>(shape % 3));
    c.FillPolygon(Coast(cx, cy, rx, ry, shape, w * 0.06f), Color32{90, 170, 200, 255});
    c.FillPolygon(Coast(cx, cy, rx, ry, shape, w * 0.015f), Color32{225, 205, 140, 255});
    c.FillPolygon(Coast(cx, cy, rx, ry, shape, -w * 0.03f), Color32{70, 150, 70, 255});
    const float px = cx + w * 0.05f * static_cast<float>(shape % 2 == 0 ? 1 : -1);
    c.FillPolygon({{px - w * 0.12f, cy + h * 0.1f}, {px, cy - h * 0.2f}, {px + w * 0.12f, cy + h * 0.1f}},
                  Color32{110, 100, 80, 255});
    // The white cap covers 0.1 of the peak's 0.3 h height. A third of the way down the half width
    // is 0.04 w, so its corners lie on the slopes.
    c.FillPolygon({{px - w * 0.04f, cy - h * 0.1f}, {px, cy - h * 0.2f}, {px + w * 0.04f, cy - h * 0.1f}},
                  P::kWhite);
    // The airfield strip.
    c.FillRect(cx - w * 0.16f, cy + h * 0.14f, cx + w * 0.1f, cy + h * 0.19f, Color32{60, 60, 66, 255});
  };
}

}  // namespace

void CampaignSprites::Paint(engine::SpriteAtlas& atlas) {
  for (int i = 0; i < 8; ++i) atlas.Add("island_" + std::to_string(i + 1), 120, 96, Island(i));
}
