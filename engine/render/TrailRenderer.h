#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ProceduralMeshes.h"

namespace engine {

// A ribbon along the path its object took in the last `time` seconds, narrowing and
// fading from start to end. A disabled trail neither grows nor shows.
class TrailRenderer final : public Behaviour {
 public:
  float time = 1.0f;  // seconds a point stays
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;

  TrailRenderer() = default;
  // Copies take the settings, not the path.
  TrailRenderer(const TrailRenderer& o);
  ~TrailRenderer() override;

  // Forgets the path.
  void Clear();
  int positionCount() const { return static_cast<int>(count_); }

  // Adds the object's position at `now` (scaled seconds) and drops points older than
  // `time`; then `ribbon` holds the points oldest first, ending at the object.
  void Sample(float now);
  const std::vector<TrailPoint>& ribbon() const { return ribbon_; }

  static const std::vector<TrailRenderer*>& all();
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  // The path as a ring: `count_` points from `head_`, oldest first. The ring and the ribbon
  // only grow, so a trail whose length has settled allocates nothing.
  const Point& PointAt(std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
  void Push(const Point& p);
  void PopOldest();

  std::vector<Point> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::vector<TrailPoint> ribbon_;
};

}  // namespace engine
