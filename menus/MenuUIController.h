#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "menus/MenuUIState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BattleUI;
class ChallengeUI;
class Chall_infoUI;
class ChargeUI;
class ExitUI;
class GarageUI;
class GetPieceUI;
class GetRewards;
class JikuCamera;
class JunxianUI;
class LevelUI;
class MainUI;
class MenuLoad;
class RewardUI;
class ShowController;
class StartUI;
class UpgradeUI;
class UplineUI;
struct PieceData;

// The menu hub: opens and closes every panel, records each opening on the back stack, chooses
// the first panel of a menu visit and starts battles.
class MenuUIController : public engine::Behaviour {
 public:
  static inline MenuUIController* instance = nullptr;
  // The first panel of the next menu visit; written by the battle's screens before they return.
  static inline BeginShow beginshow = BeginShow::main;

  engine::Ref<engine::Transform> UIrootParent;
  engine::Ref<ShowController> showui;
  engine::Ref<engine::GameObject> jikuobj;
  engine::Ref<JikuCamera> jikucam;
  engine::Ref<MenuLoad> menuload;
  engine::Ref<UplineUI> uplineui;
  engine::Ref<GarageUI> garageui;
  engine::Ref<BattleUI> battleui;
  engine::Ref<LevelUI> levelui;
  engine::Ref<StartUI> startui;
  engine::Ref<MainUI> mainui;
  engine::Ref<ChallengeUI> challengeui;
  engine::Ref<RewardUI> rewardui;
  engine::Ref<UpgradeUI> upgradeui;
  engine::Ref<ChargeUI> chargeui;
  engine::Ref<JunxianUI> junxianui;
  engine::Ref<GetPieceUI> getpieceui;
  engine::Ref<Chall_infoUI> challinfoui;
  engine::Ref<ExitUI> exitui;
  engine::Ref<GetRewards> getreward;
  engine::Ref<engine::GameObject> loadobj;
  // Seconds after the start at which the hangar object is loaded when missing.
  float jikudelay = 0.8f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void enable_loading();
  void firstshow();
  void enable_mainui();
  void disable_mainui();
  void show_planetime();
  void disappear_planetime();
  void enable_garage(int num);
  void disable_garage(int isres);
  void enable_upgradeui(int planeindex);
  void disable_upgradeui();
  void enable_battleui();
  void disable_battleui();
  void enable_levelui(int lvnum);
  void disable_levelui();
  void enable_startui(int lvnum);
  void disable_startui();
  void enable_challengeui(int id);
  void disable_challengeui();
  void enable_chargeui(int num);
  void disable_chargeui();
  void enable_rewardui(int item);
  void disable_rewardui();
  void enable_exitui();
  void disable_exitui();
  void enable_junxianui();
  void disable_junxianui();
  void enable_getpieceui(const PieceData& pd);
  void disable_getpieceui();
  void enable_challinfoui(int id);
  void disable_challinfoui();
  // The star-box reward pop-up of island id, first box when isone.
  void enable_getreward(int id, int isone);
  void updateenergy();
  void AutoFexdui(int levelind);
  void EnableMenu();
  void enable_upline();
  void disable_upline();
  void enable_jiku();
  void disable_jiku();
  // Creates a panel from its template under UIrootParent, hidden; other states load nothing.
  void loadui_res(MenuUIState needstate);
  // Spent energy and the choice are in place: the transition scene loads the battle.
  void nextscene();

 private:
  engine::Routine LoadJiku();
  static void ChangeState(MenuUIState state);
  static void PopState();
};
