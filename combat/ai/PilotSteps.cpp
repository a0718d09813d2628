/*
 * Keeps steering points within a square around the battle centre: one function moves a stray point
 * back, the other only reports x or z beyond the range and ignores height.
 */
#include "combat/ai/PilotSteps.h"

namespace pilot {

engine::Vector3 AreaRule(engine::Vector3 p) {
  if (p.y < 450.0f || p.y > 2000.0f) p.y = 200.0f * static_cast<float>(engine::Random::RangeInclusive(4, 10));
  const engine::Vector3 c = GlobalInf::centerpoint;
  const float range = static_cast<float>(GlobalInf::flyrange_AI);
  // Each axis is judged alone, so a point too far out on x keeps its z.
  if (std::fabs(p.x - c.x) > range)
    p.x = c.x + 200.0f * static_cast<float>(engine::Random::RangeInclusive(-6, 6));
  if (std::fabs(p.z - c.z) > range)
    p.z = c.z + 200.0f * static_cast<float>(engine::Random::RangeInclusive(-6, 6));
  return p;
}

bool OutsideArea(engine::Vector3 p) {
  const engine::Vector3 c = GlobalInf::centerpoint;
  const float range = static_cast<float>(GlobalInf::flyrange_AI);
  return std::fabs(p.x - c.x) > range || std::fabs(p.z - c.z) > range;
}

}  // namespace pilot
