#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class EventListener;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

// One level button of an island page: the level's flag, its stars, and a lock while the level
// lies beyond the furthest one the player may play.
class level_item_ui : public engine::Behaviour {
 public:
  int levelnum = 0;
  // The flag's kind: 1 fighters, 2 buildings, 3 warships.
  int battletype = 1;
  engine::Ref<engine::EventListener> levelbtn;
  engine::Ref<engine::Sprite> battleflag;
  engine::Ref<engine::GameObject> lockflag;
  std::vector<engine::Ref<engine::GameObject>> starobj;
  std::vector<engine::Ref<engine::GameObject>> startrueflag;
  bool islock = false;

  void Start() override;
  // Draws the button with num stars against the furthest level curlevel.
  void showUI(int num, int curlevel);
  void OnClicklevelBtn(engine::GameObject* btn);

  // The button of level num under parent at pos, named "level" + (num + 1).
  static level_item_ui* Build(engine::Transform* parent, int num, int battletype, engine::Vector3 pos);
};
