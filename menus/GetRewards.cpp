#include "menus/GetRewards.h"

#include <string>

#include "CommonBase/AdsManager.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The amount of reward item k of a box (0 diamonds, 1 coins, 2 boxes); 0 when the box lacks it.
int Amount(const std::vector<RewardItem>& box, size_t k) {
  return k < box.size() ? box[k].num : 0;
}

}  // namespace

void GetRewards::Start() {
  if (claimbtn) claimbtn->onClick.Set(this, [this](GameObject* clicked) { OnClickclaimBtn(clicked); });
}

void GetRewards::enable(int rewardid, bool isone) {
  is_one = isone;
  const MenuDataController* data = MenuDataController::instance;
  curlevelbox = data && rewardid >= 0 && static_cast<size_t>(rewardid) < data->levelboxdata.size()
                    ? data->levelboxdata[static_cast<size_t>(rewardid)]
                    : LevelBox{};
  const std::vector<RewardItem>& box = is_one ? curlevelbox.boxone : curlevelbox.boxtwo;
  const int amounts[3] = {Amount(box, 1), Amount(box, 0), Amount(box, 2)};
  for (size_t k = 0; k < rewardlabels.size() && k < 3; ++k)
    if (rewardlabels[k]) rewardlabels[k]->text = std::to_string(amounts[k]);
  const float place[2][3] = {{-50.0f, 50.0f, 0.0f}, {-90.0f, 0.0f, 90.0f}};
  for (size_t k = 0; k < itemobjs.size() && k < 3; ++k) {
    if (!itemobjs[k]) continue;
    const bool shown = !is_one || k < 2;
    itemobjs[k]->SetActive(shown);
    if (shown) itemobjs[k]->transform()->SetLocalPosition(Vector3(place[is_one ? 0 : 1][k], 0.0f, 0.0f));
  }
  OpenDelayed(false);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void GetRewards::OnClickclaimBtn(GameObject*) {
  if (!CloseAnimated()) return;
  save_info();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_getdiamond, 0.0f);
}

void GetRewards::save_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  const std::vector<RewardItem>& box = is_one ? curlevelbox.boxone : curlevelbox.boxtwo;
  prefs->AddDiamod(Amount(box, 0), false);
  prefs->AddMoney(Amount(box, 1), false);
  if (!is_one) prefs->Addbox(Amount(box, 2));
}

void GetRewards::disable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
  MenuPopup::disable();
}

GameObject* GetRewards::Build() {
  GameObject* go = GameObject::Create("GetRewards");
  go->AddComponent<engine::Panel>()->depth = 15;
  auto* popup = go->AddComponent<GetRewards>();
  engine::Transform* f = Frame(popup, 380, 260);
  f->SetLocalPosition(Vector3(0, -10, 0));
  popup->objui = f->gameObject();
  ResultLayout::Text("title", f, Vector3(0, 95, 0), 340, 28, "Star box rewards")->depth = 1;
  GameObject* slots = GameObject::Create("items", f);
  slots->transform()->SetLocalPosition(Vector3(0, 20, 0));
  const char* icons[3] = {"CZ_jinBi_02", "GY_zuanShi_01", "CJ_xiangZi"};
  const char* names[3] = {"coins", "diamonds", "boxes"};
  for (int k = 0; k < 3; ++k) {
    GameObject* slot = nullptr;
    popup->rewardlabels.push_back(
        ResultLayout::RewardBox(names[k], slots->transform(), Vector3::zero(), icons[k], &slot));
    popup->itemobjs.push_back(slot);
  }
  popup->claimbtn = ResultLayout::Button("claimbtn", f, Vector3(0, -85, 0), 170, 52, "Claim");
  go->SetActive(false);
  return go;
}
