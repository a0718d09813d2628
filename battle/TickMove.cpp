/*
 * Turns a HUD dial in proportion to a value and hides the ticks far from the reading.
 */
#include "battle/TickMove.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

void TickMove::Start() {
  m_transform = transform();
}

void TickMove::scrollmove(float val) {
  if (val < 0.0f || maxval == 0.0f) return;
  rotationZ = isspeed ? val * 0.125f / maxval * 50.0f : -val * 0.5f / maxval * 50.0f;
  transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, rotationZ));
  const float b = isspeed ? -20.0f : -80.0f;
  for (size_t i = 0; i < ticks.size(); ++i) {
    engine::Sprite* tick = ticks[i].get();
    if (!tick) continue;
    // Tick i belongs to b + 10i degrees. On a speed dial with maxval 50, a value of 160 gives 20
    // degrees, and ticks 2 to 6 show.
    const bool near = engine::Mathf::Abs(rotationZ - (b + 10.0f * static_cast<float>(i))) < 30.0f;
    if (tick->enabled != near) tick->enabled = near;
  }
}
