#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"

namespace engine {
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Behaviour(o),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor),
      minVertexDistance(o.minVertexDistance) {}

TrailRenderer::~TrailRenderer() {
  EnabledList<TrailRenderer>::Remove(this);
}

const std::vector<TrailRenderer*>& TrailRenderer::all() {
  return EnabledList<TrailRenderer>::all();
}

void TrailRenderer::OnEnable() {
  EnabledList<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() {
  EnabledList<TrailRenderer>::Remove(this);
}

void TrailRenderer::Clear() {
  points_.clear();
  ribbon_.clear();
}

void TrailRenderer::Sample(float now) {
  const Vector3 here = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
  const float life = std::max(time, 0.0f);
  while (!points_.empty() && now - points_.front().born > life) points_.pop_front();
  ribbon_.clear();
  auto add = [&](Vector3 p, float born) {
    // 0 at the object, 1 where a point is about to go.
    const float age = life > 0.0f ? std::clamp((now - born) / life, 0.0f, 1.0f) : 1.0f;
    ribbon_.push_back(
        {p, startWidth + (endWidth - startWidth) * age, Color32(Color::Lerp(startColor, endColor, age))});
  };
  for (const Point& p : points_) add(p.position, p.born);
  if (!points_.empty() && !(points_.back().position == here)) add(here, now);
}

}  // namespace engine
