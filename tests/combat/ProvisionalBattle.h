#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "foundation/LevelRecords.h"

// A small flight range for the tests: sea, one island with a runway tagged "jichang", the
// flight pivot, the chosen fighter, its camera, the HUD and the desktop controls. It respawns
// the player 5 s after a death, keeps a flight record and prints it when the application quits.
class ProvisionalBattle : public engine::Behaviour {
 public:
  // Ground start at the runway's west end, heading east along it.
  static inline const PosRot kStart{{-520.0f, 12.5f, 0.0f}, {0.0f, 90.0f, 0.0f}};
  static constexpr float kRunwayTop = 10.0f;
  static constexpr float kRunwayLength = 1200.0f;
  static constexpr float kRunwayWidth = 60.0f;

  int planeindex = 0;
  int landings = 0;
  float maxheight = 0.0f;
  // Signed sum of the pivot's heading changes, degrees (right positive).
  float turned = 0.0f;
  float deadtime = 0.0f;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // One line: the fighter, its pose, speed and the record.
  std::string StateLine() const;

  // Builds the scene (build index 2).
  static void Build();

 private:
  float lastyaw_ = 0.0f;
};
