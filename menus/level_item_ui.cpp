/*
 * Builds and draws one level button and sends its press on. Build makes the sprites and stores the
 * level number and flag kind; showUI must follow to set the lock, the stars and the flag picture
 * from the player's progress. The islock it leaves behind decides whether a press opens the start
 * panel or only shows a hint.
 */
#include "menus/level_item_ui.h"

#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "menus/MenuUIController.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The hint of a level beyond the furthest one (`hitinfoid` levellock).
constexpr int kHintLevellock = 3;

}  // namespace

void level_item_ui::Start() {
  if (levelbtn) levelbtn->onClick.Add(this, [this](GameObject* btn) { OnClicklevelBtn(btn); });
}

void level_item_ui::showUI(int num, int curlevel) {
  // Both numbers count from 0, and the furthest level itself is open: with curlevel 4, level 4 can
  // be played and level 5 is locked.
  islock = curlevel < levelnum;
  if (battleflag) {
    // A kind outside 1 to 3 gives null, and the flag keeps the picture it had.
    const char* flag = battletype == 3   ? "ZY_biaoZhiZhanJian"
                       : battletype == 2 ? "ZY_biaoZhiJianZhu"
                       : battletype == 1 ? "ZY_biaoZhiFeiJi"
                                         : nullptr;
    // A locked level takes the picture with the suffix, so kind 2 becomes "ZY_biaoZhiJianZhuHui".
    if (flag) battleflag->spriteName = std::string(flag) + (islock ? "Hui" : "");
  }
  if (islock) {
    // The lit stars are children of these holders, so they vanish with them and need no switching
    // here.
    for (const engine::Ref<GameObject>& holder : starobj)
      if (holder) holder->SetActive(false);
  } else {
    for (const engine::Ref<GameObject>& holder : starobj)
      if (holder) holder->SetActive(true);
    // With num 2, stars 0 and 1 are lit and star 2 stays grey; 0 lights none, and more than 3
    // lights all three.
    for (size_t k = 0; k < startrueflag.size(); ++k)
      if (startrueflag[k]) startrueflag[k]->SetActive(static_cast<int>(k) < num);
  }
  if (lockflag) lockflag->SetActive(islock);
}

void level_item_ui::OnClicklevelBtn(GameObject*) {
  if (islock) {
    if (AudioController::instance) AudioController::instance->play(AudioType::UI_pophit, 0.0f);
    // The name stays empty because the text of this hint does not use it.
    if (MenuUIController::instance) MenuUIController::instance->enable_hitinfoui(kHintLevellock, "");
    return;
  }
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  if (MenuUIController::instance) MenuUIController::instance->enable_startui(levelnum);
}

level_item_ui* level_item_ui::Build(engine::Transform* parent, int num, int battletype, Vector3 pos) {
  engine::Sprite* frame = ResultLayout::Picture(("level" + std::to_string(num + 1)).c_str(), parent,
                                                "JS_jiangLi_S", pos, 150, 125);
  GameObject* go = frame->gameObject();
  engine::Transform* t = go->transform();
  auto* item = go->AddComponent<level_item_ui>();
  item->levelnum = num;
  item->battletype = battletype;
  item->levelbtn = engine::EventListener::Get(go);
  // Six levels make one island: num 7 reads "2-2" (7 / 6 + 1 and 7 % 6 + 1), while its object is
  // named "level8".
  ResultLayout::Text("name", t, Vector3(0, 44, 0), 140, 20,
                     std::to_string(num / 6 + 1) + "-" + std::to_string(num % 6 + 1))
      ->depth = 2;
  item->battleflag = ResultLayout::Picture("battleflag", t, "ZY_biaoZhiFeiJi", Vector3(0, 6, 0), 48, 48);
  item->battleflag->depth = 1;
  for (int k = 0; k < 3; ++k) {
    // The grey star is the holder and stays visible under the lit one, which sits at its centre
    // one depth higher. The x positions are -36, 0 and 36.
    engine::Sprite* holder =
        ResultLayout::Picture(("star" + std::to_string(k + 1)).c_str(), t, "star_grey",
                              Vector3(-36.0f + 36.0f * static_cast<float>(k), -38, 0), 30, 30);
    holder->depth = 1;
    engine::Sprite* star =
        ResultLayout::Picture("startrue", holder->transform(), "JS_xing2", Vector3::zero(), 30, 30);
    star->depth = 2;
    item->starobj.push_back(holder->gameObject());
    item->startrueflag.push_back(star->gameObject());
  }
  engine::Sprite* lock = ResultLayout::Picture("lockflag", t, "lock", Vector3(50, 30, 0), 30, 36);
  lock->depth = 3;
  item->lockflag = lock->gameObject();
  return item;
}
