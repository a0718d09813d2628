/*
 * Draws the HUD's sprites in code and adds them to the atlas under the names the HUD looks up.
 * Paint gives each painter a size, and the painter scales its shape to the canvas it gets. Two
 * kinds of coordinates are mixed: Design, DesignRect and the local Line work on a grid of 100 by
 * 100 with y running down, while direct canvas calls take pixels. Later calls paint over earlier
 * ones, so the dark edge shapes must come before the white ones.
 */
#include "battle/HUDSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpritePainters.h"

namespace {

using engine::Canvas;
using engine::Color32;
using engine::Vector2;
namespace P = engine::SpritePainters;
using P::Design;
using P::H;
using P::W;

constexpr Color32 kWhite{255, 255, 255, 255}, kEdge{16, 22, 34, 255}, kRed{232, 48, 40, 255};
constexpr Color32 kGreen{90, 230, 120, 255};

// The ends are grid units, x scaled by the width and y by the height, but the thickness t is in
// pixels: on a 64-pixel canvas x = 50 lands at 32 while t = 5 stays 5.
void Line(Canvas& c, float x0, float y0, float x1, float y1, float t, Color32 color) {
  const float sx = c.width() / 100.0f, sy = c.height() / 100.0f;
  c.StrokeLine({x0 * sx, y0 * sy}, {x1 * sx, y1 * sy}, t, color);
}

// Four corner brackets; `boss` doubles them and adds a centre mark.
engine::SpriteAtlas::Painter TargetFrame(Color32 color, bool boss) {
  // Captures by value: the painter is returned and runs after color and boss have gone out of
  // scope.
  return [=](Canvas& c) {
    // At 64 pixels t is 3.84 and an arm is 19.2 long. The floor of 2 takes over below about 33
    // pixels, where 6% would be too thin to see.
    const float w = W(c), h = H(c), t = std::max(2.0f, w * 0.06f), l = w * 0.3f;
    for (int pass = 0; pass < (boss ? 2 : 1); ++pass) {
      // The second pass moves inward by 2.2 thicknesses, 8.4 pixels at 64, which leaves a gap of
      // 1.2 thicknesses between the two brackets.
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

// A mountain with an arrow above it.
engine::SpriteAtlas::Painter Altitude(Color32 color) {
  return [=](Canvas& c) {
    c.FillPolygon(Design(c, {{0, 100}, {35, 45}, {50, 62}, {70, 35}, {100, 100}}), color);
    // The tip stands at x = 70, right over the higher peak, and the shaft ends at 32, just above
    // the peak's 35.
    c.FillPolygon(Design(c, {{70, 0}, {90, 22}, {78, 22}, {78, 32}, {62, 32}, {62, 22}, {50, 22}}), color);
  };
}

// A round button face: dark glass with a light rim.
void ButtonFace(Canvas& c) {
  // Half the width serves as centre and radius on both axes, so this needs a square canvas, as do
  // the other painters that start with r.
  const float r = c.width() * 0.5f;
  c.FillCircle(r, r, r - 1.0f, {12, 20, 32, 150});
  // A stroke is centred on its radius: 4 wide at r - 3 reaches out to r - 1, flush with the glass.
  c.StrokeCircle(r, r, r - 3.0f, 4.0f, {230, 240, 255, 230});
  c.StrokeCircle(r, r, r - 9.0f, 1.5f, {230, 240, 255, 90});
}

void GunIcon(Canvas& c) {
  // Three rounds side by side. The bases are 16 wide at a spacing of 20, so 4 units stay free
  // between them, and 3 between body and base.
  for (float x : {30.0f, 50.0f, 70.0f}) {
    c.FillPolygon(
        Design(c, {{x - 7, 40}, {x - 4, 24}, {x, 16}, {x + 4, 24}, {x + 7, 40}, {x + 7, 78}, {x - 7, 78}}),
        kWhite);
    P::DesignRect(c, x - 8, 81, x + 8, 88, kWhite);
  }
}

void Missile(Canvas& c, float x, float top, float bottom, float half) {
  // The nose takes the top 18% of the length. For MissileIcon, 10 to 90 with half 8, it ends at
  // 24.4; the tail flares over the last 12 units to 2.2 halves, 17.6 to either side.
  const float mid = top + (bottom - top) * 0.18f;
  c.FillPolygon(Design(c, {{x, top},
                           {x + half, mid},
                           {x + half, bottom - 12},
                           {x + half * 2.2f, bottom},
                           {x - half * 2.2f, bottom},
                           {x - half, bottom - 12},
                           {x - half, mid}}),
                kWhite);
}

void MissileIcon(Canvas& c) {
  Missile(c, 50, 10, 90, 8);
}

void SalvoIcon(Canvas& c) {
  Missile(c, 26, 28, 88, 5);
  Missile(c, 74, 28, 88, 5);
  // The middle one starts at 10 against 28 and is a little wider, so it leads the other two, while
  // the tails end nearly level.
  Missile(c, 50, 10, 86, 6);
}

void FlareIcon(Canvas& c) {
  for (int i = 0; i < 8; ++i) {
    // 0.785398 is an eighth of a turn, so the eight rays close the circle. They start at 14, 2
    // units outside the disc of 12.
    const float a = static_cast<float>(i) * 0.785398f;
    Line(c, 50 + 14 * std::cos(a), 50 + 14 * std::sin(a), 50 + 42 * std::cos(a), 50 + 42 * std::sin(a), 5.0f,
         kWhite);
  }
  c.FillCircle(c.width() * 0.5f, c.height() * 0.5f, c.width() * 0.12f, kWhite);
}

void PauseIcon(Canvas& c) {
  // The bars are mirrored about 50: 28 to 42 and 58 to 72.
  const float w = c.width() / 100.0f, h = c.height() / 100.0f;
  c.FillRoundRect(28 * w, 22 * h, 42 * w, 78 * h, 3 * w, kWhite);
  c.FillRoundRect(58 * w, 22 * h, 72 * w, 78 * h, 3 * w, kWhite);
}

void GearIcon(Canvas& c) {
  const float cx = W(c) * 0.5f, cy = H(c) * 0.5f, r = W(c) * 0.29f;
  for (int i = 0; i < 8; ++i) {
    // The added 0.3927 is half a step, which puts the teeth between the axes instead of on them.
    const float a = static_cast<float>(i) * 0.785398f + 0.3927f;
    const float half = 0.3f;
    // A tooth narrows from 0.3 to 0.18 radians to either side. Its tip at 1.5 r is 0.435 of the
    // width from the centre, so it stays inside the canvas.
    c.FillPolygon({{cx + r * 0.9f * std::cos(a - half), cy + r * 0.9f * std::sin(a - half)},
                   {cx + r * 1.5f * std::cos(a - half * 0.6f), cy + r * 1.5f * std::sin(a - half * 0.6f)},
                   {cx + r * 1.5f * std::cos(a + half * 0.6f), cy + r * 1.5f * std::sin(a + half * 0.6f)},
                   {cx + r * 0.9f * std::cos(a + half), cy + r * 0.9f * std::sin(a + half)}},
                  kWhite);
  }
  // Covers 0.5 r to 1.0 r: the tooth roots at 0.9 r sink into the ring, and the middle stays open.
  c.StrokeCircle(cx, cy, r * 0.75f, r * 0.5f, kWhite);
}

void Chevron(Canvas& c, bool up) {
  for (float y : {30.0f, 58.0f}) {
    // y grows downward, so pointing up means the smaller y at the tip: for y = 30 the tip is at 30
    // and the base at 52, and the other way round for down.
    const float tip = up ? y : y + 22, base = up ? y + 22 : y;
    Line(c, 18, base, 50, tip, 9.0f, kWhite);
    Line(c, 50, tip, 82, base, 9.0f, kWhite);
  }
}

// Four corner brackets turned to a diamond: the missile lock.
void LockFrame(Canvas& c) {
  // Each corner sends two arms 20 units along the diamond's sides. Neighbours stop at (30, 23) and
  // (23, 30), which leaves the sides broken.
  const float t = 6.0f;
  Line(c, 50, 3, 30, 23, t, kWhite);
  Line(c, 50, 3, 70, 23, t, kWhite);
  Line(c, 50, 97, 30, 77, t, kWhite);
  Line(c, 50, 97, 70, 77, t, kWhite);
  Line(c, 3, 50, 23, 30, t, kWhite);
  Line(c, 3, 50, 23, 70, t, kWhite);
  Line(c, 97, 50, 77, 30, t, kWhite);
  Line(c, 97, 50, 77, 70, t, kWhite);
}

// The gun's lead point: a small ring with a dot, edged dark for bright skies.
void LeadPoint(Canvas& c) {
  const float r = c.width() * 0.5f;
  // The same radius at two widths: the dark ring shows 0.09 r on both sides of the white one,
  // about 1.4 pixels at a size of 32.
  c.StrokeCircle(r, r, r * 0.72f, r * 0.34f, kEdge);
  c.StrokeCircle(r, r, r * 0.72f, r * 0.16f, kWhite);
  c.FillCircle(r, r, r * 0.14f, kWhite);
}

void AimCross(Canvas& c) {
  const float w = c.width(), h = c.height(), t = w * 0.045f, cx = w * 0.5f, cy = h * 0.5f;
  c.StrokeCircle(cx, cy, w * 0.3f, t, kWhite);
  // The arms run from the border to 0.3 of the size, past the ring, which lies 0.2 from the
  // border. The middle stays clear except for the dot.
  for (const auto& [x0, y0, x1, y1] : {std::array<float, 4>{cx, 0, cx, h * 0.3f},
                                       {cx, h * 0.7f, cx, h},
                                       {0, cy, w * 0.3f, cy},
                                       {w * 0.7f, cy, w, cy}}) {
    c.StrokeLine({x0, y0}, {x1, y1}, t, kWhite);
  }
  c.FillCircle(cx, cy, t * 0.9f, kWhite);
}

void RadarDisc(Canvas& c) {
  const float r = c.width() * 0.5f;
  c.FillCircle(r, r, r - 1.0f, {8, 30, 22, 170});
  // Range rings at about a third and two thirds of the disc: at 128 pixels their radii are near 20
  // and 40.
  for (float f : {0.33f, 0.66f}) c.StrokeCircle(r, r, (r - 3.0f) * f, 1.5f, {110, 230, 150, 110});
  c.StrokeLine({r, 6}, {r, 2 * r - 6}, 1.5f, {110, 230, 150, 90});
  c.StrokeLine({6, r}, {2 * r - 6, r}, 1.5f, {110, 230, 150, 90});
  // Flush with the disc at r - 1. The cross lines end 6 pixels from the border, just short of this
  // rim.
  c.StrokeCircle(r, r, r - 2.5f, 3.0f, {140, 240, 170, 230});
}

void RadarPlane(Canvas& c) {
  // The dark shape fills the canvas and the smaller white one on it leaves the edge; the ship and
  // the diamond are built the same way.
  c.FillPolygon(Design(c, {{50, 0}, {100, 100}, {50, 72}, {0, 100}}), kEdge);
  c.FillPolygon(Design(c, {{50, 14}, {86, 90}, {50, 66}, {14, 90}}), kWhite);
}

void RadarShip(Canvas& c) {
  c.FillPolygon(Design(c, {{50, 0}, {82, 28}, {78, 100}, {22, 100}, {18, 28}}), kEdge);
  c.FillPolygon(Design(c, {{50, 10}, {72, 32}, {69, 90}, {31, 90}, {28, 32}}), kWhite);
}

void RadarBuilding(Canvas& c) {
  c.FillRect(0, 0, c.width(), c.height(), kEdge);
  // An inset of 18% leaves a dark frame of nearly 3 pixels at 16.
  c.FillRect(c.width() * 0.18f, c.height() * 0.18f, c.width() * 0.82f, c.height() * 0.82f, kWhite);
}

void Diamond(Canvas& c) {
  c.FillPolygon(Design(c, {{50, 0}, {100, 50}, {50, 100}, {0, 50}}), kEdge);
  c.FillPolygon(Design(c, {{50, 14}, {86, 50}, {50, 86}, {14, 50}}), kWhite);
}

// The task destination on screen: a ring round a diamond.
void Destination(Canvas& c) {
  const float r = c.width() * 0.5f;
  c.StrokeCircle(r, r, r * 0.8f, r * 0.22f, kEdge);
  c.StrokeCircle(r, r, r * 0.8f, r * 0.1f, kWhite);
  c.FillPolygon(Design(c, {{50, 32}, {68, 50}, {50, 68}, {32, 50}}), kWhite);
}

// Cracked glass where a bullet hit the canopy.
void Hole(Canvas& c) {
  const float r = c.width() * 0.5f;
  const Color32 crack{235, 240, 245, 200};
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians make 6.3, about one full turn, so the cracks spread evenly.
    const float a = static_cast<float>(i) * 0.9f + 0.3f;
    // (i * 5) % 3 runs 0, 2, 1 and repeats, giving lengths of 0.55, 0.9 and 0.725 of r: uneven to
    // the eye, yet the same on each run.
    const float l = 0.55f + 0.35f * static_cast<float>((i * 5) % 3) / 2.0f;
    c.StrokeLine({r + r * 0.15f * std::cos(a), r + r * 0.15f * std::sin(a)},
                 {r + r * l * std::cos(a), r + r * l * std::sin(a)}, 2.0f, crack);
  }
  c.StrokeCircle(r, r, r * 0.32f, 2.0f, crack);
  // Drawn after the cracks, whose inner ends at 0.15 r it covers with its 0.16 r.
  c.FillCircle(r, r, r * 0.16f, {20, 20, 24, 230});
  c.StrokeCircle(r, r, r * 0.18f, 2.0f, {240, 240, 240, 220});
}

}  // namespace

void HUDSprites::Paint(engine::SpriteAtlas& atlas) {
  // Tallest first, so the atlas's shelves waste little room.
  atlas.Add("hud_radar", 128, 128, RadarDisc);
  atlas.Add("hud_button", 96, 96, ButtonFace);
  atlas.Add("hud_aim", 80, 80, AimCross);
  atlas.Add("hud_lockframe", 80, 80, LockFrame);
  atlas.Add("DT_A_suoDing_01", 64, 64, TargetFrame(kRed, false));
  atlas.Add("DT_A_suoDing_Boss", 64, 64, TargetFrame(kRed, true));
  atlas.Add("hud_button_fill", 64, 64, P::Circle(kWhite));
  atlas.Add("hud_icon_gun", 64, 64, GunIcon);
  atlas.Add("hud_icon_missile", 64, 64, MissileIcon);
  atlas.Add("hud_icon_salvo", 64, 64, SalvoIcon);
  atlas.Add("hud_icon_flare", 64, 64, FlareIcon);
  atlas.Add("hud_hole", 64, 64, Hole);
  atlas.Add("DT_A_jiantou_01", 48, 48, P::Arrow(kWhite, kEdge));
  atlas.Add("DT_A_jiantou_02", 48, 48, P::Arrow({255, 214, 140, 255}, kEdge));
  atlas.Add("CZ_A_BiaoShi_1", 48, 48, Altitude(kWhite));
  atlas.Add("CZ_A_BiaoShi_2", 48, 48, Altitude(kRed));
  atlas.Add("hud_dest", 48, 48, Destination);
  atlas.Add("hud_dest_arrow", 48, 48, P::Arrow(kGreen, kEdge));
  atlas.Add("hud_icon_pause", 48, 48, PauseIcon);
  atlas.Add("hud_icon_settings", 48, 48, GearIcon);
  // Wrapped because a painter takes just the canvas; the lambda fixes the direction.
  atlas.Add("hud_icon_up", 48, 48, [](Canvas& c) { Chevron(c, true); });
  atlas.Add("hud_icon_down", 48, 48, [](Canvas& c) { Chevron(c, false); });
  atlas.Add("hud_lead", 32, 32, LeadPoint);
  atlas.Add("hud_box", 48, 32, P::Panel({8, 14, 24, 165}, {150, 190, 230, 150}, 8, 1.5f), {10, 10, 10, 10});
  atlas.Add("hud_warning", 48, 32, P::Panel({150, 20, 16, 200}, {255, 120, 100, 255}, 8, 2.5f),
            {10, 10, 10, 10});
  // A solid triangle with its tip at the left edge.
  atlas.Add("hud_index", 24, 24, [](Canvas& c) {
    c.FillPolygon(Design(c, {{0, 50}, {100, 0}, {100, 100}}), kWhite);
  });
  atlas.Add("hud_radar_plane", 24, 24, RadarPlane);
  atlas.Add("hud_radar_ship", 20, 24, RadarShip);
  atlas.Add("hud_radar_task", 24, 24, Diamond);
  atlas.Add("hud_radar_building", 16, 16, RadarBuilding);
  // Fills the whole canvas without an edge, so it has no border to distort when stretched.
  atlas.Add("hud_bar", 16, 8, [](Canvas& c) { c.FillRect(0, 0, c.width(), c.height(), kWhite); });
}
