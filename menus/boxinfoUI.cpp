/*
 * Shows a grid of the pieces a box may hold. Build creates ten empty slots and leaves the pop-up
 * hidden, and Start fills them from the piece list in MenuDataController. Opening and closing go
 * through MenuPopup, with enable and disable also switching the shared banner on and off as a
 * pair.
 */
#include "menus/boxinfoUI.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "menus/BoxPopups.h"
#include "menus/Blueprint_item.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void boxinfoUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
  const MenuDataController* store = MenuDataController::instance;
  if (!store) return;
  // The shorter of the two lists sets the limit, so surplus slots stay as Build made them and
  // surplus pieces are not shown.
  for (size_t k = 0; k < pieceitem.size() && k < store->piecedata.size(); ++k) {
    if (!pieceitem[k]) continue;
    pieceitem[k]->enable(store->piecedata[k], 1);
    // The label is found by the object name given in Build, so the two strings must match.
    if (engine::Transform* name = pieceitem[k]->transform()->Find("name"))
      if (auto* label = name->gameObject()->GetComponent<engine::Label>())
        label->text = store->piecedata[k].description;
  }
}

void boxinfoUI::enable() {
  OpenNow();
  BoxPopups::Banner(true);
}

void boxinfoUI::OnClickcloseBtn(GameObject* btn) {
  // When CloseAnimated refuses, the click ends here without a sound.
  if (!CloseAnimated()) return;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

void boxinfoUI::disable() {
  // Without this test, a call on a hidden pop-up would still switch the banner off.
  if (!IsShown()) return;
  BoxPopups::Banner(false);
  MenuPopup::disable();
}

boxinfoUI* boxinfoUI::Build(engine::Transform* parent) {
  GameObject* root = GameObject::Create("boxinfoUI", parent);
  root->AddComponent<engine::Panel>()->depth = 38;
  auto* ui = root->AddComponent<boxinfoUI>();
  ui->uiobj = root;
  engine::Transform* t = Frame(ui, 560.0f, 330.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 136.0f, 0.0f), 500.0f, 26.0f, "Box Contents",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Text("info", t, Vector3(0.0f, 106.0f, 0.0f), 520.0f, 16.0f,
                     "Diamonds, coins, energy, and perhaps one of these pieces:");
  for (size_t k = 0; k < ui->pieceitem.size(); ++k) {
    // Two rows of five, centred on x = 0: k = 6 is column 1 of the lower row, at x = (1 - 2) * 104
    // = -104 and y = -58.
    const float x = (static_cast<float>(k % 5) - 2.0f) * 104.0f;
    const float y = k < 5 ? 42.0f : -58.0f;
    Piece_item* item = Piece_item::Build("piece" + std::to_string(k), t, Vector3(x, y, 0.0f), 58.0f, false);
    item->piecekuang->depth = 1;
    item->pieceflag->depth = 2;
    ResultLayout::Text("name", item->transform(), Vector3(0.0f, -42.0f, 0.0f), 100.0f, 13.0f)->depth = 2;
    ui->pieceitem[k] = item;
  }
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -136.0f, 0.0f), 150.0f, 44.0f, "OK");
  root->SetActive(false);
  return ui;
}
