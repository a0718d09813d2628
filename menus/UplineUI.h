#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
class Transform;
}  // namespace engine

// The currency top bar: coins, diamonds and energy (current / cap) that count up over half a
// second, the energy regeneration of one point per `onetime` seconds while the menu is open
// with its catch-up from the stored anchor, the rewarded-video button, and the buttons to the
// exchange panel, back and the hangar.
class UplineUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::GameObject> moneybtn;
  engine::Ref<engine::GameObject> diamondbtn;
  engine::Ref<engine::GameObject> energybtn;
  engine::Ref<engine::GameObject> backbtn;
  engine::Ref<engine::GameObject> homebtn;
  engine::Ref<engine::GameObject> ADsBtn;
  engine::Ref<engine::Label> moneylabel;
  engine::Ref<engine::Label> diamondlabel;
  engine::Ref<engine::Label> energylabel;
  int64_t energystarttime = 0;
  bool calenergyflag = false;
  int onetime = 300;
  int64_t curtime = 0;
  int intersec = 0;
  int caltime = 0;
  float temptime = 0.0f;
  engine::Ref<engine::TweenPosition> uplineanima;
  engine::Ref<engine::TweenPosition> parentanima;
  engine::Ref<engine::Label> AdLabel;
  engine::Ref<engine::Sprite> AdSp;
  engine::Ref<engine::Sprite> AdMoneySp;
  engine::Ref<engine::TweenScale> AdAnima;
  float curmoney = 0.0f;
  float curdiamond = 0.0f;
  float curenergy = 0.0f;
  float curmaxenergy = 0.0f;
  float endmoney = 0.0f;
  float enddiamond = 0.0f;
  float endenergy = 0.0f;
  float endmaxenergy = 0.0f;
  float stepmoney = 0.0f;
  float stepdiamond = 0.0f;
  float stepenergy = 0.0f;
  float stepmaxenergy = 0.0f;
  bool numaddflag = false;
  float numtime = 0.0f;
  bool islostfocus = false;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  void enable();
  void disable();
  // Reads the stored values, draws them, catches up the energy gained while away and redraws
  // the ad button.
  void init_ui_info();
  // A currency changed. late: the numbers wait for a fly-to effect to land (refershinfo),
  // except on the lowest tier; otherwise they change at once. Below the cap the countdown
  // starts again at `onetime`.
  void infoUpdate(bool late);
  // Counts the shown numbers up (or down) to the stored values over half a second; at once on
  // the two lowest tiers.
  void refershinfo();
  // Redraws the rewarded-video button and its reward.
  void ShowAdsBtn();

  // Slides the bar out (forward) and back in (backward), and the bar's content in.
  void AnimaPlayF();
  void AnimaPlayR();
  void parentanimaPF();
  void setfixedpos();

  void OnClickmoneyBtn(engine::GameObject* clicked);
  void OnClickdiamondBtn(engine::GameObject* clicked);
  void OnClickenergyBtn(engine::GameObject* clicked);
  void OnClickbackBtn(engine::GameObject* clicked);
  void OnClickhomeBtn(engine::GameObject* clicked);
  void OnClickAdsBtn(engine::GameObject* clicked);

  // "{0:N0}": the whole number with thousands separators (12,345).
  static std::string FormatN0(int64_t value);

  // The bar, hidden, under parent.
  static UplineUI* Build(engine::Transform* parent);

 private:
  void CatchUp();
  void show_info();
  void CountUp(float dt);
  void Regenerate(float dt);
};
