/*
 * Shows where a piece can be had as a scrolling list of rows, and builds the pop-up that holds it.
 * Each opening asks the menu data store for the piece's levels and challenges, joins them into one
 * list and fits the pool of row objects to its length before the panel opens. Rows are cloned from
 * a template made once in the build step and stay in the pool between openings. The banner is
 * switched on at the end of an opening and off again when a shown panel is disabled.
 */
#include "menus/BlueprintSourcesUI.h"

#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/RewardRecords.h"
#include "menus/BoxPopups.h"
#include "menus/GotoItem.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void GetPieceUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
}

void GetPieceUI::enable(const PieceData& pd) {
  if (pieceflag) pieceflag->spriteName = "GY_SP_" + std::to_string(pd.id);
  levellist.clear();
  challengelist.clear();
  if (const MenuDataController* store = MenuDataController::instance) {
    levellist = store->Getpiecelevel(pd.id);
    challengelist = store->Getpiecechallenge(pd.id);
  }
  // Row order is levels, one fixed entry, then challenges: 3 levels and 2 challenges give 6 rows
  // with the fixed one at index 3.
  std::vector<gotoinfo> list = levellist;
  list.push_back({false, -5});
  list.insert(list.end(), challengelist.begin(), challengelist.end());
  // Empty references go first, because the loop below takes havelist[i] as the row for list[i] and
  // creates one only past the end.
  std::erase_if(havelist, [](const engine::Ref<GotoItem>& row) { return !row; });
  for (size_t i = 0; i < list.size(); ++i) {
    if (i >= havelist.size()) {
      GameObject* go = engine::Instantiate(orgitem.get(), parenttra.get());
      if (!go) break;
      // The position is set only on creation, 40 units per index, so row 3 sits at -120 and keeps
      // that place when reused.
      go->transform()->SetLocalPosition(Vector3(0.0f, -40.0f * static_cast<float>(i), 0.0f));
      go->transform()->SetLocalScale(Vector3::one());
      go->name = "item" + std::to_string(i);
      go->SetActive(true);
      havelist.push_back(go->GetComponent<GotoItem>());
    }
    if (havelist[i]) havelist[i]->enable(list[i]);
  }
  // Surplus rows leave from the back, so those that stay keep their indexes and positions. Going
  // from 6 rows to 4 destroys rows 5 and 4.
  while (havelist.size() > list.size()) {
    if (havelist.back()) engine::Object::Destroy(havelist.back()->gameObject());
    havelist.pop_back();
  }
  OpenDelayed(false);
  if (scrobar) scrobar->SetValue(-1.0f);
  if (scroview) scroview->ResetPosition();
  BoxPopups::Banner(true);
}

void GetPieceUI::OnClickcloseBtn(GameObject* btn) {
  // When the animated close is refused, the click has no effect and makes no sound.
  if (!CloseAnimated()) return;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

void GetPieceUI::disable() {
  // The guard keeps a repeated call from hiding the banner or running the base close for a panel
  // that is not shown.
  if (!IsShown()) return;
  BoxPopups::Banner(false);
  MenuPopup::disable();
}

GameObject* GetPieceUI::Build() {
  GameObject* root = GameObject::Create("GetPieceUI");
  root->AddComponent<engine::Panel>()->depth = 40;
  auto* ui = root->AddComponent<GetPieceUI>();
  ui->uiobj = root;
  engine::Transform* t = Frame(ui, 420.0f, 372.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 150.0f, 0.0f), 380.0f, 24.0f, "Where to get",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Picture("kuang", t, "JS_jiangLi_Z", Vector3(0.0f, 104.0f, 0.0f), 54.0f, 54.0f)->depth = 1;
  ui->pieceflag = ResultLayout::Picture("pieceflag", t, "GY_SP_0", Vector3(0.0f, 104.0f, 0.0f), 38.0f, 38.0f);
  ui->pieceflag->depth = 2;
  // The rows scroll inside a clipped view of five rows.
  GameObject* view = GameObject::Create("scroview", t);
  view->transform()->SetLocalPosition(Vector3(0.0f, -26.0f, 0.0f));
  auto* clip = view->AddComponent<engine::Panel>();
  clip->depth = 41;
  clip->clipping = true;
  clip->clipSize = {360.0f, 196.0f};
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->movement = engine::ScrollMovement::Vertical;
  GameObject* content = GameObject::Create("content", view->transform());
  // Row 0 is centred at 80 and row 4 at -80, which fits the 196 high clip area reaching from 98 to
  // -98.
  content->transform()->SetLocalPosition(Vector3(0.0f, 80.0f, 0.0f));
  scroll->content = content->transform();
  ui->scroview = scroll;
  ui->parenttra = content->transform();
  GameObject* bar = GameObject::Create("scrobar", t);
  bar->transform()->SetLocalPosition(Vector3(190.0f, -26.0f, 0.0f));
  auto* track = bar->AddComponent<engine::Sprite>();
  track->spriteName = "bar_bg";
  track->SetDimensions(10.0f, 196.0f);
  auto* scrollbar = bar->AddComponent<engine::ScrollBar>();
  scrollbar->vertical = true;
  // The 60 high thumb starts flush with the top of the 196 high track: 98 - 30 = 68.
  scrollbar->foreground = ResultLayout::Picture("thumb", bar->transform(), "bar_fill_blue",
                                                Vector3(0.0f, 68.0f, 0.0f), 10.0f, 60.0f);
  scrollbar->foreground->depth = 1;
  scroll->verticalScrollBar = scrollbar;
  ui->scrobar = scrollbar;
  // The template hangs under the frame, not under content, so it is not one of the scrolled rows;
  // enable() clones it into parenttra.
  ui->orgitem = GotoItem::Build(t)->gameObject();
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -157.0f, 0.0f), 150.0f, 42.0f, "Close");
  root->SetActive(false);
  return root;
}
