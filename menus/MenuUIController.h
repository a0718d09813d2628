#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "menus/MenuUIState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ADrewards;
class BattleUI;
class boxinfoUI;
class ChallengeUI;
class Chall_infoUI;
class ChargeUI;
class EffectUI;
class DailyBonusUI;
class CreditsUI;
class ExitUI;
class GarageUI;
class GetPieceUI;
class JikuCamera;
class hitinfoUI;
class GuideUI;
class GetRewards;
class JunxianUI;
class LevelUI;
class MainUI;
class MenuLoad;
class optionUI;
class RewardUI;
class ShowController;
class ShowPieceUI;
class SelectAgePlix;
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
  engine::Ref<SelectAgePlix> selectAge;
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
  engine::Ref<ShowPieceUI> showpieceui;
  engine::Ref<JunxianUI> junxianui;
  engine::Ref<GetPieceUI> getpieceui;
  engine::Ref<Chall_infoUI> challinfoui;
  engine::Ref<ExitUI> exitui;
  engine::Ref<EffectUI> effectui;
  engine::Ref<DailyBonusUI> dailybonusui;
  engine::Ref<boxinfoUI> boxinfoui;
  engine::Ref<ADrewards> AdReward;
  engine::Ref<hitinfoUI> hitinfoui;
  engine::Ref<optionUI> optionui;
  engine::Ref<CreditsUI> creditsui;
  engine::Ref<GuideUI> guideui;
  engine::Ref<GetRewards> getreward;
  engine::Ref<engine::GameObject> loadobj;
  // Seconds after the start at which the hangar object is loaded when missing.
  float jikudelay = 0.8f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void enable_selectage();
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
  void enable_dailybonusui();
  void disable_dailybonusui();
  void enable_optionui();
  void disable_optionui();
  // No code caller: the settings pop-up's credits button opens it.
  void enable_creditsui();
  void disable_creditsui();
  // The hint toast enters its state itself.
  void enable_hitinfoui(int curid, const std::string& str);
  void enable_junxianui();
  void disable_junxianui();
  void enable_pieceui(const PieceData& pd);
  void disable_pieceui();
  void enable_getpieceui(const PieceData& pd);
  void disable_getpieceui();
  // The menu tutorial: isone 1 the campaign path, else the equipment path; no state.
  void enable_guideui(int isone);
  void enable_challinfoui(int id);
  void disable_challinfoui();
  // The fly-to effect from a world position to the counter of type (0 coins, 1 diamonds,
  // 2 energy, 3 the box count).
  void enable_effectui(engine::Vector3 start, int type);
  void enable_boxinfoui();
  void disable_boxinfoui();
  // After a completed rewarded video.
  void enable_adreward();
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
