#include "battle/TaskPlayer.h"

#include "combat/plane_smothfollow.h"

float TaskPlayer::BodyDistance(engine::Vector3 p) {
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  if (!fighter || !fighter->plane_body) return 1e30f;
  return engine::Vector3::Distance(fighter->plane_body->position(), p);
}

float TaskPlayer::RigHeight() {
  const plane_smothfollow* fighter = plane_smothfollow::instance;
  if (!fighter || !fighter->m_Transform) return 0.0f;
  return fighter->m_Transform->position().y;
}

void TaskPlayer::ShowMessage(const std::string& text) {
  (void)text;
}

void TaskPlayer::HideMessage() {}

void TaskPlayer::ShowAt(engine::GameObject* obj, engine::Vector3 p) {
  if (!obj) return;
  obj->transform()->SetPosition(p);
  obj->SetActive(true);
}

void TaskPlayer::Hide(engine::GameObject* obj) {
  if (obj && obj->activeSelf()) obj->SetActive(false);
}
