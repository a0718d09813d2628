#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

// The top of a UI hierarchy: its object's local space is the UI space, 480 units high
// with the origin at the screen centre, y up. Only widgets beneath an active root are
// drawn and tapped. Roots are laid out in the order they were created.
class UIRoot : public Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The screen the UI is laid out on (`Screen`, set by the backend).
  static UIScreen screen();
  static float pixelsPerUnit() { return screen().pixelsPerUnit(); }
  static Vector2 ScreenToUI(Vector2 pixels) { return screen().ToUI(pixels); }
  static Vector2 UIToScreen(Vector2 ui) { return screen().ToPixels(ui); }
};

}  // namespace engine
