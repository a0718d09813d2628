/*
 * Advances the respawn timer by one frame for a dead player; the timer belongs to the caller, who
 * must pass the same variable every frame.
 */
#include "battle/RespawnCountdown.h"

#include <cmath>
#include <string>

#include "battle/UIController.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"

void RespawnCountdown(float& resettime, float full) {
  plane_smothfollow* player = plane_smothfollow::instance;
  if (!player || !player->isdied) return;
  UIController* hud = UIController::instance;
  // A timer of 2.4 shows 3 and one of 0.5 shows 1, so the line never reads 0 while the count is
  // running.
  const int seconds = static_cast<int>(std::floor(resettime)) + 1;
  if (hud) hud->show_hitinfo_down("you will respawn in " + std::to_string(seconds) + " sec.");
  resettime -= engine::Time::deltaTime;
  if (resettime > 0.0f) return;
  resettime = full;
  player->Reset_posrot();
  if (hud) hud->show_hitinfo_down("");
}
