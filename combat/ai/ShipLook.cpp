/*
 * Builds two ship meshes out of simple solids. Each function derives a beam w from the length and
 * states nearly every size as a share of the two, so a ship keeps its proportions at any length.
 * An outline helper supplies a narrow lower ring and a full upper ring for the hull, and the deck
 * parts are then added to the same mesh.
 */
#include "combat/ai/ShipLook.h"

#include "engine/render/ProceduralMeshes.h"

using namespace engine;
using namespace engine::Meshes;

engine::Mesh ShipLook::Warship(float length) {
  Mesh m;
  const float l = length, w = length * 0.13f;
  const Color32 hull{112, 118, 126, 255}, deck{92, 96, 102, 255}, metal{150, 154, 160, 255};
  // Shrink narrows the beam and pulls in bow and stern, while the side points keep their z. At
  // length 120 the bow tip lies at 60 in the upper ring and at 42 in the lower one.
  auto outline = [&](float y, float shrink) {
    return Ring{{0.0f, y, l * 0.5f * shrink},
                {w * 0.5f * shrink, y, l * 0.22f},
                {w * 0.5f * shrink, y, -l * 0.38f},
                {w * 0.35f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.35f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.5f * shrink, y, -l * 0.38f},
                {-w * 0.5f * shrink, y, l * 0.22f}};
  };
  AddTube(m, {outline(-w * 0.35f, 0.7f), outline(w * 0.3f, 1.0f)}, hull);
  AddBox(m, {0.0f, w * 0.55f, -l * 0.05f}, {w * 0.3f, w * 0.25f, l * 0.16f}, deck);
  AddBox(m, {0.0f, w * 0.95f, l * 0.05f}, {w * 0.22f, w * 0.18f, l * 0.06f}, metal);
  AddColumn(m, {0.0f, w * 0.8f, -l * 0.12f}, w * 0.12f, w * 0.6f, 8, Shade(deck, 0.7f));
  AddBox(m, {0.0f, w * 1.4f, l * 0.03f}, {w * 0.03f, w * 0.45f, w * 0.03f}, metal);
  for (float z : {l * 0.3f, -l * 0.3f}) {
    AddColumn(m, {0.0f, w * 0.3f, z}, w * 0.17f, w * 0.16f, 8, metal);
    // Turns each barrel away from midships: at length 120 the mounts stand at z 36 and -36, the
    // barrels about 5.5 further out.
    const float dir = z > 0.0f ? 1.0f : -1.0f;
    AddBox(m, {0.0f, w * 0.4f, z + dir * w * 0.35f}, {w * 0.03f, w * 0.03f, w * 0.25f}, Shade(metal, 0.8f));
  }
  return m;
}

engine::Mesh ShipLook::AircraftCarrier(float length) {
  Mesh m;
  const float l = length, w = length * 0.12f;
  const Color32 hull{104, 110, 118, 255}, deck{70, 74, 80, 255}, island{140, 146, 152, 255},
      paint{230, 230, 220, 255};
  auto outline = [&](float y, float shrink) {
    return Ring{{0.0f, y, l * 0.5f * shrink},
                {w * 0.5f * shrink, y, l * 0.3f},
                {w * 0.5f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.5f * shrink, y, -l * 0.5f * shrink},
                {-w * 0.5f * shrink, y, l * 0.3f}};
  };
  AddTube(m, {outline(-w * 0.3f, 0.8f), outline(w * 0.35f, 1.0f)}, hull);
  // Flight deck, wider than the hull, with an angled landing strip.
  AddPlateXZ(m,
             {{-w * 0.5f, l * 0.52f},
              {w * 0.75f, l * 0.45f},
              {w * 0.75f, -l * 0.52f},
              {-w * 0.9f, -l * 0.52f},
              {-w * 0.9f, -l * 0.1f}},
             w * 0.42f, w * 0.1f, deck);
  // Stands off the centre line to keep the strip clear: 0.55 w is outside the hull's half beam but
  // inside the deck edge at 0.75 w.
  AddBox(m, {w * 0.55f, w * 0.8f, -l * 0.08f}, {w * 0.12f, w * 0.32f, l * 0.07f}, island);
  AddBox(m, {w * 0.55f, w * 1.25f, -l * 0.07f}, {w * 0.02f, w * 0.2f, w * 0.02f}, island);
  for (int i = 0; i < 8; ++i) {
    // Eight dashes run from 0.42 l back to -0.28 l; at length 300 that is z 126 to -84 in steps of
    // 30.
    const float z = l * (0.42f - 0.1f * static_cast<float>(i));
    AddBox(m, {0.0f, w * 0.475f, z}, {w * 0.02f, w * 0.005f, l * 0.025f}, paint);
  }
  return m;
}
