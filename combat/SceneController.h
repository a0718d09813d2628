#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/JDController.h"
#include "combat/islandcon.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

// The look of the battle: sky, fog, sea and sun light of the chosen variant.
struct BattleLook {
  engine::Color sky;
  engine::Color fogColor;
  float fogStartDistance = 0.0f;
  engine::Color water;
  engine::Color light;
};

// Assembles the battle scene from GlobalInf and the battle data store: the first-battle
// overrides, the sky variant, the player's fighter and flight pivot, the island group, the bases
// and the battle centre.
class SceneController : public engine::Behaviour {
 public:
  static inline SceneController* instance = nullptr;

  engine::Ref<engine::Transform> IslandTra;
  engine::Ref<engine::GameObject> speedeffectobj;
  engine::Ref<engine::GameObject> tempobj;
  engine::Ref<engine::Transform> bigisland;
  engine::Ref<engine::Transform> smallisland;
  engine::Ref<JDController> tempjd;
  engine::Ref<islandcon> tempisland;
  GameLevel curlevel;
  std::array<std::string, 10> playernames{"F4",  "JAS39", "SU34", "Mirage2000", "LCA",
                                          "F15", "J20",   "T50",  "F22",        "F35"};
  PlayerAtt playeratt;
  std::vector<ctl_att> playerCtlatt;
  GameChaInfo curGCinfo;
  int gamefirst = 0;
  bool isblue = true;
  // Clear and grey skies, and the sea of each.
  engine::Color sky1;
  engine::Color sky2;
  engine::Color water1;
  engine::Color water2;

  // The look chosen when the scene woke.
  BattleLook look;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FirstBattle();
  void ChooseLook();
  // The level's or the challenge's layout as a challenge map layout; false when there is none.
  bool LayoutRecord(GameChaInfo& layout);
  void PlaceIslands(int island);
  void PlaceBase(int jidiid);
};
