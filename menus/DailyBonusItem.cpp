/*
 * Draws one day card of the login bonus and pays its reward when clicked. Build() creates the card
 * with both marks hidden, and enable() fills in the reward and shows the marks that fit the day.
 * OnClickClaimBtn() relies on those marks: only a card showing selectsp can be claimed, and
 * claiming swaps that mark for yessp.
 */
#include "menus/DailyBonusItem.h"

#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MainUI.h"
#include "menus/MenuUIController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

void Play(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

void Shown(const engine::Ref<engine::Sprite>& sprite, bool show) {
  if (sprite) sprite->gameObject()->SetActive(show);
}

bool IsShown(const engine::Ref<engine::Sprite>& sprite) {
  return sprite && sprite->gameObject()->activeSelf();
}

}  // namespace

void DailyBonusItem::Start() {
  // Build() already sets the listener; this covers a card that was made without one.
  if (!claimbtn) claimbtn = engine::EventListener::Get(gameObject());
  claimbtn->onClick.Set([this](GameObject* btn) { OnClickClaimBtn(btn); });
}

void DailyBonusItem::enable(int index, const BonusData& data, int dayco, int alday) {
  dailyindex = index;
  // Stored before the reward is chosen, because IsPieces() reads curbonusdata and not the data
  // argument.
  curbonusdata = data;
  curday = dayco;
  if (titlename) titlename->text = "Day" + std::to_string(index + 1);
  // The seventh day has a wider card and so uses the larger icon sizes.
  const bool big = index == 6;
  struct Look {
    const char* sprite;
    float w, h, bigw, bigh, y;
    std::string amount;
  };
  Look look{};
  bool drawn = true;
  if (data.type == 0) {
    look = {"GY_zuanShi_03", 66.0f, 48.0f, 80.0f, 58.0f, -5.5f, std::to_string(data.num)};
  } else if (data.type == 1) {
    look = {"CZ_jinBi_02", 60.0f, 46.0f, 80.0f, 62.0f, -5.0f, std::to_string(data.num)};
  } else if (data.type == 3 && data.num == 131) {
    look = {"ZB_duoMuBiaoDaoDan_02", 74.0f, 37.0f, 102.0f, 51.0f, -5.0f, "M_Through"};
  } else if (IsPieces() && !big) {
    look = {"GY_SP_0", 58.0f, 52.0f, 58.0f, 52.0f, -5.0f, "3"};
  } else {
    // A reward that matches no case, including pieces on the seventh day, leaves the icon and
    // amount as they were.
    drawn = false;
  }
  if (drawn) {
    if (getrewardsp) {
      getrewardsp->spriteName = look.sprite;
      getrewardsp->SetDimensions(big ? look.bigw : look.w, big ? look.bigh : look.h);
      getrewardsp->transform()->SetLocalPosition(Vector3(0.0f, look.y, 0.0f));
    }
    if (getnumlabel) getnumlabel->text = look.amount;
  }
  // The marks are only ever set here.
  if (dayco != -1) {
    // With dayco and alday both 2, cards 0 and 1 are ticked and card 2 can be claimed. With dayco
    // -1 and alday 2, nothing can be claimed and cards 0 to 2 are ticked.
    if (index == alday) Shown(selectsp, true);
    if (index < alday) Shown(yessp, true);
  } else if (index <= alday) {
    Shown(yessp, true);
  }
}

void DailyBonusItem::OnClickClaimBtn(GameObject* /*btn*/) {
  // Today's mark is the claim gate. It is hidden during the claim, so a second click lands here
  // and pays nothing.
  if (!IsShown(selectsp)) {
    // The pieces day explains its piece.
    if (IsPieces() && MenuUIController::instance && MenuDataController::instance)
      if (const PieceData* piece = MenuDataController::instance->Getdroppiece(0))
        MenuUIController::instance->enable_pieceui(*piece);
    return;
  }
  // The claim is recorded with the platform before any reward is paid. The seventh-day check
  // further down reads the platform's count after this call.
  Platform::SetBonusCount();
  Shown(yessp, true);
  if (yesanima) {
    // Build() leaves the tween disabled, so the tick is rewound and played from here, shrinking
    // from double size to normal in 0.25 seconds.
    yesanima->ResetToBeginning();
    yesanima->PlayForward();
  }
  Shown(selectsp, false);
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  // The reward effect starts at the icon, or at the card's centre if there is no icon.
  const Vector3 from = getrewardsp ? getrewardsp->transform()->position() : transform()->position();
  if (curbonusdata.type == 3) {
    Play(AudioType::UI_equiped);
    if (prefs && curbonusdata.num == 131) prefs->save_multiple_bonus();
    // Adds three pieces, the same number enable() writes on the card.
    if (prefs && curbonusdata.num == 4) prefs->addpiece(0, 3);
  } else if (curbonusdata.type == 1) {
    Play(AudioType::UI_getmoney);
    if (prefs) prefs->AddMoney(curbonusdata.num, true);
    if (hub) hub->enable_effectui(from, 0);
  } else if (curbonusdata.type == 0) {
    Play(AudioType::UI_getdiamond);
    if (prefs) prefs->AddDiamod(curbonusdata.num, true);
    if (hub) hub->enable_effectui(from, 1);
  }
  // The seventh day of a cycle is taken.
  if (Platform::GetBonusAlreadyGot() == 6 && prefs) prefs->setbonusfirst(2);
  Platform::zelkEvent_main(0, curday);
  if (hub && hub->mainui) hub->mainui->dis_dailyhint();
}

DailyBonusItem* DailyBonusItem::Build(engine::Transform* parent, int index, float x, float y) {
  const bool big = index == 6;
  // 230 is two cards of 110 plus the gap of 10 between columns, so the seventh day fills two
  // columns exactly.
  const float w = big ? 230.0f : 110.0f;
  const float h = 120.0f;
  engine::Sprite* card = ResultLayout::Picture(("day" + std::to_string(index + 1)).c_str(), parent,
                                               "JS_wenZiKuangB_TZ", Vector3(x, y, 0.0f), w, h);
  // Depths stack the card: background 1, today's highlight 2, texts and icon 3, and the tick on
  // top at 4.
  card->depth = 1;
  auto* item = card->gameObject()->AddComponent<DailyBonusItem>();
  item->dailyindex = index;
  item->claimbtn = engine::EventListener::Get(card->gameObject());
  engine::Transform* t = card->transform();
  item->selectsp = ResultLayout::Picture("selectsp", t, "JS_wenZiKuangC_TZ", Vector3::zero(), w, h);
  item->selectsp->depth = 2;
  item->selectsp->gameObject()->SetActive(false);
  item->titlename = ResultLayout::Text("title", t, Vector3(0.0f, 44.0f, 0.0f), w - 10.0f, 18.0f, "",
                                       Color(1.0f, 0.85f, 0.3f, 1.0f));
  item->titlename->depth = 3;
  item->getrewardsp =
      ResultLayout::Picture("icon", t, "GY_zuanShi_03", Vector3(0.0f, -5.0f, 0.0f), 60.0f, 46.0f);
  item->getrewardsp->depth = 3;
  item->getnumlabel = ResultLayout::Text("num", t, Vector3(0.0f, -42.0f, 0.0f), w - 10.0f, 17.0f);
  item->getnumlabel->depth = 3;
  item->yessp = ResultLayout::Picture("yessp", t, "check", Vector3::zero(), 56.0f, 56.0f);
  item->yessp->depth = 4;
  auto* pop = item->yessp->gameObject()->AddComponent<engine::TweenScale>();
  pop->from = Vector3(2.0f, 2.0f, 2.0f);
  pop->to = Vector3::one();
  pop->duration = 0.25f;
  pop->enabled = false;
  item->yesanima = pop;
  item->yessp->gameObject()->SetActive(false);
  return item;
}
