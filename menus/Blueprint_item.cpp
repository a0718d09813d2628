/*
 * Shows one piece as a tappable icon and passes a tap on to the pop-up of the running scene. An
 * icon is either assembled completely in code or finds its missing frame and listener on its own
 * object. Showing a piece also stores its record, which the tap handler later hands over.
 */
#include "menus/Blueprint_item.h"

#include "battle/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"

using engine::GameObject;
using engine::Vector3;

void Piece_item::Start() {
  // An icon made by Build() already has its listener; others take the one of their own object.
  if (!itembtn) itembtn = engine::EventListener::Get(gameObject());
  itembtn->onClick.Set([this](GameObject* btn) { OnClickitembtn(btn); });
}

void Piece_item::enable(const PieceData& pd, int num) {
  // This is a copy, so a later tap does not depend on the caller's record still existing.
  curpiecedata = pd;
  if (pieceflag) pieceflag->spriteName = "GY_SP_" + std::to_string(pd.id);
  if (piecenumlabel) piecenumlabel->text = std::to_string(num);
  if (!piecekuang) piecekuang = gameObject()->GetComponent<engine::Sprite>();
  // The frame depends on whether the id is odd: id 3 gets JS_jiangLi_S, id 4 gets JS_jiangLi_Z.
  if (piecekuang) piecekuang->spriteName = pd.id % 2 != 0 ? "JS_jiangLi_S" : "JS_jiangLi_Z";
}

void Piece_item::OnClickitembtn(GameObject* /*btn*/) {
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  // Level 0 goes to the menu's controller and level 2 to the battle's; with other values the tap
  // only plays its sound.
  if (MidLoading::loadlevel == 0) {
    if (MenuUIController::instance) MenuUIController::instance->enable_pieceui(curpiecedata);
  } else if (MidLoading::loadlevel == 2) {
    if (GameUIController::instance) GameUIController::instance->enable_pieceui(curpiecedata);
  }
}

Piece_item* Piece_item::Build(const std::string& name, engine::Transform* parent, Vector3 pos, float size,
                              bool count) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* frame = go->AddComponent<engine::Sprite>();
  frame->spriteName = "JS_jiangLi_Z";
  frame->SetDimensions(size, size);
  auto* item = go->AddComponent<Piece_item>();
  item->piecekuang = frame;
  GameObject* icon = GameObject::Create("icon", go->transform());
  auto* picture = icon->AddComponent<engine::Sprite>();
  picture->spriteName = "GY_SP_0";
  picture->SetDimensions(size * 0.7f, size * 0.7f);
  picture->depth = 1;
  item->pieceflag = picture;
  // Without a count piecenumlabel stays empty, and enable() then skips the number.
  if (count) {
    GameObject* num = GameObject::Create("num", go->transform());
    // For size 60 this gives -42: 30 down to the frame's lower edge plus 12, half the label's
    // height.
    num->transform()->SetLocalPosition(Vector3(0.0f, -size * 0.5f - 12.0f, 0.0f));
    auto* label = num->AddComponent<engine::Label>();
    label->fontSize = 18.0f;
    label->alignment = engine::TextAlignment::Center;
    label->SetDimensions(size + 30.0f, 24.0f);
    label->depth = 2;
    item->piecenumlabel = label;
  }
  item->itembtn = engine::EventListener::Get(go);
  return item;
}
