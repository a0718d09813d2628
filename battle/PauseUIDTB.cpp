/*
 * Passes the continue and quit actions to the matching GameUIController operations, and does
 * nothing while there is no controller.
 */
#include "battle/PauseUIDTB.h"

#include "battle/GameUIController.h"

void PauseUIDTB::Resume() {
  if (GameUIController::instance) GameUIController::instance->disable_pause_dtb();
}

void PauseUIDTB::OpenResult() {
  if (GameUIController::instance) GameUIController::instance->enable_result_dtb();
}
