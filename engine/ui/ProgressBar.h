#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A bar showing a value in [0, 1] as the fill of its foreground sprite. Setting the
// value clamps it; `onChange` runs only when the value really changes.
class ProgressBar : public Behaviour {
 public:
  Ref<Sprite> foreground;
  UIEvent<> onChange;

  float value() const { return value_; }
  void SetValue(float v);

 protected:
  // Shows the value on the widgets.
  virtual void Redraw();

 private:
  float value_ = 0.0f;
};

// A progress bar with a `thumb` that stands at the value along the widget on its object
// (left to right, or bottom to top when `vertical`).
class Slider : public ProgressBar {
 public:
  bool vertical = false;
  Ref<Transform> thumb;

 protected:
  void Redraw() override;
};

// The bar of a scroll view: `foreground` is the thumb, `barSize` its share of the track
// (the widget on the bar's object). Value 0 is the left (horizontal) or the top (vertical).
class ScrollBar : public ProgressBar {
 public:
  bool vertical = false;
  float barSize = 0.25f;

 protected:
  void Redraw() override;
};

}  // namespace engine
