/*
 * Builds triangle meshes as parallel vertex arrays plus an index list. The id tells mesh objects
 * apart: constructors draw a fresh one, a move hands it on, and assignment keeps the target's own.
 * Assignment, Clear and Append call MarkChanged, while AddVertex and the two face methods do not.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

uint64_t NextMeshId() {
  // Atomic, so meshes built on different threads still get different ids.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this != &other) {
    positions = other.positions;
    normals = other.normals;
    colors = other.colors;
    uvs = other.uvs;
    indices = other.indices;
    MarkChanged();
  }
  return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : positions(std::move(other.positions)),
      normals(std::move(other.normals)),
      colors(std::move(other.colors)),
      uvs(std::move(other.uvs)),
      indices(std::move(other.indices)),
      id_(std::exchange(other.id_, NextMeshId())),
      revision_(other.revision_) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
  if (this != &other) {
    positions = std::move(other.positions);
    normals = std::move(other.normals);
    colors = std::move(other.colors);
    uvs = std::move(other.uvs);
    indices = std::move(other.indices);
    // A moved-from vector has unspecified contents, so the source is emptied explicitly.
    other.Clear();
    MarkChanged();
  }
  return *this;
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  colors.clear();
  uvs.clear();
  indices.clear();
  MarkChanged();
}

uint32_t Mesh::AddVertex(Vector3 position, Vector3 normal, Color32 color) {
  positions.push_back(position);
  normals.push_back(normal);
  colors.push_back(color);
  return static_cast<uint32_t>(positions.size() - 1);
}

// Each face gets three vertices of its own, so its flat normal is not shared with neighbours. A
// face without area has no normal and takes the up vector.
void Mesh::AddFace(Vector3 a, Vector3 b, Vector3 c, Color32 color) {
  Vector3 n = Vector3::Cross(b - a, c - a).normalized();
  if (n.sqrMagnitude() == 0.0f) n = Vector3::up();
  const uint32_t i = AddVertex(a, n, color);
  AddVertex(b, n, color);
  AddVertex(c, n, color);
  indices.insert(indices.end(), {i, i + 1, i + 2});
}

void Mesh::AddFaceOutward(Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector3 inside) {
  const Vector3 n = Vector3::Cross(b - a, c - a);
  const Vector3 centre = (a + b + c) / 3.0f;
  // A negative product means the normal points towards `inside`; swapping b and c turns it round.
  if (Vector3::Dot(n, centre - inside) < 0.0f) {
    AddFace(a, c, b, color);
  } else {
    AddFace(a, b, c, color);
  }
}

void Mesh::Append(const Mesh& other) {
  const auto base = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  // Once either mesh has uvs, the gaps are padded with zeros to keep them in step with positions:
  // 3 vertices without and 4 with give 7 uvs.
  if (!other.uvs.empty() || !uvs.empty()) {
    uvs.resize(base, Vector2());
    if (other.uvs.empty()) {
      uvs.resize(positions.size(), Vector2());
    } else {
      uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    }
  }
  for (uint32_t index : other.indices) indices.push_back(base + index);
  MarkChanged();
}

// Walks all positions on each call; an empty mesh gives the default vector.
Vector3 Mesh::boundsMin() const {
  if (positions.empty()) return {};
  Vector3 m = positions.front();
  for (const Vector3& p : positions) m = Vector3::Min(m, p);
  return m;
}

Vector3 Mesh::boundsMax() const {
  if (positions.empty()) return {};
  Vector3 m = positions.front();
  for (const Vector3& p : positions) m = Vector3::Max(m, p);
  return m;
}

}  // namespace engine
