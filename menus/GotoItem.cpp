#include "menus/GotoItem.h"

#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "menus/MenuUIController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void GotoItem::Start() {
  if (!gotobtn) gotobtn = engine::EventListener::Get(gameObject());
  gotobtn->onClick.Set([this](GameObject* btn) { OnClickgotoBtn(btn); });
}

void GotoItem::enable(const gotoinfo& info) {
  curgoto_islock = info.islock;
  curgoto_curlv = info.curlv;
  std::string text;
  std::string flag;
  if (info.curlv >= 0) {
    text = "level " + std::to_string(info.curlv / 6 + 1) + "-" + std::to_string(info.curlv % 6 + 1);
    const MenuDataController* store = MenuDataController::instance;
    const size_t lv = static_cast<size_t>(info.curlv);
    const int kind = store && lv < store->levelinfo.size() ? store->levelinfo[lv].levelflag : 0;
    flag = kind == 3   ? "ZY_biaoZhiZhanJian"
           : kind == 2 ? "ZY_biaoZhiJianZhu"
           : kind == 1 ? "ZY_biaoZhiFeiJi"
                       : "";
  } else {
    switch (info.curlv) {
      case -1:
        text = "Defend The Base";
        break;
      case -2:
        text = "Free For All";
        break;
      case -3:
        text = "Survival";
        break;
      case -4:
        text = "Team Death Match";
        break;
      case -5:
        text = "open box";
        flag = "CJ_xiangZi";
        break;
      default:
        break;
    }
  }
  if (infolabel) infolabel->text = text;
  if (levelflag) {
    const bool shown = !flag.empty();
    if (shown) {
      levelflag->spriteName = flag;
      levelflag->SetDimensions(40.0f, 32.0f);
    }
    levelflag->gameObject()->SetActive(shown);
  }
  if (lockflag) lockflag->gameObject()->SetActive(info.islock);
}

void GotoItem::OnClickgotoBtn(GameObject* btn) {
  if (curgoto_islock) return;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  if (MenuUIController::instance) MenuUIController::instance->AutoFexdui(curgoto_curlv);
}

GotoItem* GotoItem::Build(engine::Transform* parent) {
  engine::Sprite* back =
      ResultLayout::Picture("orgitem", parent, "JS_wenZiKuangA_TZ", Vector3::zero(), 340.0f, 36.0f);
  back->depth = 1;
  auto* row = back->gameObject()->AddComponent<GotoItem>();
  row->gotobtn = engine::EventListener::Get(back->gameObject());
  row->levelflag = ResultLayout::Picture("levelflag", back->transform(), "ZY_biaoZhiFeiJi",
                                         Vector3(-140.0f, 0.0f, 0.0f), 40.0f, 32.0f);
  row->levelflag->depth = 2;
  row->infolabel = ResultLayout::Text("info", back->transform(), Vector3(-10.0f, 0.0f, 0.0f), 200.0f, 18.0f);
  row->infolabel->alignment = engine::TextAlignment::Left;
  row->infolabel->depth = 2;
  ResultLayout::Text("go", back->transform(), Vector3(130.0f, 0.0f, 0.0f), 70.0f, 16.0f, "GO >",
                     Color(1.0f, 0.85f, 0.3f, 1.0f))
      ->depth = 2;
  row->lockflag =
      ResultLayout::Picture("lockflag", back->transform(), "lock", Vector3(92.0f, 0.0f, 0.0f), 22.0f, 26.0f);
  row->lockflag->depth = 3;
  back->gameObject()->SetActive(false);
  return row;
}
