#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;

// A bar showing a value in [0, 1] as the fill of its foreground sprite. Setting the
// value clamps it; `onChange` runs only when the value really changes.
class ProgressBar : public Behaviour {
 public:
  Ref<Sprite> foreground;
  UIEvent<> onChange;

  float value() const { return value_; }
  void SetValue(float v);

  void Awake() override;
  void OnDestroy() override;

  // Touches on the bar's widget (sliders and scroll bars answer them; a plain bar does not).
  virtual bool takesTouches() const { return false; }
  virtual void OnTouchPress(Vector2 uiPoint) { (void)uiPoint; }
  virtual void OnTouchDrag(Vector2 uiPoint, Vector2 uiDelta) {
    (void)uiPoint;
    (void)uiDelta;
  }

 protected:
  // Shows the value on the widgets.
  virtual void Redraw();

 private:
  float value_ = 0.0f;
};

// A progress bar the player can set by pressing or dragging along the widget on its
// object (left to right, or bottom to top when `vertical`); `thumb` follows the value.
class Slider : public ProgressBar {
 public:
  bool vertical = false;
  Ref<Transform> thumb;

  bool takesTouches() const override { return true; }
  void OnTouchPress(Vector2 uiPoint) override;
  void OnTouchDrag(Vector2 uiPoint, Vector2 uiDelta) override;

 protected:
  void Redraw() override;

 private:
  // The value at a point along the track; false when the track has no length.
  bool ValueAt(Vector2 uiPoint, float& out) const;
};

// The bar of a scroll view: `foreground` is the thumb, `barSize` its share of the track
// (the widget on the bar's object). Value 0 is the left (horizontal) or the top (vertical).
// Dragging the thumb moves the value.
class ScrollBar : public ProgressBar {
 public:
  bool vertical = false;
  float barSize = 0.25f;

  bool takesTouches() const override { return true; }
  void OnTouchDrag(Vector2 uiPoint, Vector2 uiDelta) override;

 protected:
  void Redraw() override;
};

}  // namespace engine
