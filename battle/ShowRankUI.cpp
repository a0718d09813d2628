/*
 * Opens a pop-up with the player's current rank badge and returns to the previous battle state on
 * closing. The badge is chosen anew at each opening from the stored experience record. Closing by
 * button plays the clip first and then calls disable, whereas calling disable directly skips the
 * clip and cancels any close still pending. As isopen is cleared on the first pass,
 * BackGameUIstate runs once per opening.
 */
#include "battle/ShowRankUI.h"

#include <string>

#include "battle/ResultLayout.h"
#include "battle/gamebackctl.h"
#include "foundation/GamePlayerprefs.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ShowRankUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
}

void ShowRankUI::enable() {
  // A reopening during the closing clip ends the last opening first.
  if (isopen) disable();
  if (!objui) objui = gameObject();
  objui->SetActive(true);
  isshow = true;
  isopen = true;
  ResultLayout::PlayPop(scaleanima.get(), true);
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  // Without a badge or stored data the pop-up still opens and can be closed, with the badge left
  // as it was.
  if (!rankflag || !prefs) return;
  const expdata e = prefs->GetExp(-1);
  // Levels above 18 share the prefix 19: level 18 gives "18." and level 23 gives "19.", each
  // followed by the record's name.
  rankflag->spriteName = (e.level > 18 ? std::string("19") : std::to_string(e.level)) + "." + e.name;
  // Both branches set size and position, because the sprite is reused and may hold the other
  // layout from an earlier opening.
  if (e.level > 14) {
    rankflag->SetDimensions(78.0f, 67.0f);
    rankflag->transform()->SetLocalPosition(Vector3(-2.0f, -20.0f, 0.0f));
  } else {
    rankflag->SetDimensions(64.0f, 70.0f);
    rankflag->transform()->SetLocalPosition(Vector3(0.0f, -20.0f, 0.0f));
  }
}

void ShowRankUI::OnClickcloseBtn(GameObject* /*btn*/) {
  if (!isshow) return;
  // Cleared before the clip starts, so further clicks are ignored while isopen still lets the
  // delayed disable through.
  isshow = false;
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  Invoke("disable", length, [this] { disable(); });
}

void ShowRankUI::disable() {
  if (!isopen) return;
  isopen = false;
  isshow = false;
  CancelInvoke("disable");
  if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
  if (objui) objui->SetActive(false);
}

ShowRankUI* ShowRankUI::Build(engine::Transform* uiroot) {
  GameObject* root = ResultLayout::Root("ShowRankUI", uiroot, 45, 0.5f);
  ShowRankUI* ui = root->AddComponent<ShowRankUI>();
  ui->objui = root;
  GameObject* box = GameObject::Create("box", root->transform());
  ui->scaleanima = ResultLayout::PopClip(box);
  engine::Transform* t = box->transform();
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 360.0f, 280.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 96.0f, 0.0f), 340.0f, 32.0f, "Rank Up!",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Text("body", t, Vector3(0.0f, 52.0f, 0.0f), 340.0f, 18.0f, "You have reached a new rank.");
  ui->rankflag = ResultLayout::Picture("rankflag", t, "1.", Vector3(0.0f, -20.0f, 0.0f), 64.0f, 70.0f);
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -104.0f, 0.0f), 160.0f, 48.0f, "OK");
  return ui;
}
