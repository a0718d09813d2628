#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Geometry.h"

namespace engine::geometry {

// A bounding volume hierarchy over boxes, rebuilt whenever the boxes move. Rebuilding
// reuses its buffers, so a steady scene allocates nothing.
class Bvh {
 public:
  void Build(const std::vector<Aabb>& boxes);

  // Visits the boxes the ray may enter within maxDistance, nearest subtree first. The
  // visitor returns the distance still worth searching (its closest hit so far), which
  // prunes what lies beyond; the last such distance is returned.
  template <typename Visit>
  float Raycast(const Ray& ray, float maxDistance, Visit&& visit) const;

  // Visits every box that overlaps the query box.
  template <typename Visit>
  void Query(const Aabb& box, Visit&& visit) const;

 private:
  struct Node {
    Aabb bounds;
    int32_t left = -1;  // child nodes, or -1 for a leaf
    int32_t right = -1;
    int32_t first = 0;  // leaf: range in order_
    int32_t count = 0;
  };

  int32_t BuildRange(const std::vector<Aabb>& boxes, int32_t first, int32_t count);
  // Depth first from the root: step(node) is called for each node popped and pushes the
  // children it wants searched.
  template <typename Step>
  void Walk(Step&& step) const;

  std::vector<Node> nodes_;
  std::vector<int32_t> order_;
  std::vector<Vector3> centers_;
  mutable std::vector<int32_t> stack_;
};

template <typename Step>
void Bvh::Walk(Step&& step) const {
  if (nodes_.empty()) return;
  stack_.clear();
  stack_.push_back(0);
  while (!stack_.empty()) {
    const Node& node = nodes_[static_cast<size_t>(stack_.back())];
    stack_.pop_back();
    step(node);
  }
}

template <typename Visit>
float Bvh::Raycast(const Ray& ray, float maxDistance, Visit&& visit) const {
  Walk([&](const Node& node) {
    if (node.bounds.RayEntry(ray, maxDistance) < 0.0f) return;
    if (node.left < 0) {
      for (int32_t k = 0; k < node.count; ++k) {
        maxDistance = visit(order_[static_cast<size_t>(node.first + k)], maxDistance);
      }
      return;
    }
    const float l = nodes_[static_cast<size_t>(node.left)].bounds.RayEntry(ray, maxDistance);
    const float r = nodes_[static_cast<size_t>(node.right)].bounds.RayEntry(ray, maxDistance);
    // Push the farther child first so the nearer one is searched first.
    if (l >= 0.0f && r >= 0.0f) {
      stack_.push_back(l <= r ? node.right : node.left);
      stack_.push_back(l <= r ? node.left : node.right);
    } else if (l >= 0.0f) {
      stack_.push_back(node.left);
    } else if (r >= 0.0f) {
      stack_.push_back(node.right);
    }
  });
  return maxDistance;
}

template <typename Visit>
void Bvh::Query(const Aabb& box, Visit&& visit) const {
  Walk([&](const Node& node) {
    if (!node.bounds.Overlaps(box)) return;
    if (node.left < 0) {
      for (int32_t k = 0; k < node.count; ++k) visit(order_[static_cast<size_t>(node.first + k)]);
      return;
    }
    stack_.push_back(node.left);
    stack_.push_back(node.right);
  });
}

}  // namespace engine::geometry
