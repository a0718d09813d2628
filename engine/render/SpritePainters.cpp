#include "engine/render/SpritePainters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine::SpritePainters {
namespace {

using V = Vector2;

float W(const Canvas& c) {
  return static_cast<float>(c.width());
}
float H(const Canvas& c) {
  return static_cast<float>(c.height());
}
Color32 Dark(Color32 c, float f = 0.6f) {
  auto ch = [f](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
Color32 Light(Color32 c, float f = 0.45f) {
  auto ch = [f](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) + (255.0f - v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kOutline{20, 24, 32, 255};

// Maps a point of a 100 x 100 design square into the canvas.
V At(const Canvas& c, float x, float y) {
  return {x * W(c) / 100.0f, y * H(c) / 100.0f};
}
std::vector<V> Design(const Canvas& c, std::initializer_list<V> points) {
  std::vector<V> out;
  for (const V& p : points) out.push_back(At(c, p.x, p.y));
  return out;
}

// Fills the rectangle between two points of the design square.
void DesignRect(Canvas& c, float x0, float y0, float x1, float y1, Color32 color) {
  const V from = At(c, x0, y0), to = At(c, x1, y1);
  c.FillRect(from.x, from.y, to.x, to.y, color);
}

void Badge(Canvas& c, Color32 fill) {
  const float r = std::min(W(c), H(c)) * 0.5f;
  c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r, kOutline);
  c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r - 2.0f, fill);
}

}  // namespace

void Digits(Canvas& c, int number, float cx, float cy, float h, Color32 color) {
  // Segments a..g of a seven-segment display.
  static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const std::string text = std::to_string(std::max(0, number));
  const float w = h * 0.5f, gap = h * 0.22f, t = std::max(1.5f, h * 0.15f);
  const float total = static_cast<float>(text.size()) * w + static_cast<float>(text.size() - 1) * gap;
  float x = cx - total * 0.5f;
  for (char ch : text) {
    const uint8_t s = kSegments[ch - '0'];
    const float y0 = cy - h * 0.5f, y1 = cy, y2 = cy + h * 0.5f;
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
    c.FillRoundRect(edgeWidth, edgeWidth, W(c) - edgeWidth, H(c) - edgeWidth,
                    std::max(0.0f, radius - edgeWidth), fill);
  };
}

SpriteAtlas::Painter Button(Color32 top, Color32 bottom, Color32 edge, float radius) {
  return [=](Canvas& c) {
    c.FillRoundRect(0, 0, W(c), H(c), radius, edge);
    c.FillRoundRectGradient(2, 2, W(c) - 2, H(c) - 2, std::max(0.0f, radius - 2), top, bottom);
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
    if (half) c.FillStar(W(c) * 0.5f, cy, r, r * 0.45f, 5, {90, 90, 90, 160});
    c.FillStar(W(c) * 0.5f, cy, r, r * 0.45f, 5, edge, half);
    c.FillStar(W(c) * 0.5f, cy, r - 3.0f, (r - 3.0f) * 0.45f, 5, fill, half);
  };
}

SpriteAtlas::Painter Arrow(Color32 fill, Color32 edge) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{50, 0}, {100, 55}, {70, 55}, {70, 100}, {30, 100}, {30, 55}, {0, 55}}), edge);
    c.FillPolygon(Design(c, {{50, 9}, {88, 50}, {63, 50}, {63, 93}, {37, 93}, {37, 50}, {12, 50}}), fill);
  };
}

SpriteAtlas::Painter TargetFrame(Color32 color, bool boss) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c), t = std::max(2.0f, w * 0.06f), l = w * 0.3f;
    for (int pass = 0; pass < (boss ? 2 : 1); ++pass) {
      const float o = pass * t * 2.2f;
      c.FillRect(o, o, o + l, o + t, color);
      c.FillRect(o, o, o + t, o + l, color);
      c.FillRect(w - o - l, o, w - o, o + t, color);
      c.FillRect(w - o - t, o, w - o, o + l, color);
      c.FillRect(o, h - o - t, o + l, h - o, color);
      c.FillRect(o, h - o - l, o + t, h - o, color);
      c.FillRect(w - o - l, h - o - t, w - o, h - o, color);
      c.FillRect(w - o - t, h - o - l, w - o, h - o, color);
    }
    if (boss) c.FillStar(w * 0.5f, h * 0.5f, w * 0.14f, w * 0.06f, 4, color);
  };
}

SpriteAtlas::Painter AimCross(Color32 color) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c), t = std::max(2.0f, w * 0.06f);
    c.StrokeCircle(w * 0.5f, h * 0.5f, w * 0.32f, t, color);
    c.FillRect(w * 0.5f - t * 0.5f, 0, w * 0.5f + t * 0.5f, h * 0.28f, color);
    c.FillRect(w * 0.5f - t * 0.5f, h * 0.72f, w * 0.5f + t * 0.5f, h, color);
    c.FillRect(0, h * 0.5f - t * 0.5f, w * 0.28f, h * 0.5f + t * 0.5f, color);
    c.FillRect(w * 0.72f, h * 0.5f - t * 0.5f, w, h * 0.5f + t * 0.5f, color);
    c.FillCircle(w * 0.5f, h * 0.5f, t, color);
  };
}

SpriteAtlas::Painter Gem(Color32 fill) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{25, 5}, {75, 5}, {100, 35}, {50, 100}, {0, 35}}), Dark(fill, 0.55f));
    c.FillPolygon(Design(c, {{28, 10}, {72, 10}, {93, 35}, {50, 92}, {7, 35}}), fill);
    c.FillPolygon(Design(c, {{28, 10}, {72, 10}, {93, 35}, {7, 35}}), Light(fill));
    c.FillPolygon(Design(c, {{35, 35}, {65, 35}, {50, 92}}), Light(fill, 0.2f));
  };
}

SpriteAtlas::Painter Coin(Color32 fill) {
  return [=](Canvas& c) {
    const float r = std::min(W(c), H(c)) * 0.5f;
    c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r, Dark(fill, 0.6f));
    c.FillCircle(W(c) * 0.5f, H(c) * 0.5f, r * 0.86f, fill);
    c.StrokeCircle(W(c) * 0.5f, H(c) * 0.5f, r * 0.62f, r * 0.1f, Dark(fill, 0.75f));
    c.FillStar(W(c) * 0.5f, H(c) * 0.53f, r * 0.4f, r * 0.18f, 5, Light(fill));
  };
}

SpriteAtlas::Painter Lock(Color32 color) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c);
    c.StrokeRoundRect(w * 0.25f, h * 0.05f, w * 0.75f, h * 0.65f, w * 0.25f, w * 0.1f, color);
    c.FillRoundRect(w * 0.12f, h * 0.42f, w * 0.88f, h, w * 0.1f, color);
    c.FillCircle(w * 0.5f, h * 0.66f, w * 0.08f, kOutline);
    c.FillRect(w * 0.47f, h * 0.66f, w * 0.53f, h * 0.85f, kOutline);
  };
}

SpriteAtlas::Painter Check(Color32 color) {
  return [=](Canvas& c) {
    const float t = W(c) * 0.16f;
    c.StrokeLine(At(c, 12, 52), At(c, 40, 82), t, color);
    c.StrokeLine(At(c, 40, 82), At(c, 88, 18), t, color);
  };
}

SpriteAtlas::Painter Cross(Color32 color) {
  return [=](Canvas& c) {
    const float t = W(c) * 0.16f;
    c.StrokeLine(At(c, 15, 15), At(c, 85, 85), t, color);
    c.StrokeLine(At(c, 85, 15), At(c, 15, 85), t, color);
  };
}

SpriteAtlas::Painter VideoButton(Color32 fill, Color32 sign) {
  return [=](Canvas& c) {
    c.FillRoundRect(0, 0, W(c), H(c), H(c) * 0.2f, Dark(fill));
    c.FillRoundRectGradient(2, 2, W(c) - 2, H(c) - 2, H(c) * 0.18f, Light(fill, 0.2f), fill);
    c.FillRoundRect(W(c) * 0.2f, H(c) * 0.2f, W(c) * 0.8f, H(c) * 0.8f, H(c) * 0.1f, Dark(fill, 0.4f));
    c.FillPolygon(Design(c, {{40, 30}, {66, 50}, {40, 70}}), sign);
  };
}

SpriteAtlas::Painter Chest(Color32 wood, Color32 metal) {
  return [=](Canvas& c) {
    c.FillRoundRect(W(c) * 0.05f, H(c) * 0.1f, W(c) * 0.95f, H(c) * 0.45f, W(c) * 0.12f, Light(wood, 0.15f));
    c.FillRect(W(c) * 0.05f, H(c) * 0.4f, W(c) * 0.95f, H(c) * 0.95f, wood);
    c.FillRect(W(c) * 0.05f, H(c) * 0.4f, W(c) * 0.95f, H(c) * 0.48f, metal);
    c.FillRect(W(c) * 0.2f, H(c) * 0.1f, W(c) * 0.3f, H(c) * 0.95f, metal);
    c.FillRect(W(c) * 0.7f, H(c) * 0.1f, W(c) * 0.8f, H(c) * 0.95f, metal);
    c.FillRoundRect(W(c) * 0.42f, H(c) * 0.36f, W(c) * 0.58f, H(c) * 0.6f, 2.0f, Light(metal));
  };
}

SpriteAtlas::Painter Altitude(Color32 color) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{0, 100}, {35, 45}, {50, 62}, {70, 35}, {100, 100}}), color);
    c.FillPolygon(Design(c, {{70, 0}, {90, 22}, {78, 22}, {78, 32}, {62, 32}, {62, 22}, {50, 22}}), color);
  };
}

SpriteAtlas::Painter Lightning(Color32 color, int marks) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{55, 0}, {15, 55}, {45, 55}, {35, 100}, {80, 40}, {50, 40}, {65, 0}}), color);
    for (int i = 0; i < marks; ++i) {
      c.FillCircle(W(c) * (0.82f), H(c) * (0.62f + 0.15f * static_cast<float>(i)), W(c) * 0.07f, kWhite);
    }
  };
}

SpriteAtlas::Painter ShipFlag(Color32 badge, Color32 sign) {
  return [=](Canvas& c) {
    Badge(c, badge);
    c.FillPolygon(Design(c, {{14, 58}, {86, 58}, {76, 72}, {24, 72}}), sign);
    DesignRect(c, 38, 46, 62, 58, sign);
    DesignRect(c, 48, 30, 52, 46, sign);
  };
}

SpriteAtlas::Painter BuildingFlag(Color32 badge, Color32 sign) {
  return [=](Canvas& c) {
    Badge(c, badge);
    DesignRect(c, 22, 45, 46, 75, sign);
    DesignRect(c, 50, 28, 74, 75, sign);
    DesignRect(c, 56, 36, 68, 44, badge);
  };
}

SpriteAtlas::Painter PlaneFlag(Color32 badge, Color32 sign) {
  return [=](Canvas& c) {
    Badge(c, badge);
    c.FillPolygon(Design(c, {{50, 14},
                             {56, 40},
                             {84, 58},
                             {84, 64},
                             {56, 56},
                             {55, 74},
                             {64, 82},
                             {64, 86},
                             {50, 82},
                             {36, 86},
                             {36, 82},
                             {45, 74},
                             {44, 56},
                             {16, 64},
                             {16, 58},
                             {44, 40}}),
                  sign);
  };
}

SpriteAtlas::Painter Piece(Color32 fill, int number) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c);
    c.FillRoundRect(w * 0.12f, h * 0.22f, w * 0.88f, h * 0.95f, w * 0.08f, Dark(fill));
    c.FillCircle(w * 0.5f, h * 0.2f, w * 0.15f, Dark(fill));
    c.FillRoundRect(w * 0.16f, h * 0.26f, w * 0.84f, h * 0.91f, w * 0.06f, fill);
    c.FillCircle(w * 0.5f, h * 0.2f, w * 0.11f, fill);
    Digits(c, number, w * 0.5f, h * 0.6f, h * 0.36f, kWhite);
  };
}

SpriteAtlas::Painter RankBadge(int level) {
  return [=](Canvas& c) {
    const float w = W(c), h = H(c);
    const Color32 gold{232, 190, 70, 255}, navy{40, 56, 104, 255}, silver{210, 214, 222, 255};
    c.FillPolygon(Design(c, {{50, 0}, {100, 22}, {92, 78}, {50, 100}, {8, 78}, {0, 22}}), kOutline);
    c.FillPolygon(Design(c, {{50, 5}, {95, 25}, {88, 75}, {50, 95}, {12, 75}, {5, 25}}), navy);
    if (level <= 8) {
      // Enlisted: one chevron a level up to four, then rockers beneath.
      const int chevrons = std::min(4, std::max(1, level));
      for (int i = 0; i < chevrons; ++i) {
        const float y = 22.0f + 13.0f * static_cast<float>(i);
        c.StrokeLine(At(c, 22, y + 10), At(c, 50, y), h * 0.07f, gold);
        c.StrokeLine(At(c, 50, y), At(c, 78, y + 10), h * 0.07f, gold);
      }
      for (int i = 0; i < level - 4; ++i) {
        const float y = 76.0f - 4.0f * static_cast<float>(i);
        DesignRect(c, 30, y, 70, y + 2.5f, gold);
      }
    } else if (level <= 14) {
      // Officers: bars, then leaves.
      const int bars = level - 8;
      const Color32 color = bars % 2 == 0 ? gold : silver;
      for (int i = 0; i < std::min(3, bars); ++i) {
        const float x = 30.0f + 15.0f * static_cast<float>(i) + (3 - std::min(3, bars)) * 7.5f;
        DesignRect(c, x, 28, x + 9, 72, color);
      }
      if (bars > 3) c.FillStar(w * 0.5f, h * 0.5f, w * 0.2f, w * 0.09f, 4 + bars, silver);
    } else {
      // Generals: stars.
      const int stars = std::min(5, level - 14);
      for (int i = 0; i < stars; ++i) {
        const float a = std::numbers::pi_v<float> * 2.0f * static_cast<float>(i) / static_cast<float>(stars);
        const float r = stars == 1 ? 0.0f : w * 0.2f;
        c.FillStar(w * 0.5f + std::sin(a) * r, h * 0.5f - std::cos(a) * r, w * (stars == 1 ? 0.28f : 0.13f),
                   w * (stars == 1 ? 0.12f : 0.055f), 5, silver);
      }
    }
  };
}

SpriteAtlas::Painter Shield(Color32 fill, int number) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{50, 2}, {92, 16}, {88, 60}, {50, 98}, {12, 60}, {8, 16}}), Dark(fill));
    c.FillPolygon(Design(c, {{50, 9}, {85, 21}, {81, 58}, {50, 90}, {19, 58}, {15, 21}}), fill);
    Digits(c, number, W(c) * 0.5f, H(c) * 0.46f, H(c) * 0.34f, kWhite);
  };
}

SpriteAtlas::Painter GunIcon(Color32 fill, int number) {
  return [=](Canvas& c) {
    c.FillRoundRect(At(c, 10, 34).x, At(c, 10, 34).y, At(c, 62, 60).x, At(c, 62, 60).y, 4.0f, fill);
    DesignRect(c, 60, 40, 96, 46, Dark(fill));
    DesignRect(c, 60, 49, 96, 55, Dark(fill));
    DesignRect(c, 18, 60, 34, 80, Dark(fill, 0.8f));
    Digits(c, number, W(c) * 0.78f, H(c) * 0.78f, H(c) * 0.28f, kWhite);
  };
}

SpriteAtlas::Painter MissileIcon(Color32 fill, int number, int count) {
  return [=](Canvas& c) {
    const int n = std::clamp(count, 1, 3);
    for (int i = 0; i < n; ++i) {
      const float y = 50.0f + (static_cast<float>(i) - (n - 1) * 0.5f) * 22.0f;
      c.FillPolygon(Design(c, {{8, y - 5}, {74, y - 5}, {94, y}, {74, y + 5}, {8, y + 5}}), fill);
      c.FillPolygon(Design(c, {{4, y - 12}, {22, y - 4}, {22, y + 4}, {4, y + 12}}), {200, 60, 50, 255});
    }
    if (number > 0) Digits(c, number, W(c) * 0.84f, H(c) * 0.8f, H(c) * 0.26f, kWhite);
  };
}

}  // namespace engine::SpritePainters
