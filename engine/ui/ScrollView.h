#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class ScrollBar;

enum class ScrollMovement : int32_t { Horizontal, Vertical, Both };

// Scrolls `content` (a child of its object) inside the view: the clip rectangle of a
// clipping panel on its object, else the widget on its object. Drags on the view or on
// anything beneath it move the content within the extent of the widgets under it. The
// scroll bars follow the content, and setting a bar's value moves the content (value 0:
// left or top edges aligned, 1: right or bottom edges aligned) at the next UI update;
// from its first UI update the content stands where its bars say. Content no larger than
// the view does not move.
class ScrollView : public Behaviour {
 public:
  ScrollMovement movement = ScrollMovement::Horizontal;
  Ref<Transform> content;
  Ref<ScrollBar> horizontalScrollBar;
  Ref<ScrollBar> verticalScrollBar;

  // True from the start of a press on the view (or on anything beneath it) until its
  // release; while several fingers press, until the last one lifts.
  bool isPressed() const { return pressCount_ > 0; }
  // Content back to value 0 on its axes, bars to 0.
  void ResetPosition();
  // Moves the content by a distance in UI units (kept within its extent); true when it moved.
  bool Scroll(Vector2 uiDelta);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Engine internals: the UI update calls these.
  void PressChanged(bool pressed);
  void FollowBars();

 private:
  struct Extent {
    UIRect view;     // in the view's own units
    UIRect content;  // the content's widgets, in the content's own units
  };
  bool MeasureExtent(Extent& out) const;
  // The content position (in the view's units) for a value on one axis.
  float PositionFor(const Extent& e, bool horizontalAxis, float value) const;
  float ValueFor(const Extent& e, bool horizontalAxis, float position) const;
  void PushToBars(const Extent& e);
  bool Moves(bool horizontalAxis) const;

  int pressCount_ = 0;
  float appliedH_ = -1.0f;  // bar values last applied to the content; -1: not yet
  float appliedV_ = -1.0f;
};

}  // namespace engine
