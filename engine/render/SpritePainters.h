#pragma once

#include "engine/render/SpriteAtlas.h"

namespace engine {

// Shapes the atlas's sprites are painted from: each returns a painter that fills its
// canvas. Sizes follow the canvas.
namespace SpritePainters {

// A rounded panel with an edge line (drawn sliced; give the radius plus the edge as border).
SpriteAtlas::Painter Panel(Rgba8 fill, Rgba8 edge, float radius, float edgeWidth = 2.0f);
// A raised button: a vertical gradient in a rounded rectangle with an edge.
SpriteAtlas::Painter Button(Rgba8 top, Rgba8 bottom, Rgba8 edge, float radius);
SpriteAtlas::Painter Circle(Rgba8 fill);
SpriteAtlas::Painter Ring(Rgba8 color, float thickness);
SpriteAtlas::Painter Star(Rgba8 fill, Rgba8 edge, bool half = false);
// An arrow pointing up.
SpriteAtlas::Painter Arrow(Rgba8 fill, Rgba8 edge);
// Four corner brackets; `boss` doubles them and adds a centre mark.
SpriteAtlas::Painter TargetFrame(Rgba8 color, bool boss);
SpriteAtlas::Painter AimCross(Rgba8 color);
SpriteAtlas::Painter Gem(Rgba8 fill);
SpriteAtlas::Painter Coin(Rgba8 fill);
SpriteAtlas::Painter Lock(Rgba8 color);
SpriteAtlas::Painter Check(Rgba8 color);
SpriteAtlas::Painter Cross(Rgba8 color);
// A play sign on a rounded screen.
SpriteAtlas::Painter VideoButton(Rgba8 fill, Rgba8 sign);
SpriteAtlas::Painter Chest(Rgba8 wood, Rgba8 metal);
// A mountain with an arrow above it.
SpriteAtlas::Painter Altitude(Rgba8 color);
SpriteAtlas::Painter Lightning(Rgba8 color, int marks);
// Silhouettes seen from the side (ship, building) or above (plane) on a round badge.
SpriteAtlas::Painter ShipFlag(Rgba8 badge, Rgba8 sign);
SpriteAtlas::Painter BuildingFlag(Rgba8 badge, Rgba8 sign);
SpriteAtlas::Painter PlaneFlag(Rgba8 badge, Rgba8 sign);
// A jigsaw piece with a number.
SpriteAtlas::Painter Piece(Rgba8 fill, int number);
// Rank insignia: up to five chevrons, then bars and stars for higher ranks.
SpriteAtlas::Painter RankBadge(int level);
// Equipment pictures with their model number.
SpriteAtlas::Painter Shield(Rgba8 fill, int number);
SpriteAtlas::Painter GunIcon(Rgba8 fill, int number);
SpriteAtlas::Painter MissileIcon(Rgba8 fill, int number, int count);

// Seven-segment digits centred at (cx, cy), `h` high.
void Digits(Canvas& c, int number, float cx, float cy, float h, Rgba8 color);

}  // namespace SpritePainters
}  // namespace engine
