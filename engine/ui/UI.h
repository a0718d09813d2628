#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class GameObject;
class Transform;
class UIDrawList;

// The UI toolkit's frame work.
class UI {
 public:
  // The frame loop's "UI tweens and clips" step: this frame's touches go to the widgets
  // under them (press, drag, release, click), scroll views follow their bars, then tweens
  // and clips advance.
  static void Update();

  // Everything to draw, back to front: panels by depth, within a panel widgets by depth,
  // then in hierarchy order. For the renderer, once per frame after LateUpdate.
  static void BuildDrawList(std::vector<UIDrawItem>& out);
  // The renderer's 2D pass (`RenderSystem::SetUIPass(&UI::Draw)`): BuildDrawList's items
  // turned into quads, text runs and clip rectangles of its list.
  static void Draw(UIDrawList& list);

  // The object whose widget would take a tap at this screen point (pixels from the
  // bottom-left): the topmost by depth among widgets with a listener or a scroll view, skipping transparent
  // ones (alpha 0 here or through a parent) and clipped-away parts. Null when none.
  static GameObject* HitTest(Vector2 screenPixels);

  // The map from an object's units to UI units (identity at a UI root).
  static Affine2D LocalToUI(const Transform* t);

  // A touch that moves further than this (pixels) while it scrolls a scroll view clicks nothing.
  static constexpr float kClickSlop = 10.0f;
};

}  // namespace engine
