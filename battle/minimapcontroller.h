#pragma once

#include <vector>

#include "combat/ai/AIController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

// The radar: a disc centred on the player that turns with the player's heading. Every unit
// places its own mark once a frame by its radar index within its kind; marks beyond the
// range sit on the rim in their direction.
class minimapcontroller : public engine::Behaviour {
 public:
  static inline minimapcontroller* instance = nullptr;

  engine::Ref<engine::Transform> minimapObj;
  engine::Ref<engine::Transform> playerTra;
  float playerYangle = 0.0f;
  float showDis = 2000.0f;
  float radius = 0.0f;
  engine::Ref<engine::Sprite> sector;
  engine::Vector3 playervc3, calvc3, dir;
  std::vector<engine::Ref<engine::Transform>> planeflag, shipflag, building;
  std::vector<engine::Ref<engine::Transform>> planeflag_fri, shipflag_fri, building_fri;
  engine::Ref<engine::Transform> task_desflag;
  engine::Vector3 disappearpos{1000.0f, 1000.0f, 0.0f};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void show_flag(AI_TYPE type, engine::Vector3 pos, float Yangle, int index, bool isdie);
  void fri_show_flag(AI_TYPE type, engine::Vector3 pos, float Yangle, int index, bool isdie);
  void show_taskflag(engine::Vector3 pos, bool isshow);
  void initinfo(engine::Transform* tra);
  // Authoring aid: refills the mark lists from the disc's children by name.
  void findlist_init();
  void Destroy();

 private:
  using Lists = std::vector<engine::Ref<engine::Transform>>;
  void Place(Lists& planes, Lists& ships, Lists& buildings, AI_TYPE type, engine::Vector3 pos, float Yangle,
             int index, bool isdie);
  // The mark's local position for a world position.
  engine::Vector3 MarkPosition(engine::Vector3 pos);
};
