#pragma once

#include <array>
#include <string>

#include "combat/FighterLook.h"
#include "engine/math/Vector3.h"
#include "foundation/UnitRecords.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class plane_smothfollow;

// The ten player fighters: their template paths "Player/" + name, their flight tuning and
// looks, rising with the fighter's tier (two fighters per tier).
class PlayerFighters {
 public:
  static constexpr int kCount = 10;
  // The fighter's visible body is on kLayer, which both battle cameras draw: the near camera
  // (depth 1, 0.3 to 60 units) draws only it and kNearLayer, so that the fighter is never cut
  // by the main camera's near plane. kNearLayer holds what sits around the camera (the speed
  // lines) and only the near camera draws.
  static constexpr int kLayer = 8;
  static constexpr int kNearLayer = 9;
  // Model names by plane index.
  static const std::array<std::string, kCount> playernames;
  // Flight tuning by plane index.
  static const std::array<ctl_att, kCount> playerCtlatt;

  // The procedural look of a fighter (plane index 0..9).
  static FighterLook Look(int planeindex);
  // Registers the ten templates.
  static void RegisterTemplates();
  // A plane index whose template exists: `planeindex` when it is 0..9 and "Player/" + its name
  // is registered; otherwise 0, after a logged error naming what was wrong.
  static int Resolve(int planeindex);
  // Builds the fighter of a plane index (already resolved).
  static engine::GameObject* Build(int planeindex);
  // The fighter's size (1 is about 15 units nose to tail) and whether it has two engines.
  static float Scale(int planeindex);
  static bool TwinJets(int planeindex);
  // A jet flame pointing backwards from its nozzle at `at` on body; its length is the object's
  // z scale. The menu's show planes fly the same flames.
  static engine::Transform* Jet(engine::Transform* body, const char* name, engine::Vector3 at, float s);
  // Puts t and everything beneath it on the layer.
  static void OnLayer(engine::Transform* t, int layer);
  // A new fighter from the template of `planeindex`, resolved as above; when that template
  // gives no fighter, fighter 0 after a logged error. `used` is the plane index flown.
  static plane_smothfollow* Create(int planeindex, int& used);
};
