#include "menus/GetRewards.h"

#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuBackController.h"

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

void GetRewards::FrameScale(float scale) {
  if (objui) objui->transform()->SetLocalScale(Vector3(scale, scale, scale));
}

void GetRewards::enable(int rewardid, bool isone) {
  isshow = true;
  is_one = isone;
  Show(true);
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
  FrameScale(0.1f);
  Invoke("playanima", 2.0f * engine::Time::deltaTime, [this] { playanima(); });
}

void GetRewards::playanima() {
  ResultLayout::PlayPop(scaleanima.get(), true);
}

void GetRewards::OnClickclaimBtn(GameObject*) {
  if (!isshow) return;
  isshow = false;
  save_info();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_getdiamond, 0.0f);
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  Invoke("disable", length, [this] { disable(); });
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
  CancelInvoke("playanima");
  FrameScale(0.1f);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  Show(false);
}

GameObject* GetRewards::Build() {
  GameObject* go = GameObject::Create("GetRewards");
  go->AddComponent<engine::Panel>()->depth = 15;
  auto* popup = go->AddComponent<GetRewards>();
  engine::Transform* t = go->transform();
  ResultLayout::Picture("shade", t, "white", Vector3::zero(), 4000, 4000)->color =
      engine::Color(0.02f, 0.04f, 0.08f, 0.7f);
  engine::EventListener::Get(ResultLayout::Group("cover", t, Vector3::zero(), 4000, 4000)->gameObject());
  engine::Sprite* frame = ResultLayout::Picture("frame", t, "panel", Vector3(0, -10, 0), 380, 260);
  popup->objui = frame->gameObject();
  popup->scaleanima = ResultLayout::PopClip(frame->gameObject());
  engine::Transform* f = frame->transform();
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
  engine::EventListener* claim = ResultLayout::Button("claimbtn", f, Vector3(0, -85, 0), 170, 52, "Claim");
  popup->claimbtn = claim;
  go->SetActive(false);
  return go;
}
