#pragma once

#include <array>

#include "menus/MenuPanel.h"

namespace engine {
class Transform;
class Widget;
}  // namespace engine

class Challenge_item;

// The challenge selection ("UI/menuui/challengeUI"): four mode cards on a carousel that turns
// about a pivot, card k at k x `scrollstep` degrees; a drag turns it and a release or an arrow
// snaps it to a card.
class ChallengeUI : public MenuPanel {
 public:
  engine::Ref<engine::Widget> lastwi;
  engine::Ref<engine::Widget> nextwi;
  engine::Ref<engine::GameObject> lastbtn;
  engine::Ref<engine::GameObject> nextbtn;
  engine::Ref<engine::Transform> scrollpoint;
  std::array<engine::Ref<Challenge_item>, 4> challengeitem;
  float rotationY = 0.0f;
  float preRotationY = 0.0f;
  float sensitivityY = 0.5f;
  float deltaposx = 0.0f;
  float starttime = 0.0f;
  float intaltime = 0.0f;
  float endval = 0.0f;
  float scrollrate = 0.0f;
  float scrollstep = 50.0f;
  bool scrollmoveflag = false;
  // The cards' distance from the pivot.
  float radius = 300.0f;

  void Start() override;
  void Update() override;

  // Shows the carousel turned to card startid and draws every card.
  void enable(int startid);
  void disable();
  void init_ui_info(int startid);
  void setbeginscroll(int startid);
  void OnClicknextBtn(engine::GameObject* btn);
  void OnClicklastBtn(engine::GameObject* btn);
  // The snap target of the next (isup) or the previous card.
  float getEndVal(bool isup) const;

  // The panel's template.
  static engine::GameObject* Build();

 private:
  void Turn();
  void Snap(float target);
  bool touching_ = false;
};
