#include "menus/boxinfoUI.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "menus/MenuBackController.h"
#include "menus/Piece_item.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void boxinfoUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
  const MenuDataController* store = MenuDataController::instance;
  if (!store) return;
  for (size_t k = 0; k < pieceitem.size() && k < store->piecedata.size(); ++k) {
    if (!pieceitem[k]) continue;
    pieceitem[k]->enable(store->piecedata[k], 1);
    if (engine::Transform* name = pieceitem[k]->transform()->Find("name"))
      if (auto* label = name->gameObject()->GetComponent<engine::Label>())
        label->text = store->piecedata[k].description;
  }
}

void boxinfoUI::enable() {
  if (!objui) objui = gameObject();
  objui->SetActive(true);
  ResultLayout::PlayPop(scaleanima.get(), true);
  isshow = true;
}

void boxinfoUI::OnClickcloseBtn(GameObject* btn) {
  if (!isshow) return;
  isshow = false;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  Invoke("disable", length, [this] { disable(); });
}

void boxinfoUI::disable() {
  // Pops once per opening.
  if (!objui || !objui->activeSelf()) return;
  CancelInvoke("disable");
  isshow = false;
  if (scaleanima) scaleanima->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  if (objui) objui->SetActive(false);
}

boxinfoUI* boxinfoUI::Build(engine::Transform* parent) {
  GameObject* root = ResultLayout::Root("boxinfoUI", parent, 38, 0.6f);
  engine::EventListener::Get(root->transform()->Find("shade")->gameObject());
  auto* ui = root->AddComponent<boxinfoUI>();
  ui->objui = root;
  GameObject* box = GameObject::Create("box", root->transform());
  ui->scaleanima = ResultLayout::PopClip(box);
  engine::Transform* t = box->transform();
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 560.0f, 330.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 136.0f, 0.0f), 500.0f, 26.0f, "Box Contents",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Text("info", t, Vector3(0.0f, 106.0f, 0.0f), 520.0f, 16.0f,
                     "Besides diamonds, coins and energy, a box may hold one of these pieces:");
  for (size_t k = 0; k < ui->pieceitem.size(); ++k) {
    const float x = (static_cast<float>(k % 5) - 2.0f) * 104.0f;
    const float y = k < 5 ? 42.0f : -58.0f;
    Piece_item* item = Piece_item::Build("piece" + std::to_string(k), t, Vector3(x, y, 0.0f), 58.0f, false);
    item->piecekuang->depth = 1;
    item->pieceflag->depth = 2;
    ResultLayout::Text("name", item->transform(), Vector3(0.0f, -42.0f, 0.0f), 100.0f, 13.0f)->depth = 2;
    ui->pieceitem[k] = item;
  }
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -136.0f, 0.0f), 150.0f, 44.0f, "OK");
  return ui;
}
