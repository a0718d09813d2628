/*
 * Builds a binary tree of bounding boxes by halving the set of boxes until each group is small
 * enough for a leaf. Build resets the buffers, then BuildRange recurses over slices of order_, so
 * a leaf needs only a start and a count. Node 0 is the root, where walks start.
 */
#include "engine/physics/Bvh.h"

#include <algorithm>

namespace engine::geometry {
namespace {

constexpr int32_t kLeafSize = 4;

}  // namespace

void Bvh::Build(const std::vector<Aabb>& boxes) {
  nodes_.clear();
  order_.resize(boxes.size());
  centers_.resize(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    order_[i] = static_cast<int32_t>(i);
    centers_[i] = (boxes[i].min + boxes[i].max) * 0.5f;
  }
  // With no boxes nodes_ stays empty, which walks take as nothing to search; BuildRange needs at
  // least one box.
  if (boxes.empty()) return;
  BuildRange(boxes, 0, static_cast<int32_t>(boxes.size()));
}

int32_t Bvh::BuildRange(const std::vector<Aabb>& boxes, int32_t first, int32_t count) {
  const auto index = static_cast<int32_t>(nodes_.size());
  nodes_.emplace_back();
  Aabb bounds = boxes[static_cast<size_t>(order_[static_cast<size_t>(first)])];
  Vector3 low = centers_[static_cast<size_t>(order_[static_cast<size_t>(first)])];
  Vector3 high = low;
  for (int32_t k = 1; k < count; ++k) {
    const auto i = static_cast<size_t>(order_[static_cast<size_t>(first + k)]);
    bounds.min = Vector3::Min(bounds.min, boxes[i].min);
    bounds.max = Vector3::Max(bounds.max, boxes[i].max);
    low = Vector3::Min(low, centers_[i]);
    high = Vector3::Max(high, centers_[i]);
  }
  // Nodes are reached by index because the recursion below grows nodes_, which may move its
  // elements and leave a reference dangling.
  nodes_[static_cast<size_t>(index)].bounds = bounds;
  if (count <= kLeafSize) {
    nodes_[static_cast<size_t>(index)].first = first;
    nodes_[static_cast<size_t>(index)].count = count;
    return index;
  }
  // Split at the median of the widest spread of centres.
  const Vector3 spread = high - low;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const int32_t half = count / 2;
  // Only the two halves matter, not the order within them. Splitting by count ends the recursion
  // even when all centres coincide: 10 boxes become 5 and 5, then leaves of 2 and 3.
  std::nth_element(order_.begin() + first, order_.begin() + first + half, order_.begin() + first + count,
                   [this, axis](int32_t a, int32_t b) {
                     return centers_[static_cast<size_t>(a)][axis] < centers_[static_cast<size_t>(b)][axis];
                   });
  const int32_t left = BuildRange(boxes, first, half);
  const int32_t right = BuildRange(boxes, first + half, count - half);
  nodes_[static_cast<size_t>(index)].left = left;
  nodes_[static_cast<size_t>(index)].right = right;
  return index;
}

}  // namespace engine::geometry
