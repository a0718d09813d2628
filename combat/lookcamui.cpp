/*
 * Each frame measures the offset to the target, turns the label along it and derives the panel
 * depth from its length.
 */
#include "combat/lookcamui.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

void lookcamui::Start() {
  m_tras = transform();
}

int lookcamui::panelnum() const {
  if (mag < 2.1f) return 5;
  if (mag < 3.0f) return 4;
  if (mag < 4.0f) return 3;
  return 2;
}

void lookcamui::Update() {
  if (!target) return;
  dir = target->position() - m_tras->position();
  mag = dir.magnitude();
  // A near-zero offset gives no direction, so the old rotation stays.
  if (mag > 0.001f) m_tras->SetRotation(engine::Quaternion::LookRotation(-dir));
  const int depth = panelnum();
  if (panel && panel->depth != depth) panel->depth = depth;
}
