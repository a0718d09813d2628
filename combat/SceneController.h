#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/JDController.h"
#include "combat/PlayerFighters.h"
#include "combat/islandcon.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/LevelRecords.h"
#include "foundation/UnitRecords.h"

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
  engine::MaterialRef sky1;
  engine::MaterialRef sky2;
  engine::Ref<engine::MeshRenderer> watermesh;
  engine::MaterialRef water1;
  engine::MaterialRef water2;
  engine::Ref<engine::Light> mainlight;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FirstBattle();
  void ChooseLook();
  void ApplyLook(const engine::MaterialRef& sky, engine::Color fog, float fogstart,
                 const engine::MaterialRef& water, engine::Color light);
  // The flight pivot takes the tuning of a plane index.
  void Tune(int plane);
  // The level's or the challenge's layout as a challenge map layout; false when there is none.
  bool LayoutRecord(GameChaInfo& layout);
  void PlaceIslands(int island);
  void PlaceBase(int jidiid);
};
