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
  head_ = 0;
  count_ = 0;
  ribbon_.clear();
}

void TrailRenderer::Push(const Point& p) {
  if (count_ == ring_.size()) {
    // Full: lay the points out oldest first, then make room behind them. The first ring
    // holds a second of path at 60 frames a second; the ribbon also takes the object's point.
    std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(head_), ring_.end());
    head_ = 0;
    ring_.resize(std::max<std::size_t>(64, ring_.size() * 2));
    ribbon_.reserve(ring_.size() + 1);
  }
  ring_[(head_ + count_) % ring_.size()] = p;
  ++count_;
}

void TrailRenderer::PopOldest() {
  head_ = (head_ + 1) % ring_.size();
  --count_;
}

void TrailRenderer::Sample(float now) {
  const Vector3 here = transform()->position();
  if (count_ == 0 || Vector3::Distance(PointAt(count_ - 1).position, here) >= minVertexDistance) {
    Push({here, now});
  }
  const float life = std::max(time, 0.0f);
  while (count_ > 0 && now - PointAt(0).born > life) PopOldest();
  ribbon_.clear();
  auto add = [&](Vector3 p, float born) {
    // 0 at the object, 1 where a point is about to go.
    const float age = life > 0.0f ? std::clamp((now - born) / life, 0.0f, 1.0f) : 1.0f;
    ribbon_.push_back(
        {p, startWidth + (endWidth - startWidth) * age, Color32(Color::Lerp(startColor, endColor, age))});
  };
  for (std::size_t i = 0; i < count_; ++i) add(PointAt(i).position, PointAt(i).born);
  if (count_ > 0 && !(PointAt(count_ - 1).position == here)) add(here, now);
}

}  // namespace engine
