#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/LevelRecords.h"

class Piece_item;
class ResultExpBar;

// The screen of a won campaign level (and of the first battle): the three star conditions and
// the stars earned, the battle time, experience, gold and up to two pieces, all stored when it
// opens; on the first win ever, the rating prompt.
class ResultUI_level_win : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> resultobj;
  engine::Ref<engine::EventListener> mainbtn;
  engine::Ref<engine::EventListener> nextbtn;
  engine::Ref<engine::EventListener> adsBonusbtn;
  engine::Ref<engine::Label> timelabel;
  std::array<engine::Ref<engine::Label>, 3> taskstarlabel;
  std::array<engine::Ref<engine::Sprite>, 3> starflag;
  std::array<engine::Ref<engine::Sprite>, 3> upstarflag;
  std::array<bool, 3> starshowflag{};
  engine::Ref<engine::Label> explabel;
  engine::Ref<engine::Label> moneylabel;
  std::array<engine::Ref<engine::GameObject>, 2> fixobj;
  std::array<engine::Ref<engine::GameObject>, 2> getobj;
  // The dropped pieces' icons.
  std::array<engine::Ref<Piece_item>, 2> getpiece;
  GameLevel curgamelevel_info;
  engine::Ref<ResultExpBar> expbar;
  engine::Ref<engine::Widget> ratewi;
  engine::Ref<engine::Animation> scaleanima;
  engine::Ref<engine::EventListener> rateyesbtn;
  engine::Ref<engine::EventListener> rateclosebtn;
  engine::Ref<engine::Widget> colliderwi;
  bool isshowrate = false;
  engine::Ref<engine::Label> hintinfo_label;
  engine::Ref<engine::TweenAlpha> hintinfo_anim;
  // The screen was filled and its rewards stored; a battle stores them once.
  bool isopened = false;
  // An exit was taken.
  bool isleaving = false;

  void Start() override;
  void enable();
  void disable();
  void OnClickmainBtn(engine::GameObject* btn);
  void OnClicknextBtn(engine::GameObject* btn);
  void OnClickAdsBonusBtn(engine::GameObject* btn);
  // The rewarded video's reward: the level's gold times the bonus factor.
  void AdsBonusGranted();
  void OnClickrateyesBtn(engine::GameObject* btn);
  void OnClickratecloseBtn(engine::GameObject* btn);
  // The back key in state rate.
  void dis_rate();
  void showrate();
  void animplay();
  void ShowHintInfo(const std::string& message);
  void hitdis();

  static ResultUI_level_win* Build(engine::Transform* uiroot);

 private:
  engine::Routine ShowStar();
  void levelinfoshow();
  void saveAchi();
  void closerate();
};
