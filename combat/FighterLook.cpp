/*
 * Builds a fighter as one mesh from lathed body parts, flat plates and fins, every dimension
 * multiplied by the same scale. Each part is appended to the mesh in turn, with coordinates in the
 * fighter's own space. Wings, tailplanes and canards are made once per side by a sign on x, which
 * keeps the two halves symmetrical.
 */
#include "combat/FighterLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/ProceduralMeshes.h"

using namespace engine;
using namespace engine::Meshes;

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

engine::Mesh FighterLook::Build() const {
  Mesh m;
  const float s = scale;
  // Fuselage from the nozzle to the nose.
  AddLathe(m, 0.0f, 0.0f,
           {{-7.5f * s, 0.75f * s, 0.6f * s},
            {-6.0f * s, 0.95f * s, 0.8f * s},
            {-2.0f * s, 1.05f * s, 0.9f * s},
            {2.5f * s, 0.9f * s, 0.85f * s},
            {5.0f * s, 0.55f * s, 0.55f * s},
            {6.8f * s, 0.22f * s, 0.22f * s},
            {7.8f * s, 0.0f, 0.0f}},
           8, body);
  AddLathe(m, 0.0f, 0.0f, {{-8.0f * s, 0.6f * s, 0.5f * s}, {-7.3f * s, 0.65f * s, 0.55f * s}}, 8,
           Shade(accent, 0.7f));
  // Canopy.
  AddLathe(m, 0.0f, 0.65f * s,
           {{1.6f * s, 0.05f * s, 0.05f * s},
            {2.6f * s, 0.42f * s, 0.45f * s},
            {4.0f * s, 0.36f * s, 0.35f * s},
            {5.0f * s, 0.05f * s, 0.05f * s}},
           8, canopy);
  // Wings: the leading edge swept back by wingSweep.
  const float span = 5.2f * s * wingSpan;
  // Limited to 70 degrees because the tangent grows without bound towards 90 and would stretch the
  // wing far behind the tail.
  const float sweep = std::tan(std::clamp(wingSweep, 0.0f, 70.0f) * kDegToRad);
  const float rootLead = 1.8f * s, rootTrail = -4.2f * s;
  const float tipLead = rootLead - span * sweep;
  // The tip keeps a chord of at least 1.1 units, and its trailing edge never lies ahead of the
  // root's. At scale 1 and span 1, a sweep of 40 degrees puts the tip lead near -2.56, so the
  // trail stays at -4.2; 60 degrees gives about -7.21 and -8.31.
  const float tipTrail = std::min(tipLead - 1.1f * s, rootTrail);
  for (float side : {1.0f, -1.0f}) {
    AddPlateXZ(m,
               {{side * 0.8f * s, rootLead},
                {side * (0.8f * s + span), tipLead},
                {side * (0.8f * s + span), tipTrail},
                {side * 0.8f * s, rootTrail}},
               -0.1f * s, 0.16f * s, wing);
    // Tailplanes.
    AddPlateXZ(m,
               {{side * 0.6f * s, -4.9f * s},
                {side * 2.9f * s, -6.6f * s},
                {side * 2.9f * s, -7.4f * s},
                {side * 0.6f * s, -7.4f * s}},
               0.0f, 0.12f * s, wing);
    if (canards) {
      AddPlateXZ(m,
                 {{side * 0.8f * s, 4.2f * s},
                  {side * 2.2f * s, 3.2f * s},
                  {side * 2.2f * s, 2.8f * s},
                  {side * 0.8f * s, 2.9f * s}},
                 0.1f * s, 0.1f * s, accent);
    }
  }
  // Fins.
  const std::vector<Vector2> fin{
      {-4.4f * s, 0.5f * s}, {-6.9f * s, 3.1f * s}, {-7.6f * s, 3.1f * s}, {-7.4f * s, 0.5f * s}};
  if (twinTails) {
    // Both fins share one outline; offset and angle change sign together to mirror them.
    AddFin(m, fin, 0.7f * s, 0.12f * s, 18.0f, accent);
    AddFin(m, fin, -0.7f * s, 0.12f * s, -18.0f, accent);
  } else {
    AddFin(m, fin, 0.0f, 0.14f * s, 0.0f, accent);
  }
  return m;
}
