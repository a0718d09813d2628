/*
 * Shows, moves or hides two markers through one shared routine, and publishes the live component
 * through a static pointer.
 */
#include "combat/uiNEWcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "foundation/GlobalInf.h"
#include "foundation/KavelVersionUtil.h"

void uiNEWcon::Start() {
  instance = this;
}

void uiNEWcon::OnDestroy() {
  // Clears the pointer only if it is still this object, so a late destroy cannot wipe out a newer
  // instance.
  if (instance == this) instance = nullptr;
}

void uiNEWcon::Place(engine::Sprite* flag, engine::Vector3 screenpos, bool istrue) const {
  if (!flag) return;
  KavelVersionUtil::SetActiveRecursive(flag->gameObject(), istrue);
  if (!istrue) {
    flag->transform()->SetLocalPosition(disappearPos);
    return;
  }
  // Moves the origin to the screen centre: at width 1280 and ratio 2, pixel x 960 becomes (960 -
  // 640) / 2 = 160.
  const float halfw = static_cast<float>(engine::Screen::width / 2);
  const float halfh = static_cast<float>(engine::Screen::height / 2);
  flag->transform()->SetLocalPosition({(screenpos.x - halfw) / GlobalInf::ratioReltoUI,
                                       (screenpos.y - halfh) / GlobalInf::ratioReltoUI, 0.0f});
}

void uiNEWcon::setposAim(engine::Vector3 aimpos, bool istrue) {
  Place(aimflag.get(), aimpos, istrue);
}

void uiNEWcon::setmouseaim(engine::Vector3 mousepos, bool istrue) {
  Place(mouseflag.get(), mousepos, istrue);
}
