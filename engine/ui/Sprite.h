#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A sprite of the atlas, by name, stretched over the widget and tinted by its colour;
// `fillAmount` (0..1) draws only part of it along `fillDirection`.
class Sprite : public Widget {
 public:
  std::string spriteName;
  FillDirection fillDirection = FillDirection::Horizontal;
  float fillAmount = 1.0f;
  bool invert = false;  // fill from the right (or the top)

  bool Draw(UIDrawItem& item) const override;
};

// A texture by name over the widget, tinted by its colour.
class Texture : public Widget {
 public:
  std::string textureName;

  bool Draw(UIDrawItem& item) const override;
};

}  // namespace engine
