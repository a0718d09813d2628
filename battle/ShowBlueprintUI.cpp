/*
 * Shows one piece in a pop-up and gives the screen state back when it closes. The close button
 * only starts the closing clip and schedules disable, which does the real closing, while a direct
 * call of disable closes without waiting. Two flags keep these paths apart: isshow accepts one
 * click per opening, and isopen stays set until disable has run. Banner and state are thus
 * released once per opening.
 */
#include "battle/ShowBlueprintUI.h"

#include <array>
#include <string>

#include "CommonBase/AdsManager.h"
#include "battle/ResultLayout.h"
#include "battle/gamebackctl.h"
#include "foundation/AudioController.h"
#include "menus/MenuBackController.h"
#include "menus/MidLoading.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const char* ShowPieceUI::KindName(int type) {
  static constexpr std::array<const char*, 6> names{
      "Fighter Piece",
      "Armor Piece",
      "Machine Gun Piece",
      "Long-Range Missile Piece",
      "Multiple Target Missile Piece",
      "Missile Lure Piece",
  };
  // The range check comes before the cast, since a negative type would turn into a huge index.
  if (type < 0 || type >= static_cast<int>(names.size())) return nullptr;
  return names[static_cast<size_t>(type)];
}

void ShowPieceUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
}

void ShowPieceUI::enable(const PieceData& pd) {
  // A reopening during the closing clip ends the last opening first.
  if (isopen) disable();
  // This follows the disable above, which hides the banner; the other way round a reopened pop-up
  // would lose it.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowBanner();
  if (!objui) objui = gameObject();
  objui->SetActive(true);
  isshow = true;
  isopen = true;
  ResultLayout::PlayPop(scaleanima.get(), true);
  if (pieceflag) pieceflag->spriteName = "GY_SP_" + std::to_string(pd.id);
  // Odd ids get the S frame and even ones the Z frame: id 7 shows GY_SP_7 in JS_jiangLi_S.
  if (piecekuang) piecekuang->spriteName = pd.id % 2 != 0 ? "JS_jiangLi_S" : "JS_jiangLi_Z";
  // An unknown type leaves the label with its previous text.
  if (namelabel)
    if (const char* name = KindName(pd.type)) namelabel->text = name;
  if (infolabel) infolabel->text = "One piece is used to unlock \"" + pd.description + "\"";
}

void ShowPieceUI::OnClickcloseBtn(GameObject* /*btn*/) {
  // A second click during the closing clip stops here, so the clip isn't restarted.
  if (!isshow) return;
  isshow = false;
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  // The delay is the length PlayPop returns, which keeps the box active until the clip has played.
  Invoke("disable", length, [this] { disable(); });
}

void ShowPieceUI::disable() {
  if (!isopen) return;
  isopen = false;
  isshow = false;
  // Drops a close still waiting from the button; otherwise it could shut a pop-up opened again in
  // the meantime.
  CancelInvoke("disable");
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  // The same pop-up serves battle and menu, so loadlevel picks the controller whose state is
  // popped.
  if (MidLoading::loadlevel == 2) {
    if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
  } else if (MenuBackController::instance) {
    MenuBackController::instance->BackMenuUIstate();
  }
  if (objui) objui->SetActive(false);
}

ShowPieceUI* ShowPieceUI::Build(engine::Transform* uiroot) {
  GameObject* root = ResultLayout::Root("ShowPieceUI", uiroot, 45, 0.5f);
  ShowPieceUI* ui = root->AddComponent<ShowPieceUI>();
  ui->objui = root;
  GameObject* box = GameObject::Create("box", root->transform());
  ui->scaleanima = ResultLayout::PopClip(box);
  engine::Transform* t = box->transform();
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 420.0f, 300.0f);
  ui->namelabel = ResultLayout::Text("name", t, Vector3(0.0f, 106.0f, 0.0f), 400.0f, 28.0f, "",
                                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ui->piecekuang =
      ResultLayout::Picture("kuang", t, "JS_jiangLi_Z", Vector3(0.0f, 26.0f, 0.0f), 96.0f, 96.0f);
  ui->pieceflag = ResultLayout::Picture("piece", t, "GY_SP_0", Vector3(0.0f, 26.0f, 0.0f), 72.0f, 72.0f);
  ui->infolabel = ResultLayout::Text("info", t, Vector3(0.0f, -56.0f, 0.0f), 400.0f, 18.0f);
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -112.0f, 0.0f), 160.0f, 48.0f, "OK");
  return ui;
}
