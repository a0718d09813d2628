#pragma once

namespace engine {
class ScrollBar;
class ScrollView;
}  // namespace engine

// The timed move of a list's scroll bar that the hangar's and the weapon shop's arrows start.
class ListScroll {
 public:
  // One frame of the move: a press on the list stops it at once; until intaltime seconds of game
  // time have passed since starttime the value grows by rate per second (and the move stops
  // once it strays more than step from endval); then the value is set to endval. moving is
  // cleared when the move ends.
  static void Step(engine::ScrollBar* bar, const engine::ScrollView* view, bool& moving, float starttime,
                   float intaltime, float rate, float endval, float step);
};
