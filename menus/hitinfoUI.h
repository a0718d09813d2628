#pragma once

#include <string>

#include "menus/MenuPanel.h"

namespace engine {
class TweenAlpha;
}  // namespace engine

// The hint toast: a one-line text by hint id that fades in, stays a second and fades out by
// itself; one toast at a time. The root is `uiobj`.
class hitinfoUI : public MenuPanel {
 public:
  engine::Ref<engine::TweenAlpha> planeanima;
  engine::Ref<engine::Label> hitinfolabel;
  bool isshow = false;

  // Seconds the toast stands before it fades, and the fade-out's length.
  static constexpr float showtime = 1.0f;
  static constexpr float fadetime = 0.6f;

  // Shows hint curinfo (0..10; another id keeps the last text); name fills the rank and weapon
  // hints. Ignored while a toast is showing.
  void enable(int curinfo, const std::string& name);
  void oneslater();
  void disable();
  // The text of hint curinfo, empty for an id without one.
  static std::string Text(int curinfo, const std::string& name);

  static hitinfoUI* Build(engine::Transform* parent);
};
