#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/LevelRecords.h"

class ResultExpBar;

// The screen of a lost campaign level: a share of the level's experience and gold, stored when
// it opens; main menu, retry for energy, or the hangar. The first loss points to the hangar.
class ResultUI_level_lose : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> resultobj;
  engine::Ref<engine::EventListener> mainbtn;
  engine::Ref<engine::EventListener> retrybtn;
  engine::Ref<engine::EventListener> strongbtn;
  engine::Ref<engine::Label> explabel;
  engine::Ref<engine::Label> moneylabel;
  engine::Ref<engine::Label> energylabel;
  GameLevel curgamelevel_info;
  engine::Ref<ResultExpBar> expbar;
  engine::Ref<engine::Widget> guidepanel;
  engine::Ref<engine::Sprite> fingerflag;
  engine::Ref<engine::Widget> parentwi;
  engine::Ref<engine::Widget> colliderwi;
  bool isshowguide = false;
  // The screen was filled and its rewards stored; a battle stores them once.
  bool isopened = false;
  // An exit was taken.
  bool isleaving = false;

  void Start() override;
  void enable(bool showguide);
  void disable();
  void OnClickMainBtn(engine::GameObject* btn);
  void OnClickretryBtn(engine::GameObject* btn);
  void OnClickstrongBtn(engine::GameObject* btn);

  static ResultUI_level_lose* Build(engine::Transform* uiroot);

 private:
  void initinfo();
};
