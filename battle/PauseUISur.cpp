/*
 * Writes the current and the best wave number into their labels at each opening, and passes
 * continue and quit to the GameUIController.
 */
#include "battle/PauseUISur.h"

#include <string>

#include "battle/GameUIController.h"
#include "battle/TasksController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

void PauseUISur::initinfo() {
  // The label shows curwave plus one, so a curwave of 4 reads 5.
  if (wavelabel && TasksController::instance)
    wavelabel->text = std::to_string(TasksController::instance->curwave + 1);
  // The best value is looked up with the current chanllenge_mode.
  if (bestlabel && GamePlayerprefs::instance)
    bestlabel->text = std::to_string(GamePlayerprefs::instance->readsurbestwave(GlobalInf::chanllenge_mode));
}

void PauseUISur::Resume() {
  if (GameUIController::instance) GameUIController::instance->disable_pause_sur();
}

void PauseUISur::OpenResult() {
  if (GameUIController::instance) GameUIController::instance->enable_result_sur();
}
