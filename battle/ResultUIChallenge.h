#pragma once

#include "battle/ResultRewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class Piece_item;
class ResultExpBar;

// What the four challenge result screens share: the rewards with their boxes, the experience
// bar, the cover and the one way back to the main menu. Opening fills the screen and stores
// everything at once.
class ResultUIChallenge : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pauseobj;
  engine::Ref<engine::EventListener> mainbtn;
  engine::Ref<ResultExpBar> expbar;
  engine::Ref<engine::Label> explabel;
  engine::Ref<engine::Label> moneylabel;
  engine::Ref<engine::GameObject> diamondobj;
  engine::Ref<engine::Label> diamondlabel;
  engine::Ref<engine::GameObject> pieceobj;
  // The won piece's icon.
  engine::Ref<Piece_item> pieceitem;
  engine::Ref<engine::Widget> colliderwi;
  // The screen was filled and its rewards stored; a battle stores them once.
  bool isopened = false;
  bool isleaving = false;

  void Start() override;
  void enable();
  void disable();
  void OnClickmainBtn(engine::GameObject* btn);
  void showad();

 protected:
  // Fills the board and stores the rewards, achievements and daily tasks.
  virtual void Fill() = 0;
  // Shows the rewards, rolls and stores the piece, then stores experience, gold and diamonds.
  void rewardShow(const ResultRewards::Challenge& r, int dropid, int gailv);
  // The shown reward boxes side by side, centred.
  void CentreBoxes();
  // The achievements and daily tasks of every challenge around the mode's own `more`.
  void saveAchi(void (*more)(ResultUIChallenge&));
  static void PlaySuccess();
  // The mode's task's elapsed match time.
  static float Elapsed(const engine::Ref<class BaseTask>& task);
  // Analytics of the match time: under a minute 1, under three 2, else 3.
  static void TimeEvent(int modeid, float elapsed);
  // Builds the shared boxes (at height `rewardsy`), bar, button and cover under `root`.
  void BuildCommon(engine::GameObject* root, float rewardsy);
};
