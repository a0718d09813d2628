/*
 * Projects a world point through the camera and decides whether the HUD draws a marker on the
 * point or an arrow near the screen border. Place does the geometry and depends on nothing but its
 * arguments. showUIflag feeds it the current screen size and UI ratio, then copies the result into
 * the task's fields and passes it to the HUD, if there is one.
 */
#include "battle/PointTask.h"

#include "battle/UIController.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "foundation/GlobalInf.h"

using engine::Vector3;

MarkerPlace PointTask::Place(const engine::Camera& cam, Vector3 P, float width, float height, float ratio) {
  MarkerPlace place;
  float offset = ratio * 32.0f;
  const Vector3 S = cam.WorldToScreenPoint(P);
  const float d = Vector3::Distance(cam.transform()->position(), P);
  if (S.x > 0.0f && S.x < width && S.y > 0.0f && S.y < height && S.z > 0.0f) {
    // The marker has full size up to 1200 units away and shrinks linearly to 0.6 at 2000. At 1600
    // the sum is 400 / 2000 + 0.6 = 0.8.
    place.scale = engine::Mathf::Clamp((2000.0f - d) / 2000.0f + 0.6f, 0.6f, 1.0f);
    place.flagshow = true;
    place.flagpos = S;
    return place;
  }
  place.scale = engine::Mathf::Clamp((2000.0f - d) / 2000.0f + 0.4f, 0.4f, 0.6f);
  // The arrow's margin shrinks with the arrow: with ratio 2 and scale 0.5 it is 2 * 32 * 0.5 = 32
  // pixels.
  offset *= place.scale;
  Vector3 A = S;
  if (S.z > 0.0f) {
    if (A.x < 0.0f) A.x = offset;
    if (A.x > width) A.x = width - offset;
    if (A.y < 0.0f) A.y = offset;
  } else {
    A.x = width - A.x;
    A.y = height - A.y;
    // Behind the camera the side is taken from the sign of the point's x in camera space, so the
    // arrow goes to the left or right margin even when the projected x lies inside the screen.
    A.x = cam.transform()->InverseTransformPoint(P).x > 0.0f ? width - offset : offset;
    if (A.y < 0.0f) A.y = offset;
  }
  if (A.y > height) A.y = height - offset;
  place.dirshow = true;
  place.dirpos = A;
  return place;
}

void PointTask::showUIflag(Vector3 P) {
  if (!maincam) return;
  const MarkerPlace place = Place(*maincam, P, static_cast<float>(engine::Screen::width),
                                  static_cast<float>(engine::Screen::height), GlobalInf::ratioReltoUI);
  curscreenpos = maincam->WorldToScreenPoint(P);
  UIscreenpos = place.dirshow ? place.dirpos : curscreenpos;
  dirflagoffset = GlobalInf::ratioReltoUI * 32.0f * (place.dirshow ? place.scale : 1.0f);
  scale_rate = place.scale;
  if (UIController* hud = UIController::instance) {
    hud->Des_flagshow(place.flagshow ? place.flagpos : Vector3::zero(), place.flagshow,
                      place.flagshow ? place.scale : 0.6f);
    hud->Des_dirshow(place.dirshow ? place.dirpos : Vector3::zero(), place.dirshow,
                     place.dirshow ? place.scale : 0.6f);
  }
}

void PointTask::hideUIflag() {
  if (UIController* hud = UIController::instance) {
    hud->Des_dirshow(Vector3::zero(), false, 0.6f);
    hud->Des_flagshow(Vector3::zero(), false, 0.6f);
  }
}
