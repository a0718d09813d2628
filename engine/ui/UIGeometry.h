#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// Where a widget's origin sits in its rectangle, and the sides an anchor can hold to.
enum class Pivot : int32_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rectangle: (0, 0) bottom-left, (1, 1) top-right.
constexpr Vector2 PivotFraction(Pivot pivot) {
  const auto i = static_cast<int>(pivot);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

// Axis-aligned rectangle in UI units.
struct UIRect {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;

  // The rectangle of the given size whose pivot point is at `origin`.
  static constexpr UIRect FromPivot(Vector2 origin, Vector2 size, Pivot pivot) {
    const Vector2 f = PivotFraction(pivot);
    const float x = origin.x - f.x * size.x;
    const float y = origin.y - f.y * size.y;
    return {x, y, x + size.x, y + size.y};
  }

  constexpr float width() const { return xMax - xMin; }
  constexpr float height() const { return yMax - yMin; }
  constexpr Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  // The point at the given fraction of the rectangle.
  constexpr Vector2 PointAt(Vector2 fraction) const {
    return {xMin + fraction.x * width(), yMin + fraction.y * height()};
  }
  // Edges count as inside.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
  }
  // Empty (width or height 0) when they do not overlap.
  constexpr UIRect Intersect(const UIRect& o) const {
    UIRect r{xMin > o.xMin ? xMin : o.xMin, yMin > o.yMin ? yMin : o.yMin, xMax < o.xMax ? xMax : o.xMax,
             yMax < o.yMax ? yMax : o.yMax};
    if (r.xMax < r.xMin) r.xMax = r.xMin;
    if (r.yMax < r.yMin) r.yMax = r.yMin;
    return r;
  }
  constexpr bool operator==(const UIRect&) const = default;
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). A widget's map from its
// local units to UI units is its world transform seen by the orthographic UI camera.
struct Affine2D {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr float determinant() const { return a * d - b * c; }
  // The inverse map; false (and nothing written) when the map squashes the plane flat.
  constexpr bool Invert(Affine2D& out) const {
    const float det = determinant();
    if (det > -1e-12f && det < 1e-12f) return false;
    const float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
  // This map after `inner`: p -> this(inner(p)).
  constexpr Affine2D operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

// The UI is 480 units high with its origin at the screen centre, y up; screen pixels count
// from the bottom-left. The centre is the integer half of the screen size.
struct UIScreen {
  static constexpr float kHeight = 480.0f;

  int width = 0;   // pixels
  int height = 0;  // pixels

  // Pixels per UI unit; 1 for a screen with no height.
  constexpr float pixelsPerUnit() const { return height > 0 ? height / kHeight : 1.0f; }
  constexpr Vector2 centre() const { return {static_cast<float>(width / 2), static_cast<float>(height / 2)}; }
  constexpr Vector2 ToUI(Vector2 pixels) const { return (pixels - centre()) / pixelsPerUnit(); }
  constexpr Vector2 ToPixels(Vector2 ui) const { return ui * pixelsPerUnit() + centre(); }
  // The whole screen in UI units.
  constexpr UIRect rect() const {
    const Vector2 lo = ToUI({0.0f, 0.0f});
    const Vector2 hi = ToUI({static_cast<float>(width), static_cast<float>(height)});
    return {lo.x, lo.y, hi.x, hi.y};
  }
};

}  // namespace engine
