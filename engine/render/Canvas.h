#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

// Anti-aliased 2D painting into a rectangle of an image (pixels, y down), blended over
// what is there. Sprites of the atlas are painted with it at start-up.
class Canvas {
 public:
  Canvas(Image& image, int x, int y, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void Clear(Color32 color);
  void FillRect(float x0, float y0, float x1, float y1, Color32 color);
  void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Color32 color);
  void StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float thickness, Color32 color);
  void FillCircle(float cx, float cy, float radius, Color32 color);
  void StrokeCircle(float cx, float cy, float radius, float thickness, Color32 color);
  void FillPolygon(const std::vector<Vector2>& points, Color32 color);
  void StrokeLine(Vector2 a, Vector2 b, float thickness, Color32 color);
  // A star with `points` tips; `half` paints only its left half.
  void FillStar(float cx, float cy, float outer, float inner, int points, Color32 color, bool half = false);
  // A rounded rectangle shaded from `top` to `bottom`.
  void FillRoundRectGradient(float x0, float y0, float x1, float y1, float radius, Color32 top,
                             Color32 bottom);

  // Paints `color` wherever `inside` holds, 4 x 4 samples a pixel, within the bounds.
  void Paint(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
             Color32 color);
  // The same with a colour per pixel row.
  void Paint(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
             const std::function<Color32(float)>& rowColor);

 private:
  void Blend(int x, int y, Color32 color, float coverage);
  // What the two Paint overloads do, with the shape and colour inlined (painting the atlas
  // is most of the start-up without them). `whole(x, y)` may tell a pixel that lies wholly
  // inside (16) or outside (0) the shape, sparing its samples; -1 has it sampled.
  template <class Inside, class RowColor, class Whole>
  void PaintShape(float x0, float y0, float x1, float y1, const Inside& inside, const RowColor& rowColor,
                  const Whole& whole);

  Image& image_;
  int x_, y_, width_, height_;
};

}  // namespace engine
