#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Image.h"

namespace engine {

// Triangles with a position, normal and colour per vertex (and texture coordinates when
// a material scrolls a pattern over it). Front faces wind clockwise seen from outside,
// so a face normal is Cross(b - a, c - a).
class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(Mesh&& other) noexcept;

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Color32> colors;
  std::vector<Vector2> uvs;  // empty, or one per vertex
  std::vector<uint32_t> indices;

  // Identity and revision let the drawing backend keep its copy on the GPU in step;
  // a copy is a new mesh. Call MarkChanged after editing the arrays of a drawn mesh.
  uint64_t id() const { return id_; }
  uint32_t revision() const { return revision_; }
  void MarkChanged() { ++revision_; }

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  void Clear();

  // Appends a flat triangle with its own three vertices, the face normal and one colour.
  void AddFace(Vector3 a, Vector3 b, Vector3 c, Color32 color);
  // The same, wound so that the face looks away from `inside`.
  void AddFaceOutward(Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector3 inside);
  // Appends a vertex; returns its index.
  uint32_t AddVertex(Vector3 position, Vector3 normal, Color32 color);
  void Append(const Mesh& other);

  // Axis-aligned bounds of the positions (zero when empty).
  Vector3 boundsMin() const;
  Vector3 boundsMax() const;

 private:
  uint64_t id_;
  uint32_t revision_ = 0;
};

}  // namespace engine
