/*
 * Runs the settings pop-up: it draws the switches from GlobalInf, and each press updates
 * GlobalInf, the knob or mark, and the stored preference together. GlobalInf is the shared truth,
 * so initinfo can redraw everything from it at each opening. InBattle splits the opening and
 * closing paths: the menu uses the animated ones of MenuPopup, the battle shows and hides at once
 * and goes through its own controllers. Build creates the objects and fills the button fields,
 * which Start then binds to the handlers.
 */
#include "menus/optionUI.h"

#include "CommonBase/AdsManager.h"
#include "battle/GameUIController.h"
#include "battle/ResultLayout.h"
#include "battle/UIController.h"
#include "battle/gamebackctl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

void Sound(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

const Color kGold(1.0f, 0.85f, 0.3f, 1.0f);

}  // namespace

// Read afresh at each call and not stored, so opening, closing and popping the state follow the
// scene that is loaded at that moment.
bool optionUI::InBattle() {
  return MidLoading::loadlevel == 2;
}

void optionUI::Start() {
  // Taking the handler as a member pointer lets one lambda wire all six buttons; a button that is
  // null is skipped.
  auto bind = [this](engine::Ref<engine::EventListener>& button, void (optionUI::*handler)(GameObject*)) {
    if (button) button->onClick.Set(this, [this, handler](GameObject* go) { (this->*handler)(go); });
  };
  bind(musicbtn, &optionUI::OnClickmusicBtn);
  bind(sfxbtn, &optionUI::OnClicksfxBtn);
  bind(invertybtn, &optionUI::OnClickyBtn);
  bind(buttonctlbtn, &optionUI::OnClickbuttonctlBtn);
  bind(gravityctlbtn, &optionUI::OnClickgravityctlBtn);
  bind(closebtn, &optionUI::OnClickcloseBtn);
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) {
    ads->ShowInterstial();
    ads->ShowBanner();
  }
}

void optionUI::enable() {
  // Drawn before Show, so the knobs and marks already match the settings when the pop-up appears.
  initinfo();
  Show(true);
  isshow = true;
}

void optionUI::Knob(Transform* knob, bool on) {
  if (!knob) return;
  // Only x moves; y and z are read back and kept. On is the left end, off the right.
  Vector3 p = knob->localPosition();
  p.x = on ? knobon : knoboff;
  knob->SetLocalPosition(p);
}

// Reads every setting again instead of trusting the last drawing, because the pop-up of the other
// scene changes the same GlobalInf values.
void optionUI::initinfo() {
  // Any control type other than BUTTON is drawn as tilt, so exactly one of the two marks is lit.
  const bool stick = GlobalInf::PlaneCtrlType == PLANECTRLTYPE::BUTTON;
  if (btnselect) btnselect->SetActive(stick);
  if (graselect) graselect->SetActive(!stick);
  Knob(musicselect.get(), GlobalInf::ismusic);
  Knob(sfxselect.get(), GlobalInf::issfx);
  Knob(yselect.get(), GlobalInf::isinverty);
  if (!InBattle()) {
    OpenDelayed(true);
  } else {
    // The battle stands still behind the pop-up: no clip, full size at once.
    if (scaleanima) scaleanima->transform()->SetLocalScale(Vector3::one());
  }
}

// Switching off silences the music in either scene, while switching on starts it only when
// loadlevel is 0. The knob, the flag and the stored value change in both cases.
void optionUI::OnClickmusicBtn(GameObject*) {
  if (GlobalInf::ismusic) {
    Knob(musicselect.get(), false);
    GlobalInf::ismusic = false;
    PrefsKeys::Set(PrefsKeys::ismusic, 0);
    if (AudioController::instance) AudioController::instance->turnOffMusic();
  } else {
    Knob(musicselect.get(), true);
    GlobalInf::ismusic = true;
    PrefsKeys::Set(PrefsKeys::ismusic, 1);
    // The battle's music starts again with the next battle.
    if (MidLoading::loadlevel == 0 && AudioController::instance) AudioController::instance->turnOnMusic();
  }
}

void optionUI::OnClicksfxBtn(GameObject*) {
  // Flipped first, because the knob and the stored value below are both taken from the new state.
  GlobalInf::issfx = !GlobalInf::issfx;
  Knob(sfxselect.get(), GlobalInf::issfx);
  PrefsKeys::Set(PrefsKeys::issfx, GlobalInf::issfx ? 1 : 0);
}

void optionUI::OnClickyBtn(GameObject*) {
  Sound(AudioType::UI_BTN1);
  GlobalInf::isinverty = !GlobalInf::isinverty;
  Knob(yselect.get(), GlobalInf::isinverty);
  PrefsKeys::Set(PrefsKeys::isinverty, GlobalInf::isinverty ? 1 : 0);
}

// Shared by both control buttons. type is the integer value of a PLANECTRLTYPE, and that same
// integer is what gets stored.
void optionUI::ChooseControl(int type) {
  const PLANECTRLTYPE chosen = static_cast<PLANECTRLTYPE>(type);
  // Pressing the control already in use does nothing: no sound, no redraw and no write.
  if (GlobalInf::PlaneCtrlType == chosen) return;
  // Must be set before setcontrollUI, which is given no argument to tell it the choice.
  GlobalInf::PlaneCtrlType = chosen;
  Sound(AudioType::UI_BTN);
  if (InBattle() && UIController::instance) UIController::instance->setcontrollUI();
  if (btnselect) btnselect->SetActive(chosen == PLANECTRLTYPE::BUTTON);
  if (graselect) graselect->SetActive(chosen == PLANECTRLTYPE::GRAVITY);
  PrefsKeys::Set(PrefsKeys::controltype, type);
}

void optionUI::OnClickbuttonctlBtn(GameObject*) {
  ChooseControl(static_cast<int>(PLANECTRLTYPE::BUTTON));
}

void optionUI::OnClickgravityctlBtn(GameObject*) {
  ChooseControl(static_cast<int>(PLANECTRLTYPE::GRAVITY));
}

void optionUI::OnClickcloseBtn(GameObject*) {
  // The banner is hidden ahead of the isshow check, so even a press that is otherwise ignored
  // takes it down.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  // Once isshow is cleared, a further press stops here, without a sound or a second close.
  if (!isshow) return;
  Sound(AudioType::UI_BTN);
  if (InBattle()) {
    // In the battle the flag is cleared first and the rest is left to GameUIController, which owns
    // the closing there; the menu plays its closing animation instead.
    isshow = false;
    if (GameUIController::instance) GameUIController::instance->disable_optionui();
    return;
  }
  CloseAnimated();
}

void optionUI::disable() {
  if (InBattle()) {
    // No clip in the battle: the pop-up simply goes.
    isshow = false;
    // Keeps PopState to one call per showing. Without it, a second disable would pop a state that
    // belongs to another panel.
    if (!IsShown()) return;
    Show(false);
    PopState();
    return;
  }
  MenuPopup::disable();
}

// Sends the pop to the stack of the current scene. In the battle the base version is not called,
// so a battle pop-up leaves the menu's stack alone.
void optionUI::PopState() {
  if (InBattle()) {
    if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
    return;
  }
  MenuPopup::PopState();
}

namespace {

constexpr float kFrameW = 480.0f;
constexpr float kFrameH = 370.0f;

// A row's caption on the left and its switch on the right; returns the switch's knob.
Transform* SwitchRow(Transform* frame, const char* name, const char* caption, float y,
                     engine::Ref<engine::EventListener>& button) {
  engine::Label* label =
      ResultLayout::Text("caption", frame, Vector3(-70.0f, y, 0.0f), 260.0f, 24.0f, caption);
  label->alignment = engine::TextAlignment::Left;
  // The track is the press target and the knob is its child, so the knob's x counts from the
  // track's centre: with the track at 140, the knob stands at 116 when on and at 164 when off.
  engine::Sprite* track =
      ResultLayout::Picture(name, frame, "GY_huaDongTiaoAnNiuKuang", Vector3(140.0f, y, 0.0f), 100.0f, 40.0f);
  button = engine::EventListener::Get(track->gameObject());
  // Built in the on position whatever the setting is; initinfo moves it before the pop-up is
  // shown.
  return ResultLayout::Picture("knob", track->transform(), "GY_huaDongTiaoAnNiu",
                               Vector3(optionUI::knobon, 0.0f, 0.0f), 44.0f, 36.0f)
      ->transform();
}

// A control choice with its mark in the corner; returns the mark.
GameObject* ControlChoice(Transform* frame, const char* name, const char* caption, float x, float y,
                          engine::Ref<engine::EventListener>& button) {
  // The listener goes out through the reference, for Start to bind, and the mark is returned, for
  // initinfo and ChooseControl to switch.
  button = ResultLayout::Button(name, frame, Vector3(x, y, 0.0f), 120.0f, 46.0f, caption, "button");
  engine::Sprite* mark = ResultLayout::Picture("select", button->transform(), "check",
                                               Vector3(50.0f, 16.0f, 0.0f), 30.0f, 30.0f);
  return mark->gameObject();
}

}  // namespace

optionUI* optionUI::Build(Transform* parent, bool withcredits) {
  GameObject* root = GameObject::Create("optionUI", parent);
  root->AddComponent<engine::Panel>()->depth = 40;
  optionUI* ui = root->AddComponent<optionUI>();
  ui->uiobj = root;
  Transform* frame = Frame(ui, kFrameW, kFrameH);
  // The frame's origin is its centre, so top is 185 and rows are placed by their distance below
  // it: music at 90, sound effects at 35, pitch at -20 and controls at -77. The credits button
  // counts up from the bottom edge, to -149.
  const float top = kFrameH * 0.5f;
  ResultLayout::Text("title", frame, Vector3(0.0f, top - 36.0f, 0.0f), 300.0f, 30.0f, "Settings", kGold);
  engine::Sprite* close = ResultLayout::Picture(
      "closebtn", frame, "close", Vector3(kFrameW * 0.5f - 30.0f, top - 30.0f, 0.0f), 44.0f, 44.0f);
  ui->closebtn = engine::EventListener::Get(close->gameObject());
  // Each row yields two things: the returned knob and, through the last argument, the listener for
  // the button field.
  ui->musicselect = SwitchRow(frame, "musicbtn", "Music", top - 95.0f, ui->musicbtn);
  ui->sfxselect = SwitchRow(frame, "sfxbtn", "Sound effects", top - 150.0f, ui->sfxbtn);
  ui->yselect = SwitchRow(frame, "invertybtn", "Invert pitch", top - 205.0f, ui->invertybtn);
  const float controls = top - 262.0f;
  ResultLayout::Text("controlcaption", frame, Vector3(-150.0f, controls, 0.0f), 120.0f, 24.0f, "Controls")
      ->alignment = engine::TextAlignment::Left;
  ui->btnselect = ControlChoice(frame, "buttonctlbtn", "Stick", 20.0f, controls, ui->buttonctlbtn);
  ui->graselect = ControlChoice(frame, "gravityctlbtn", "Tilt", 155.0f, controls, ui->gravityctlbtn);
  if (withcredits) {
    engine::EventListener* credits = ResultLayout::Button(
        "creditsbtn", frame, Vector3(0.0f, -top + 36.0f, 0.0f), 150.0f, 42.0f, "Credits", "button_blue");
    // Bound here and not in Start, because the button has no field in the class. A null go runs
    // the same steps without the click sound.
    credits->onClick.Set(ui, [ui](GameObject* go) {
      if (go) Sound(AudioType::UI_BTN);
      // The credits stand in for the settings; closing them brings the settings back.
      ui->disable();
      if (MenuUIController::instance) MenuUIController::instance->enable_creditsui();
    });
  }
  ui->FrameScale(0.1f);
  // Switched off only after the whole tree is built; enable is what brings it up.
  root->SetActive(false);
  return ui;
}
