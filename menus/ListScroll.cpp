/*
 * Moves a scroll bar frame by frame, with the state of the move held by the caller; without a bar,
 * moving stays as it was.
 */
#include "menus/ListScroll.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"

void ListScroll::Step(engine::ScrollBar* bar, const engine::ScrollView* view, bool& moving, float starttime,
                      float intaltime, float rate, float endval, float step) {
  if (!moving || !bar) return;
  if (view && view->isPressed()) {
    moving = false;
  } else if (engine::Time::time - starttime < intaltime) {
    bar->SetValue(bar->value() + rate * engine::Time::deltaTime);
    if (std::fabs(bar->value() - endval) > step) moving = false;
  } else {
    // Frames rarely end exactly at intaltime, so the end value is set outright.
    bar->SetValue(endval);
    moving = false;
  }
}
