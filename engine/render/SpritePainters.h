#pragma once

#include "engine/render/SpriteAtlas.h"

namespace engine {

// Shapes the atlas's sprites are painted from: each returns a painter that fills its
// canvas. Sizes follow the canvas.
namespace SpritePainters {

// A rounded panel with an edge line (drawn sliced; give the radius plus the edge as border).
SpriteAtlas::Painter Panel(Color32 fill, Color32 edge, float radius, float edgeWidth = 2.0f);
// A raised button: a vertical gradient in a rounded rectangle with an edge.
SpriteAtlas::Painter Button(Color32 top, Color32 bottom, Color32 edge, float radius);
SpriteAtlas::Painter Circle(Color32 fill);
SpriteAtlas::Painter Ring(Color32 color, float thickness);
SpriteAtlas::Painter Star(Color32 fill, Color32 edge, bool half = false);
// An arrow pointing up.
SpriteAtlas::Painter Arrow(Color32 fill, Color32 edge);
// Four corner brackets; `boss` doubles them and adds a centre mark.
SpriteAtlas::Painter TargetFrame(Color32 color, bool boss);
SpriteAtlas::Painter AimCross(Color32 color);
SpriteAtlas::Painter Gem(Color32 fill);
SpriteAtlas::Painter Coin(Color32 fill);
SpriteAtlas::Painter Lock(Color32 color);
SpriteAtlas::Painter Check(Color32 color);
SpriteAtlas::Painter Cross(Color32 color);
// A play sign on a rounded screen.
SpriteAtlas::Painter VideoButton(Color32 fill, Color32 sign);
SpriteAtlas::Painter Chest(Color32 wood, Color32 metal);
// A mountain with an arrow above it.
SpriteAtlas::Painter Altitude(Color32 color);
SpriteAtlas::Painter Lightning(Color32 color, int marks);
// Silhouettes seen from the side (ship, building) or above (plane) on a round badge.
SpriteAtlas::Painter ShipFlag(Color32 badge, Color32 sign);
SpriteAtlas::Painter BuildingFlag(Color32 badge, Color32 sign);
SpriteAtlas::Painter PlaneFlag(Color32 badge, Color32 sign);
// A jigsaw piece with a number.
SpriteAtlas::Painter Piece(Color32 fill, int number);
// Rank insignia: up to five chevrons, then bars and stars for higher ranks.
SpriteAtlas::Painter RankBadge(int level);
// Equipment pictures with their model number.
SpriteAtlas::Painter Shield(Color32 fill, int number);
SpriteAtlas::Painter GunIcon(Color32 fill, int number);
SpriteAtlas::Painter MissileIcon(Color32 fill, int number, int count);

// Seven-segment digits centred at (cx, cy), `h` high.
void Digits(Canvas& c, int number, float cx, float cy, float h, Color32 color);

}  // namespace SpritePainters
}  // namespace engine
