/*
 * Gives level steps static access to the fighter, HUD and radar singletons, each looked up per
 * call and skipped when absent, so steps need no null checks of their own.
 */
#include "battle/TaskPlayer.h"

#include "battle/UIController.h"
#include "battle/minimapcontroller.h"
#include "combat/plane_smothfollow.h"

float TaskPlayer::BodyDistance(engine::Vector3 p) {
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  // The huge value makes any "closer than" test fail, so a missing fighter can't complete a step.
  if (!fighter || !fighter->plane_body) return 1e30f;
  return engine::Vector3::Distance(fighter->plane_body->position(), p);
}

float TaskPlayer::RigHeight() {
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  if (!fighter || !fighter->m_Transform) return 0.0f;
  return fighter->m_Transform->position().y;
}

void TaskPlayer::ShowMessage(const std::string& text) {
  if (UIController* hud = UIController::instance) {
    // The text is set before the fade-in, so the old message doesn't reappear.
    hud->show_hitinfo(text);
    hud->hitinfo_appear();
  }
}

void TaskPlayer::HideMessage() {
  if (UIController::instance) UIController::instance->hitinfo_disappear();
}

void TaskPlayer::TaskFlag(engine::Vector3 p, bool on) {
  if (minimapcontroller::instance) minimapcontroller::instance->show_taskflag(p, on);
}

void TaskPlayer::ShowTime(float seconds) {
  if (UIController::instance) UIController::instance->show_time(seconds);
}

void TaskPlayer::ShowAt(engine::GameObject* obj, engine::Vector3 p) {
  if (!obj) return;
  // Moved while still hidden, so the marker doesn't show at its old place.
  obj->transform()->SetPosition(p);
  obj->SetActive(true);
}

void TaskPlayer::Hide(engine::GameObject* obj) {
  if (obj && obj->activeSelf()) obj->SetActive(false);
}
