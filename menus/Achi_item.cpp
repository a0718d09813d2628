/*
 * Draws one achievement and handles the claim of its current tier. enable() copies the saved
 * progress and the achievement's table record into the row, and showinfo() draws from those
 * copies. starinfo does double duty: it counts the claimed tiers and is the index of the next one,
 * so 3 means that nothing is left. A claim saves the tier, pays it, advances starinfo and redraws.
 */
#include "menus/Achi_item.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"

using engine::GameObject;
using engine::Vector3;

void Achi_item::Start() {
  if (claimbtn) claimbtn->onClick.Set(this, [this](GameObject* go) { OnClickclaimBtn(go); });
}

// The achievement number picks the text pair and the target goes between its halves: Descinfo(0,
// 3) gives "Complete level 3-6" and Descinfo(2, 5) gives "Own 5 planes". The order of the table is
// thus tied to the achievement order, and its size to the range check below.
std::string Achi_item::Descinfo(int achievement, int target) {
  struct Parts {
    const char* first;
    const char* second;
  };
  static constexpr Parts kTexts[18] = {
      {"Complete level ", "-6"},
      {"Complete level ", "-6"},
      {"Own ", " planes"},
      {"Unlock ", " machine guns"},
      {"Unlock ", " long_range missile"},
      {"Unlock ", " multi target missile"},
      {"Kill ", " enemy planes"},
      {"Kill ", " battleship"},
      {"Destroy ", " buildings"},
      {"Killed by enemy ", " times"},
      {"Play the challenge mode ", " times"},
      {"Pass ", " waves in survival mode(easy)"},
      {"Pass ", " waves in survival mode(normal)"},
      {"Pass ", " waves in survival mode(difficult)"},
      {"Kill ", " enemy planes in team death match"},
      {"Continuous shooting down ", " planes in free for all"},
      {"Win Defend The Base ", " times"},
      {"Landing safely ", " times."},
  };
  if (achievement < 0 || achievement >= 18) return {};
  const Parts& p = kTexts[achievement];
  return p.first + std::to_string(target) + p.second;
}

std::string Achi_item::GetDescinfo(int numind) const {
  if (numind < 0 || numind > 2) return {};
  return Descinfo(achi_index, curitemdata.num[static_cast<size_t>(numind)]);
}

// Returns false without redrawing when a store is missing or ind is out of range.
bool Achi_item::enable(int ind) {
  achi_index = ind;
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  const size_t i = static_cast<size_t>(ind);
  if (!prefs || !data || ind < 0 || i >= prefs->ds_star_achi.size() || i >= data->AchiData.size())
    return false;
  starinfo = prefs->ds_star_achi[i];
  achiitemnum = prefs->ds_item_achi[i];
  curitemdata = data->AchiData[i];
  // Cleared before showinfo() so that the result comes from this drawing and not from an earlier
  // one.
  isclick = isfinish = false;
  showinfo();
  return isfinish;
}

void Achi_item::showinfo() {
  // With starinfo 2 the stars 0 and 1 are lit and star 2 stays off.
  for (size_t k = 0; k < stars.size(); ++k)
    if (stars[k]) stars[k]->SetActive(static_cast<int>(k) < starinfo);
  // All three tiers are claimed: the row keeps the text and target of the last one, since index 3
  // would lie outside the arrays.
  if (starinfo > 2) {
    if (infolabel) infolabel->text = GetDescinfo(2);
    ShowFinished(curitemdata.num[2]);
    return;
  }
  const int t = starinfo < 0 ? 0 : starinfo;
  const size_t k = static_cast<size_t>(t);
  if (infolabel) infolabel->text = GetDescinfo(t);
  ShowOpen(achiitemnum, curitemdata.num[k], curitemdata.rewardtype[k], curitemdata.rewardnum[k]);
}

void Achi_item::OnClickclaimBtn(GameObject*) {
  if (starinfo > 2) return;
  const size_t t = static_cast<size_t>(starinfo < 0 ? 0 : starinfo);
  // The target is not reached yet: the tap gets a sound, and nothing is saved or paid.
  if (achiitemnum < curitemdata.num[t]) {
    Sound(static_cast<int>(AudioType::UI_pophit));
    return;
  }
  Sound(static_cast<int>(AudioType::UI_getmoney));
  if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->savestarachi(achi_index);
  PayReward(curitemdata.rewardtype[t], curitemdata.rewardnum[t]);
  isclick = true;
  isfinish = false;
  // starinfo is the row's own copy, so it is advanced here for the redraw. The count is not reset:
  // with targets 10, 20 and 50 and a count of 25, claiming the first tier leaves the second
  // claimable at once.
  starinfo += 1;
  showinfo();
}

Achi_item* Achi_item::Build(engine::Transform* parent, int index, float y) {
  GameObject* row = GameObject::Create("Achi_item", parent);
  row->transform()->SetLocalPosition({0.0f, y, 0.0f});
  auto* bg = row->AddComponent<engine::Sprite>();
  bg->spriteName = index % 2 == 0 ? "JS_wenZiKuangA_TZ" : "JS_wenZiKuangB_TZ";
  bg->SetDimensions(580.0f, 70.0f);
  Achi_item* item = row->AddComponent<Achi_item>();
  item->achi_index = index;
  for (size_t k = 0; k < 3; ++k) {
    const Vector3 at(-270.0f + 24.0f * static_cast<float>(k), 0.0f, 0.0f);
    // A grey star and a coloured one share each place, at x -270, -246 and -222. Only the coloured
    // one is kept in stars, so showinfo() switches it while the grey one stays.
    ResultLayout::Picture("tier", row->transform(), "star_grey", at, 22.0f, 22.0f);
    item->stars[k] =
        ResultLayout::Picture("star", row->transform(), "JS_xing2", at, 22.0f, 22.0f)->gameObject();
  }
  BuildWidgets(item, row->transform(), -200.0f);
  return item;
}
