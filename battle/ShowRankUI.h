#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"

// The rank-up pop-up a result screen opens when its experience bar enters the next rank.
class ShowRankUI : public engine::Behaviour {
 public:
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Sprite> rankflag;
  engine::Ref<engine::Animation> scaleanima;
  engine::Ref<engine::GameObject> objui;
  bool isshow = false;
  // Open and not yet closed: the close pops the state once.
  bool isopen = false;

  void Start() override;
  void enable();
  // Plays the clip backwards, then closes.
  void OnClickcloseBtn(engine::GameObject* btn);
  // Closes at once (also the back key); acts once per opening.
  void disable();

  static ShowRankUI* Build(engine::Transform* uiroot);
};
