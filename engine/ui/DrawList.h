#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

enum class FillDirection : int32_t { Horizontal, Vertical };
enum class TextAlignment : int32_t { Left, Center, Right };

// One thing to draw, in UI units (480 high, origin at the screen centre, y up).
struct UIDrawItem {
  enum class Kind : int32_t { Sprite, Texture, Text };

  Kind kind = Kind::Sprite;
  // The widget's rectangle in its own units and the map from them to UI units.
  UIRect rect;
  Affine2D toUI;
  // The rectangle as placed on screen: bottom-left, top-left, top-right, bottom-right
  // (rotation and scale already applied).
  std::array<Vector2, 4> corners{};
  // Sprite: the atlas sprite's name; Texture: the texture's name. Valid until the widget changes.
  std::string_view name;
  // Final colour: the widget's colour with its alpha times every parent's alpha. For text
  // the segments carry their own red, green and blue and this alpha.
  Color color;
  // Clip rectangle in UI units (axis-aligned); nothing outside it is drawn.
  bool clipped = false;
  UIRect clip;

  // Sprite and Texture: the filled part, from the left (Horizontal) or the bottom
  // (Vertical), or from the other side when inverted. 1 draws all of it.
  FillDirection fillDirection = FillDirection::Horizontal;
  float fillAmount = 1.0f;
  bool fillInvert = false;

  // Text: lines (split at line breaks) of colour runs, owned by the label and valid until
  // it changes; the font size in UI units; the horizontal alignment inside the rectangle.
  // The lines are stacked from the top, the middle or the bottom of the rectangle by the
  // label's pivot (`verticalPlacement` 1, 0.5 or 0).
  const std::vector<TextLine>* lines = nullptr;
  float fontSize = 0.0f;
  TextAlignment alignment = TextAlignment::Left;
  float verticalPlacement = 0.5f;

  // The part of the quad to draw after the fill: corners as above and the matching
  // texture coordinates (0..1 across the sprite, (0, 0) at its bottom-left).
  struct Filled {
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uv;
  };
  Filled FilledQuad() const;
};

}  // namespace engine
