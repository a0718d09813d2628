/*
 * Moves the transform to a random offset within plus or minus shake on both axes each frame; from
 * 6, shake drops below 0.05 after 51 frames and stopshake recentres it.
 */
#include "battle/UIshake.h"

#include "engine/core/Random.h"

void UIshake::showshake() {
  shake = 6.0f;
  isshake = true;
}

void UIshake::stopshake() {
  shake = 0.0f;
  if (m_transform) m_transform->SetLocalPosition(engine::Vector3::zero());
  isshake = false;
}

void UIshake::Update() {
  if (!isshake || !m_transform) return;
  const float u = engine::Random::Range(0.0f, 2.0f * shake);
  const float w = engine::Random::Range(0.0f, 2.0f * shake);
  m_transform->SetLocalPosition(engine::Vector3(u - shake, w - shake, 0.0f));
  shake /= 1.1f;
  if (shake < 0.05f) stopshake();
}
