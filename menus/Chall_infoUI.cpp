/*
 * Shows a help pop-up for one of four challenge modes, numbered 6 to 9. Build() makes the template
 * with its texts and three piece slots and leaves it inactive; enable() later fills it for one
 * mode and opens it. The two slot arrays run in parallel, so entry k of both belongs to the same
 * slot.
 */
#include "menus/Chall_infoUI.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "menus/Challenge_item.h"
#include "menus/Blueprint_item.h"

using engine::GameObject;
using engine::Vector3;

void Chall_infoUI::Start() {
  if (closebtn)
    engine::EventListener::Get(closebtn.get())->onClick.Set([this](GameObject* b) { OnClickcloseBtn(b); });
}

void Chall_infoUI::enable(int challindex) {
  // infocontent has four entries, read at challindex - 6, so another index would fall outside it.
  // The pop-up then stays as it was.
  if (challindex < 6 || challindex > 9) return;
  OpenNow();
  if (name_label) name_label->text = Challenge_item::ModeName(challindex);
  if (info_label) info_label->text = infocontent[static_cast<size_t>(challindex - 6)];
  // Clearing first means that without a data controller all slots are hidden, not left with the
  // last mode's pieces.
  getpiecelist.clear();
  if (MenuDataController::instance) getpiecelist = MenuDataController::instance->GetChallgePiece(challindex);
  for (size_t k = 0; k < pieceobj.size(); ++k) {
    // With two pieces, slots 0 and 1 show and slot 2 is hidden. A fourth piece would find no slot
    // and is passed over.
    const bool has = k < getpiecelist.size();
    if (pieceobj[k]) pieceobj[k]->SetActive(has);
    if (has && pieceitem[k]) pieceitem[k]->enable(getpiecelist[k], 1);
  }
}

void Chall_infoUI::OnClickcloseBtn(GameObject* clicked) {
  // The sound depends on CloseAnimated() returning true, so a click it turns down stays silent.
  if (CloseAnimated()) ClickSound(clicked, AudioType::UI_BTN);
}

engine::GameObject* Chall_infoUI::Build() {
  using L = ResultLayout;
  GameObject* go = GameObject::Create("chall_infoUI");
  go->AddComponent<engine::Panel>()->depth = 30;
  Chall_infoUI* ui = go->AddComponent<Chall_infoUI>();
  ui->usebanner = true;
  engine::Transform* t = Frame(ui, 600.0f, 330.0f);
  ui->objui = t->gameObject();
  ui->name_label = L::Text("name", t, Vector3(0.0f, 130.0f, 0.0f), 440.0f, 28.0f);
  engine::Label* info = L::Text("info", t, Vector3(0.0f, 28.0f, 0.0f), 560.0f, 16.0f);
  info->alignment = engine::TextAlignment::Left;
  info->SetDimensions(560.0f, 150.0f);
  ui->info_label = info;
  L::Text("drops", t, Vector3(0.0f, -78.0f, 0.0f), 440.0f, 18.0f, "Pieces you can win",
          engine::Color(1.0f, 0.9f, 0.5f, 1.0f));
  for (size_t k = 0; k < 3; ++k) {
    GameObject* slot = GameObject::Create("piece" + std::to_string(k), t);
    // x comes to -80, 0 and 80, which centres the row.
    slot->transform()->SetLocalPosition({-80.0f + 80.0f * static_cast<float>(k), -122.0f, 0.0f});
    ui->pieceobj[k] = slot;
    ui->pieceitem[k] = Piece_item::Build("item", slot->transform(), Vector3::zero(), 58.0f, false);
  }
  engine::EventListener* close =
      L::Button("closebtn", t, Vector3(280.0f, 150.0f, 0.0f), 44.0f, 44.0f, "", "circle");
  close->GetComponent<engine::Sprite>()->color = engine::Color(0.75f, 0.2f, 0.2f, 1.0f);
  L::Picture("x", close->transform(), "close", Vector3::zero(), 28.0f, 28.0f);
  ui->closebtn = close->gameObject();
  // The order must follow the mode numbers: survival (6), team death match (7), defend the base
  // (8), free for all (9).
  ui->infocontent = {
      "1.There are 20 rounds enemy.\n2.Hold on as long as you can.\n3.You can earn diamonds, lots of "
      "experiences "
      "and even the pieces.",
      "1.It's team competition mode.\n2.Fight with your teammates.\n3.You can earn diamonds, lots of "
      "experiences "
      "and even the pieces.",
      "1.Your target is the enemy's buildings.\n2.Destroy the enemy's buildings and protect yours.\n3.You "
      "have 5 "
      "mins.\n4.You can earn diamonds, lots of experiences and even the pieces.",
      "1.All planes are enemies!\n2.You have 5 mins to fight.\n3.You can earn diamonds, lots of experiences "
      "and "
      "even the pieces.",
  };
  go->SetActive(false);
  return go;
}
