#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

// Shapes the atlas's sprites are painted from: each returns a painter that fills its
// canvas. Sizes follow the canvas. The game paints its own icons from these and the helpers below.
namespace SpritePainters {

inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kOutline{20, 24, 32, 255};

// The canvas's size.
float W(const Canvas& c);
float H(const Canvas& c);
// A colour darkened toward black or lightened toward white by f.
Color32 Dark(Color32 c, float f = 0.6f);
Color32 Light(Color32 c, float f = 0.45f);
// Maps a point of a 100 x 100 design square into the canvas.
Vector2 At(const Canvas& c, float x, float y);
std::vector<Vector2> Design(const Canvas& c, std::initializer_list<Vector2> points);
// Fills the rectangle between two points of the design square.
void DesignRect(Canvas& c, float x0, float y0, float x1, float y1, Color32 color);
// A round badge with an outline, filling the canvas.
void Badge(Canvas& c, Color32 fill);

// A rounded panel with an edge line (drawn sliced; give the radius plus the edge as border).
SpriteAtlas::Painter Panel(Color32 fill, Color32 edge, float radius, float edgeWidth = 2.0f);
// A raised button: a vertical gradient in a rounded rectangle with an edge.
SpriteAtlas::Painter Button(Color32 top, Color32 bottom, Color32 edge, float radius);
SpriteAtlas::Painter Circle(Color32 fill);
SpriteAtlas::Painter Ring(Color32 color, float thickness);
SpriteAtlas::Painter Star(Color32 fill, Color32 edge, bool half = false);
// An arrow pointing up.
SpriteAtlas::Painter Arrow(Color32 fill, Color32 edge);
SpriteAtlas::Painter Lock(Color32 color);
SpriteAtlas::Painter Check(Color32 color);
SpriteAtlas::Painter Cross(Color32 color);
// Seven-segment digits centred at (cx, cy), `h` high.
void Digits(Canvas& c, int number, float cx, float cy, float h, Color32 color);

}  // namespace SpritePainters
}  // namespace engine
