/*
 * Sells boxes for diamonds and opens all owned boxes in one go. Entering the tab loads the box
 * counts and sums the draw weights, which the draws then rely on. Opening runs in a fixed order:
 * clear the last result, draw once per box, store the rewards, lay them out and start the reveal.
 * The fixed totals and the list of drawn pieces are the shared state that carries the result
 * through these steps. The reward widgets belong to the reveal, so the layout here works directly
 * on its objects.
 */
#include "menus/BoxUI.h"

#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuUIController.h"
#include "menus/OpenBoxUI.h"
#include "menus/Blueprint_item.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

void Play(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

// The first three rows are the fixed rewards, the piece rows follow.
constexpr size_t kFixedRows = 3;

}  // namespace

void BoxUI::Start() {
  // Takes a member function pointer so that all five buttons share one wiring; a button that is
  // not set is skipped.
  auto bind = [this](const engine::Ref<engine::EventListener>& btn, void (BoxUI::*fn)(GameObject*)) {
    if (btn) btn->onClick.Set([this, fn](GameObject* clicked) { (this->*fn)(clicked); });
  };
  bind(buyonebtn, &BoxUI::buyonefun);
  bind(buyfivebtn, &BoxUI::buyfivefun);
  bind(buytenbtn, &BoxUI::buytenfun);
  bind(openallbtn, &BoxUI::openallfun);
  bind(helpbtn, &BoxUI::helpfun);
}

void BoxUI::enable() {
  if (MenuPlayerprefs* prefs = MenuPlayerprefs::instance) {
    // readbox() has to run before the two counts are copied from the preferences.
    prefs->readbox();
    curboxnum = prefs->haveboxnum;
    allopennum = prefs->allopenboxnum;
  }
  refershbox();
  initcalinfo();
  if (openboxui) openboxui->SetFalseObj();
}

void BoxUI::refershbox() {
  if (shownumlabel) shownumlabel->text = std::to_string(curboxnum);
}

// Marks spent pieces with id -1 in the store's own rows, takes over the table and sums its
// weights. Rows with id -1 add nothing: fixed weights 50, 30, 20 and piece weights 5, 10 (out), 5
// give fixedodds 100 and allodds 110. drawpiece() skips the same rows, so its walk matches these
// sums.
void BoxUI::initcalinfo() {
  MenuDataController* store = MenuDataController::instance;
  if (MenuPlayerprefs::instance) pieceflag = MenuPlayerprefs::instance->pieceflag;
  if (store) {
    // A piece spent on an unlock leaves the draw for the rest of the menu visit.
    for (size_t j = 0; j < pieceflag.size() && kFixedRows + j < store->Box_data.size(); ++j)
      if (pieceflag[j] == 1) store->Box_data[kFixedRows + j].id = -1;
    Box_data = store->Getboxdata();
  }
  allodds = 0;
  fixedodds = 0;
  for (size_t r = 0; r < Box_data.size(); ++r) {
    if (Box_data[r].id == -1) continue;
    allodds += Box_data[r].gailv;
    if (r < kFixedRows) fixedodds += Box_data[r].gailv;
  }
}

void BoxUI::buyonefun(GameObject* btn) {
  buybox(0, btn);
}

void BoxUI::buyfivefun(GameObject* btn) {
  buybox(1, btn);
}

void BoxUI::buytenfun(GameObject* btn) {
  buybox(2, btn);
}

// k selects the same column in spendnum and getboxnum, so it must be 0 to 2; k = 1 takes 45
// diamonds for 5 boxes.
void BoxUI::buybox(int k, GameObject* btn) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const size_t offer = static_cast<size_t>(k);
  if (!prefs) return;
  // A failed payment opens the charge panel and leaves before a box is added.
  if (!prefs->DecDiamond(spendnum[offer], "box")) {
    Play(AudioType::UI_BTN1);
    if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(1);
    return;
  }
  Play(AudioType::UI_BUY);
  curboxnum += getboxnum[offer];
  // savebox() is given the change, not the new total; opening passes a negative number.
  prefs->savebox(getboxnum[offer]);
  // The count follows when the box flies in; on the lowest tier no effect flies.
  MenuUIController* hub = MenuUIController::instance;
  if (GlobalInf::CurrentQuality() < Quality::Low || !hub || !hub->effectui) {
    // With no effect to land, nothing else would redraw the label after this purchase.
    refershbox();
  } else {
    // Without a button the effect starts from the tab's own object.
    const engine::GameObject* from = btn ? btn : gameObject();
    hub->enable_effectui(from->transform()->position(), 3);
  }
  Platform::zelkEvent_box(getboxnum[offer]);
}

void BoxUI::helpfun(GameObject* btn) {
  if (btn) Play(AudioType::UI_BTN);
  if (MenuUIController::instance) MenuUIController::instance->enable_boxinfoui();
}

void BoxUI::openallfun(GameObject* /*btn*/) {
  // The results of the last opening are cleared first, since drawbox() only adds to them.
  getfixnum = {0, 0, 0};
  piecelist.clear();
  if (curboxnum <= 0) {
    Play(AudioType::UI_pophit);
    if (MenuUIController::instance) MenuUIController::instance->enable_hitinfoui(7, "");
    return;
  }
  // The draws must come before saveGetreward(), which sets curboxnum to 0. ShowReward() still
  // finds its data, because saving leaves getfixnum and piecelist as they are.
  for (int box = 0; box < curboxnum; ++box) drawbox();
  saveGetreward();
  ShowReward();
  if (openboxui) openboxui->enable();
}

void BoxUI::drawbox() {
  ++allopennum;
  if (Box_data.size() < kFixedRows || fixedodds <= 0) return;
  // The roll a decides on a second fixed reward: 5 to 9 out of 0 to 9, so half of the boxes get
  // one.
  const int a = engine::Random::RangeInclusive(0, 9);
  int b = engine::Random::RangeInclusive(0, fixedodds - 1);
  for (size_t k = 0; k < kFixedRows; ++k) {
    // Subtracting weights until b turns negative picks row k in proportion to its weight. With 50,
    // 30, 20 and b = 60, b becomes 10, then -20, so row 1 wins.
    b -= Box_data[k].gailv;
    if (b >= 0) continue;
    getfixnum[k] += engine::Random::RangeInclusive(Box_data[k].minnum, Box_data[k].maxnum);
    if (a >= 5) {
      // Diamonds bring coins, coins bring energy, energy brings diamonds.
      const size_t next = (k + 1) % kFixedRows;
      getfixnum[next] += engine::Random::RangeInclusive(Box_data[next].minnum, Box_data[next].maxnum);
    }
    break;
  }
  const int pieceodds = allodds - fixedodds;
  // With no piece left in the draw the box ends with its fixed reward.
  if (pieceodds <= 0) return;
  // Every tenth box ever opened, counted from the ninth, holds a piece for certain.
  if (allopennum % 10 == 9) {
    // Rolling over the piece weights alone leaves out the fixed share, so the roll falls on a
    // piece row. This applies when allopennum reaches 9, 19, 29 and so on.
    oddsran = engine::Random::RangeInclusive(0, pieceodds - 1);
    if (const BoxData* row = drawpiece(oddsran)) piecelist.push_back(*row);
    return;
  }
  // Here the fixed weights stand for "no piece". With fixedodds 100 and allodds 110 a roll of 107
  // becomes d = 7, and the chance of a piece is 10 in 110.
  oddsran = engine::Random::RangeInclusive(0, allodds - 1);
  if (oddsran < fixedodds) return;
  if (const BoxData* row = drawpiece(oddsran - fixedodds)) piecelist.push_back(*row);
}

// Walks the piece rows still in the draw. With weights 5, 10 (out), 5 and d = 7, d becomes 2, the
// middle row is skipped, then -3 selects the last. The pointer leads into Box_data, so callers
// copy the row at once.
const BoxData* BoxUI::drawpiece(int d) const {
  for (size_t r = kFixedRows; r < Box_data.size(); ++r) {
    if (Box_data[r].id == -1) continue;
    d -= Box_data[r].gailv;
    if (d < 0) return &Box_data[r];
  }
  return nullptr;
}

void BoxUI::saveGetreward() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  if (getfixnum[0] > 0) prefs->AddDiamod(getfixnum[0], false);
  if (getfixnum[1] > 0) prefs->AddMoney(getfixnum[1], false);
  if (getfixnum[2] > 0) prefs->AddEnergy(getfixnum[2], false);
  if (const MenuDataController* store = MenuDataController::instance) {
    // A row's id is a template id, as ShowReward() compares it, while addpiece() takes the piece's
    // own id; hence the lookup. Rows without a matching piece are passed over.
    for (const BoxData& row : piecelist)
      if (const PieceData* piece = store->Getpiece(row.id)) prefs->addpiece(piece->id, 1);
  }
  // This must come before curboxnum is cleared, or the stored count would not go down.
  prefs->savebox(-curboxnum);
  curboxnum = 0;
  if (shownumlabel) shownumlabel->text = std::string(1, '0');
  prefs->savedailytask(4);
}

void BoxUI::ShowReward() {
  if (openboxui) openboxui->clearlist();
  // All widgets turn transparent first, so rewards of an earlier opening do not stay visible.
  for (const auto& wi : fixitem)
    if (wi) wi->SetAlpha(0.0f);
  for (const auto& wi : pieceitemwi)
    if (wi) wi->SetAlpha(0.0f);
  int i = 0;
  // Gives the next free slot to a widget, seven per row and 70 apart: slot 0 is at x = -200, slot
  // 6 at 220, slot 7 back at -200 in the lower row. The tween gets the same end point, so it
  // finishes where the widget belongs.
  auto place = [&](engine::Widget* wi, size_t anima, int itemnum) {
    const Vector3 at = i < 7 ? Vector3(static_cast<float>(i) * 70.0f - 200.0f, 34.0f, 0.0f)
                             : Vector3(static_cast<float>(i - 7) * 70.0f - 200.0f, -34.0f, 0.0f);
    if (wi) wi->transform()->SetLocalPosition(at);
    if (itemanimas[anima]) itemanimas[anima]->to = at;
    if (openboxui) openboxui->Additem(itemnum);
    ++i;
  };
  for (size_t k = 0; k < 3; ++k) {
    if (getfixnum[k] <= 0) continue;
    if (fixlabel[k]) fixlabel[k]->text = std::to_string(getfixnum[k]);
    place(fixitem[k].get(), k, static_cast<int>(k));
  }
  if (const MenuDataController* store = MenuDataController::instance) {
    // The bound of pieceitem keeps p + 3 at 12 or less, the last index of itemanimas.
    for (size_t p = 0; p < store->piecedata.size() && p < pieceitem.size(); ++p) {
      const PieceData& piece = store->piecedata[p];
      int n = 0;
      // Repeated draws of a piece become one icon with a count.
      for (const BoxData& row : piecelist)
        if (row.id == piece.templateid) ++n;
      if (n <= 0) continue;
      if (pieceitem[p]) pieceitem[p]->enable(piece, n);
      place(pieceitemwi[p].get(), p + 3, static_cast<int>(p) + 3);
    }
  }
  if (!boxbg) return;
  // Up to seven items fill one row, more take a second.
  if (i < 8) {
    // One row is centred on y = 34 like its items; two rows at 34 and -34 need double the height,
    // centred on 0.
    boxbg->height = 72.0f;
    boxbg->transform()->SetLocalPosition(Vector3(0.0f, 34.0f, 0.0f));
  } else {
    boxbg->height = 144.0f;
    boxbg->transform()->SetLocalPosition(Vector3::zero());
  }
}

BoxUI* BoxUI::Build(engine::Transform* parent) {
  GameObject* go = GameObject::Create("BoxUI", parent);
  auto* ui = go->AddComponent<BoxUI>();
  engine::Transform* t = go->transform();
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  // The box and its count.
  ResultLayout::Picture("box", t, "CJ_xiangZi", Vector3(0.0f, 36.0f, 0.0f), 130.0f, 106.0f);
  ResultLayout::Text("owned", t, Vector3(-36.0f, -36.0f, 0.0f), 140.0f, 22.0f, "Boxes:");
  ui->shownumlabel = ResultLayout::Text("num", t, Vector3(46.0f, -36.0f, 0.0f), 80.0f, 24.0f, "0", gold);
  ui->openallbtn =
      ResultLayout::Button("openallbtn", t, Vector3(0.0f, -84.0f, 0.0f), 200.0f, 48.0f, "Open All");
  ui->helpbtn =
      ResultLayout::Button("helpbtn", t, Vector3(130.0f, 36.0f, 0.0f), 56.0f, 40.0f, "?", "button_blue");
  // The three offers: boxes for diamonds.
  static constexpr const char* kNames[3] = {"buyonebtn", "buyfivebtn", "buytenbtn"};
  for (size_t k = 0; k < 3; ++k) {
    const float x = (static_cast<float>(k) - 1.0f) * 190.0f;
    engine::EventListener* btn =
        ResultLayout::Button(kNames[k], t, Vector3(x, -156.0f, 0.0f), 170.0f, 56.0f, "", "button");
    engine::Transform* face = btn->transform();
    // Count and price are read from the arrays that buybox() uses, so the button shows what is
    // really charged.
    ResultLayout::Text("boxes", face, Vector3(0.0f, 12.0f, 0.0f), 160.0f, 18.0f,
                       std::string("x")
                           .append(std::to_string(ui->getboxnum[k]))
                           .append(ui->getboxnum[k] == 1 ? " box" : " boxes"),
                       Color(0.1f, 0.1f, 0.08f, 1.0f));
    ResultLayout::Picture("gem", face, "GY_zuanShi_01", Vector3(-22.0f, -11.0f, 0.0f), 22.0f, 22.0f);
    ResultLayout::Text("price", face, Vector3(12.0f, -11.0f, 0.0f), 60.0f, 18.0f,
                       std::to_string(ui->spendnum[k]), Color(0.1f, 0.1f, 0.08f, 1.0f));
    (k == 0 ? ui->buyonebtn : k == 1 ? ui->buyfivebtn : ui->buytenbtn) = btn;
  }
  // The reveal lies over the whole menu; its reward widgets are shared with this tab.
  OpenBoxUI* reveal = OpenBoxUI::Build(t);
  ui->openboxui = reveal;
  // The reveal's widgets are numbered 0 to 2 for the fixed rewards and 3 to 12 for the pieces.
  // ShowReward() passes the same numbers to Additem(), so both sides must keep this order.
  for (size_t k = 0; k < 3; ++k) {
    ui->fixitem[k] = reveal->itemwi[k];
    ui->fixlabel[k] = reveal->itemwi[k]->GetComponentInChildren<engine::Label>(true);
  }
  for (size_t j = 0; j < 10; ++j) {
    ui->pieceitemwi[j] = reveal->itemwi[j + 3];
    ui->pieceitem[j] = reveal->itemwi[j + 3]->GetComponent<Piece_item>();
  }
  for (size_t m = 0; m < 13; ++m) ui->itemanimas[m] = reveal->animaitempos[m];
  // The lookup goes by name, so the reveal's background has to remain a child called "boxbg" with
  // a Sprite on it.
  ui->boxbg = reveal->GetRewardwi->transform()->Find("boxbg")->GetComponent<engine::Sprite>();
  return ui;
}
