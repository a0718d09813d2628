#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

// A rectangle of the UI on its object: size, pivot, colour (its alpha is the widget's
// alpha), depth within its panel. A plain Widget draws nothing; it groups others (its
// alpha multiplies theirs) and gives a tappable area to listeners on its object.
// Disabling the widget hides it and stops its taps, not those of its children.
class Widget : public Behaviour {
 public:
  Color color = Color::white();
  float width = 100.0f;
  float height = 100.0f;
  Pivot pivot = Pivot::Center;
  int depth = 0;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  void SetDimensions(float w, float h) {
    width = w;
    height = h;
  }
  // Its rectangle in its own object's units.
  UIRect localRect() const { return UIRect::FromPivot({0, 0}, {width, height}, pivot); }
  // Its alpha times the alpha of every widget and panel above it.
  float finalAlpha() const;

  void Awake() override;
  void OnDestroy() override;

  // Fills in what it draws (kind, name, fill, text) on an item whose corners, colour and
  // clip are set; false when it draws nothing.
  virtual bool Draw(UIDrawItem& item) const {
    (void)item;
    return false;
  }
};

}  // namespace engine
