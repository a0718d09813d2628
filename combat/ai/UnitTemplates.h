#pragma once

#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

// The object templates of every enemy and friendly unit ("Planes/F22_AI", "Ships/mujian_Fri",
// "Building/LeiDa_AI", ...) with their looks: enemy units wear dark red, friendly ones blue and
// white; colliders carry the tags that projectiles read.
class UnitTemplates {
 public:
  // Registers the 28 templates.
  static void Register();

  // Looks, by side: the two fighter models, the three warships and the nine buildings.
  static engine::Mesh FighterMesh(int model, bool friendly);
  static engine::Mesh ShipMesh(int kind, bool friendly);
  static engine::Mesh BuildingMesh(int kind, bool friendly);
};
