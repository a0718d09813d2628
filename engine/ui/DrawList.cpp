#include "engine/ui/DrawList.h"

#include "engine/math/Mathf.h"

namespace engine {

UIDrawItem::Filled UIDrawItem::FilledQuad() const {
  const float amount = Mathf::Clamp01(fillAmount);
  // The filled span along the fill axis, as fractions of the quad.
  const float lo = fillInvert ? 1.0f - amount : 0.0f;
  const float hi = fillInvert ? 1.0f : amount;
  // Corners are bottom-left, top-left, top-right, bottom-right: (u, v) of each.
  const std::array<Vector2, 4> unit{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
  Filled out;
  const Vector2 bl = corners[0];
  const Vector2 alongU = corners[3] - corners[0];
  const Vector2 alongV = corners[1] - corners[0];
  for (size_t i = 0; i < 4; ++i) {
    Vector2 uv = unit[i];
    if (fillDirection == FillDirection::Horizontal) {
      uv.x = uv.x > 0.5f ? hi : lo;
    } else {
      uv.y = uv.y > 0.5f ? hi : lo;
    }
    out.uv[i] = uv;
    out.corners[i] = bl + alongU * uv.x + alongV * uv.y;
  }
  return out;
}

}  // namespace engine
