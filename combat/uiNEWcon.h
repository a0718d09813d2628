#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

// The pointer-steered rig's two markers: the aim point and the pointer, placed from screen
// pixels into UI units, or parked out of sight.
class uiNEWcon : public engine::Behaviour {
 public:
  static inline uiNEWcon* instance = nullptr;
  engine::Ref<engine::Sprite> mouseflag;
  engine::Ref<engine::Sprite> aimflag;
  engine::Vector3 disappearPos{-1000.0f, -1000.0f, 0.0f};

  void Start() override;
  void OnDestroy() override;
  void setposAim(engine::Vector3 aimpos, bool istrue);
  void setmouseaim(engine::Vector3 mousepos, bool istrue);

 private:
  void Place(engine::Sprite* flag, engine::Vector3 screenpos, bool istrue) const;
};
