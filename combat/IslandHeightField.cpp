/*
 * Computes the island's ground height at a point and turns those heights into a coloured mesh.
 * Height layers noise, the fall-off to the rim, the runway strip and the pads, in that order, so
 * each later layer overrides the earlier ones. BuildMesh samples Height once per grid corner, then
 * adds the ground cells, the border walls and the runway from those samples and the shape. Nothing
 * is cached, so equal shapes give equal heights.
 */
#include "combat/IslandHeightField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ProceduralMeshes.h"

using namespace engine;
using namespace engine::Meshes;

namespace {

// Eases from 0 at e0 to 1 at e1 with no slope at either end, so blended ground shows no crease.
// The two edges must differ, since their distance is the divisor.
float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

IslandHeightField::IslandHeightField(const IslandShape& shape) : shape_(shape) {}

// Sums four layers of value noise, each with half the amplitude and twice the frequency of the one
// before. The amplitudes 0.55, 0.275, 0.1375 and 0.06875 add up to about 1.03. The first layer has
// five noise cells across the island's square.
float IslandHeightField::Noise(float x, float z) const {
  float sum = 0.0f;
  float amplitude = 0.55f;
  float frequency = 2.5f / shape_.radius;
  for (int octave = 0; octave < 4; ++octave) {
    const float fx = x * frequency + 100.0f;
    const float fz = z * frequency + 100.0f;
    // Floor rather than a plain cast, so that cells left of zero also round downwards and the
    // fraction stays within 0 to 1.
    const auto ix = static_cast<int32_t>(std::floor(fx));
    const auto iz = static_cast<int32_t>(std::floor(fz));
    const float tx = SmoothStep(0.0f, 1.0f, fx - static_cast<float>(ix));
    const float tz = SmoothStep(0.0f, 1.0f, fz - static_cast<float>(iz));
    const uint32_t seed = shape_.seed + static_cast<uint32_t>(octave) * 101u;
    const float a = Hash01(ix, iz, seed), b = Hash01(ix + 1, iz, seed);
    const float c = Hash01(ix, iz + 1, seed), d = Hash01(ix + 1, iz + 1, seed);
    // Blends the four corner values along x first, then the two results along z.
    sum += amplitude * ((a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz);
    amplitude *= 0.5f;
    frequency *= 2.0f;
  }
  return sum;
}

bool IslandHeightField::OnRunway(float x, float z) const {
  return shape_.runway && std::abs(x) <= shape_.runwayLength * 0.5f &&
         std::abs(z) <= shape_.runwayWidth * 0.5f;
}

float IslandHeightField::Height(float x, float z) const {
  const float r = std::sqrt(x * x + z * z) / shape_.radius;
  const float falloff = 1.0f - SmoothStep(0.5f, 0.95f, r);
  // Full hills up to half the radius, fully sunk at -14 from 0.95 of it. With a height of 120 and
  // noise of 0.5, the inner ground lies at 60 + 10 = 70.
  float h = shape_.height * Noise(x, z) * falloff + 10.0f * falloff - 14.0f * (1.0f - falloff);
  if (shape_.runway) {
    const float flat = std::max(shape_.runwayWidth, shape_.apronWidth);
    // Negative inside the strip, which makes the blend 0 and the ground exactly runway height. At
    // 40 units outside, the blend is 0.5, halfway back to the hills.
    const float d = std::max(std::abs(x) - shape_.runwayLength * 0.5f, std::abs(z) - flat * 0.5f);
    const float blend = SmoothStep(0.0f, 80.0f, d);
    h = shape_.runwayHeight + (h - shape_.runwayHeight) * blend;
  }
  // Pads come after the runway and in list order, so where two overlap the later one decides.
  for (const IslandPad& pad : shape_.pads) {
    const float d = std::sqrt((x - pad.x) * (x - pad.x) + (z - pad.z) * (z - pad.z)) - pad.radius;
    h = pad.height + (h - pad.height) * SmoothStep(0.0f, 80.0f, d);
  }
  return h;
}

engine::Mesh IslandHeightField::BuildMesh() const {
  Mesh m;
  const IslandShape& shape = shape_;
  const IslandHeightField& field = *this;
  const int n = std::max(2, shape.resolution);
  const float step = 2.0f * shape.radius / static_cast<float>(n);
  // One more corner than cells along each side; a radius of 600 and 64 cells give 65 corners
  // spaced 18.75 apart.
  std::vector<Vector3> grid(static_cast<size_t>(n + 1) * (n + 1));
  auto at = [&](int i, int k) -> Vector3& { return grid[static_cast<size_t>(k) * (n + 1) + i]; };
  for (int k = 0; k <= n; ++k) {
    for (int i = 0; i <= n; ++i) {
      const float x = -shape.radius + step * static_cast<float>(i);
      const float z = -shape.radius + step * static_cast<float>(k);
      at(i, k) = {x, field.Height(x, z), z};
    }
  }
  const Color32 sand{214, 198, 150, 255}, grass{92, 140, 70, 255}, forest{64, 108, 58, 255};
  const Color32 rock{128, 120, 108, 255}, asphalt{64, 66, 70, 255};
  auto ground = [&](Vector3 c, int i, int k) {
    // The runway itself is a strip of its own on the flat ground (the cells are coarser).
    if (field.OnRunway(c.x, c.z)) {
      return Shade(grass, 0.95f + 0.1f * Hash01(i, k, shape.seed + 17u));
    }
    const float t = c.y / std::max(1.0f, shape.height);
    Color32 base = c.y < 2.5f ? sand : t < 0.35f ? grass : t < 0.6f ? forest : rock;
    return Shade(base, 0.92f + 0.16f * Hash01(i, k, shape.seed + 17u));
  };
  // Only the ground the sea leaves showing: a cell wholly under it (the sea is opaque and
  // nobody looks up from below it) would cost the renderer its triangles for nothing.
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < n; ++i) {
      const Vector3 a = at(i, k), b = at(i + 1, k), c = at(i + 1, k + 1), d = at(i, k + 1);
      if (std::max({a.y, b.y, c.y, d.y}) < 0.0f) continue;
      const Vector3 centre = (a + b + c + d) * 0.25f;
      const Color32 color = ground(centre, i, k);
      // A reference point far beneath the cell makes both triangles face upwards, however steep
      // the ground is.
      const Vector3 below = centre - Vector3(0.0f, 1000.0f, 0.0f);
      m.AddFaceOutward(a, b, c, color, below);
      m.AddFaceOutward(a, c, d, color, below);
    }
  }
  // Walls down to the sea where the border stands above it (a rim that sinks needs none).
  std::vector<Vector3> border;
  // Each run leaves out its last corner, which the next run starts with, so the loop around the
  // island has no duplicate points. The modulo below joins the last point to the first.
  for (int i = 0; i < n; ++i) border.push_back(at(i, 0));
  for (int k = 0; k < n; ++k) border.push_back(at(n, k));
  for (int i = n; i > 0; --i) border.push_back(at(i, n));
  for (int k = n; k > 0; --k) border.push_back(at(0, k));
  const Color32 cliff{90, 84, 76, 255};
  for (size_t j = 0; j < border.size(); ++j) {
    const Vector3 p = border[j], q = border[(j + 1) % border.size()];
    if (std::max(p.y, q.y) < 0.0f) continue;
    const Vector3 pb(p.x, -shape.depth, p.z), qb(q.x, -shape.depth, q.z);
    // On the island's axis at half the wall's height, so the wall faces away from the centre.
    const Vector3 inside(0.0f, (p.y + q.y) * 0.25f - shape.depth * 0.5f, 0.0f);
    AddSolidFace(m, p, q, qb, cliff, inside);
    AddSolidFace(m, p, qb, pb, cliff, inside);
  }
  if (shape.runway) {
    const Color32 paint{235, 235, 225, 255};
    // The box stands on the ground and is 0.3 thick; the dashes lie another 0.3 above it, clear of
    // its top face.
    AddBox(m, {0.0f, shape.runwayHeight + 0.15f, 0.0f},
           {shape.runwayLength * 0.5f, 0.15f, shape.runwayWidth * 0.5f}, asphalt);
    // The centre line: flat dashes on the asphalt, seen only from above.
    const float y = shape.runwayHeight + 0.6f;
    // A length of 420 gives ten dashes, each 16 long, the first from -188 to -172.
    for (float x = -shape.runwayLength * 0.5f + 20.0f; x < shape.runwayLength * 0.5f - 20.0f; x += 40.0f) {
      const Vector3 lo(x + 2.0f, y, -0.6f), hi(x + 18.0f, y, 0.6f);
      const Vector3 under(x + 10.0f, y - 1.0f, 0.0f);
      m.AddFaceOutward(lo, {hi.x, y, lo.z}, hi, paint, under);
      m.AddFaceOutward(lo, hi, {lo.x, y, hi.z}, paint, under);
    }
  }
  return m;
}
