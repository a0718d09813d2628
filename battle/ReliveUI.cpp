/*
 * Runs the revive offer as a pause with two ways out. enable shows the panel and stops time, and
 * one of the two click handlers ends the offer through disable, which hides the panel and starts
 * time again. isshow is set by enable and cleared by the answer that goes through, so later taps
 * are ignored. Build makes the widgets hidden and wires them into the component's fields.
 */
#include "battle/ReliveUI.h"

#include <string>

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "battle/TasksController.h"
#include "battle/gamebackctl.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ReliveUI::Start() {
  if (yesbtn) yesbtn->onClick.Set([this](GameObject* btn) { OnClickyesBtn(btn); });
  if (nobtn) nobtn->onClick.Set([this](GameObject* btn) { OnClicknoBtn(btn); });
  // The first offer of a battle shows the medium rectangle and the banner.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) {
    ads->ShowMREC();
    ads->ShowBanner();
  }
}

void ReliveUI::enable() {
  if (!optionobj) optionobj = gameObject();
  optionobj->SetActive(true);
  isshow = true;
  // Scaled time stands still from here until disable sets it back to 1, so a path that closes the
  // panel without disable would leave the battle frozen.
  engine::Time::timeScale = 0.0f;
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (ownlabel && prefs) {
    prefs->readbase();
    ownlabel->text = "You own " + std::to_string(prefs->alldiamond);
  }
  // Clears the hint that a failed purchase in an earlier offer may have left visible.
  if (hintwi) hintwi->SetAlpha(0.0f);
  Platform::ShowFeatureView();
}

void ReliveUI::OnClickyesBtn(GameObject* /*btn*/) {
  if (!isshow) return;
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  // A refused payment returns with isshow still set and time still stopped: the offer stays open,
  // the hint appears, and the player can still give up.
  if (!prefs || !prefs->DecDiamond(price)) {
    if (hintwi) hintwi->SetAlpha(1.0f);
    return;
  }
  isshow = false;
  // The fighter is reset before disable, so it is back in place when time starts to run again.
  if (plane_smothfollow::instance) plane_smothfollow::instance->Reset_posrot();
  disable();
  Platform::HideFeatureView();
  Platform::zelkEvent_level(GlobalInf::CurrentLevel, 10);
}

void ReliveUI::OnClicknoBtn(GameObject* btn) {
  if (!isshow) return;
  isshow = false;
  // The click sound depends on btn, so a call with null gives up silently.
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  if (TasksController::instance) TasksController::instance->gameover_relive();
  if (plane_smothfollow::instance) plane_smothfollow::instance->target = nullptr;
  disable();
}

void ReliveUI::disable() {
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) {
    ads->HideBanner();
    ads->HideMREC();
  }
  if (optionobj) optionobj->SetActive(false);
  if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
  // Time goes to normal speed whatever it was before the offer.
  engine::Time::timeScale = 1.0f;
}

ReliveUI* ReliveUI::Build(engine::Transform* uiroot) {
  // Root returns an inactive object, so the widgets added below stay invisible until enable
  // activates it.
  GameObject* root = ResultLayout::Root("ReliveUI", uiroot, 40, 0.55f);
  ReliveUI* ui = root->AddComponent<ReliveUI>();
  ui->optionobj = root;
  engine::Transform* t = root->transform();
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 440.0f, 280.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 96.0f, 0.0f), 400.0f, 32.0f, "Revive?",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  // The text is built from price, the same constant the payment uses, so the two can't drift
  // apart.
  ResultLayout::Text("body", t, Vector3(0.0f, 44.0f, 0.0f), 400.0f, 20.0f,
                     "Fly on from here for " + std::to_string(price) + " diamonds.");
  ResultLayout::Picture("gem", t, "GY_zuanShi_01", Vector3(-90.0f, 2.0f, 0.0f), 32.0f, 32.0f);
  ui->ownlabel = ResultLayout::Text("own", t, Vector3(10.0f, 2.0f, 0.0f), 200.0f, 22.0f);
  engine::Label* hint = ResultLayout::Text("hint", t, Vector3(0.0f, -36.0f, 0.0f), 400.0f, 18.0f,
                                           "Not enough diamonds!", Color(1.0f, 0.4f, 0.3f, 1.0f));
  ui->hintwi = hint;
  ui->yesbtn = ResultLayout::Button("yesbtn", t, Vector3(-90.0f, -96.0f, 0.0f), 150.0f, 52.0f, "Revive");
  ui->nobtn =
      ResultLayout::Button("nobtn", t, Vector3(90.0f, -96.0f, 0.0f), 150.0f, 52.0f, "Give up", "JS_anNiuHui");
  return ui;
}
