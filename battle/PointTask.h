#pragma once

#include "battle/BaseTask.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

// Where the HUD's destination marker and edge arrow go for a world point.
struct MarkerPlace {
  bool flagshow = false;
  engine::Vector3 flagpos;
  bool dirshow = false;
  engine::Vector3 dirpos;
  float scale = 0.6f;
};

// A task that leads the player to points: the destination marker while the point is on screen,
// else the edge arrow.
class PointTask : public BaseTask {
 public:
  engine::Ref<engine::Camera> maincam;
  engine::Vector3 curscreenpos;
  engine::Vector3 UIscreenpos;
  float dirflagoffset = 0.0f;
  float scale_rate = 0.6f;

  // Places the marker or the arrow for P.
  void showUIflag(engine::Vector3 P);
  // Hides both.
  void hideUIflag();

  // The placement for P seen by cam on a screen of width x height pixels, with `ratio` pixels per
  // UI unit.
  static MarkerPlace Place(const engine::Camera& cam, engine::Vector3 P, float width, float height,
                           float ratio);
};
