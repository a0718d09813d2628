/*
 * Drives the menu scene from one object that holds a reference to each panel. Start opens an age
 * screen or a loading overlay, firstshow picks the first panels from beginshow, and the enable and
 * disable methods then move between them. Opening usually enables the panel and records its state;
 * a panel whose field is empty is skipped, but the state still changes. Some disable methods pop
 * that state and others only forward to the panel, so check which kind you call before adding a
 * pop. Panels with templates are created hidden by loadui_res.
 */
#include "menus/MenuUIController.h"

#include "battle/ShowBlueprintUI.h"
#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "CommonBase/SelectAgePlix.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/KavelVersionUtil.h"
#include "foundation/RewardRecords.h"
#include "menus/ADrewards.h"
#include "menus/BattleUI.h"
#include "menus/Chall_infoUI.h"
#include "menus/ChallengeUI.h"
#include "menus/ChargeUI.h"
#include "menus/CreditsUI.h"
#include "menus/DailyBonusUI.h"
#include "menus/EffectUI.h"
#include "menus/ExitUI.h"
#include "menus/GarageUI.h"
#include "menus/BlueprintSourcesUI.h"
#include "menus/GetRewards.h"
#include "menus/GuideUI.h"
#include "menus/JikuCamera.h"
#include "menus/JunxianUI.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/MenuBackController.h"
#include "menus/MenuLoad.h"
#include "menus/MidLoading.h"
#include "menus/RewardUI.h"
#include "menus/ShowController.h"
#include "menus/StartUI.h"
#include "menus/UpgradeUI.h"
#include "menus/UplineUI.h"
#include "menus/boxinfoUI.h"
#include "menus/hitinfoUI.h"
#include "menus/optionUI.h"

using engine::GameObject;

void MenuUIController::Awake() {
  // The first hub keeps the static pointer; a second one alive at the same time does not replace
  // it.
  if (!instance) instance = this;
  GlobalInf::SetBegin();
}

void MenuUIController::OnDestroy() {
  // Only the registered hub clears the pointer, so destroying a spare copy leaves the real one
  // reachable.
  if (instance == this) instance = nullptr;
}

void MenuUIController::Start() {
  Platform::cancleAllNotification();
  // The start-up screen opens on the first menu of the run, the loading overlay on later ones.
  AdsManager* ads = Korv::Singleton<AdsManager>::Instance();
  // Without the ads singleton the loading overlay opens, even on the first menu of the run.
  if (ads && ads->isFirstOpen) {
    ads->isFirstOpen = false;
    enable_selectage();
  } else {
    enable_loading();
  }
  StartCoroutine("LoadJiku", LoadJiku());
}

void MenuUIController::ChangeState(MenuUIState state) {
  if (MenuBackController::instance) MenuBackController::instance->ChangeMenuUIstate(state);
}

void MenuUIController::PopState() {
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

engine::Routine MenuUIController::LoadJiku() {
  co_await engine::NextFrame{};
  float waited = 0.0f;
  // The wait is counted in whole frames and can overshoot: with a delay of 0.8 and frames of 0.25
  // s it ends at 1.0, after four passes.
  while (waited < jikudelay) {
    waited += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  // An object that is already set is kept, and jikucam is then left as it is; the camera is looked
  // up only for an object created here.
  if (!jikuobj) {
    if (const engine::Template* garage = engine::Resources::Load("obj/garage"))
      jikuobj = engine::Instantiate(garage);
    if (jikuobj) jikucam = jikuobj->GetComponent<JikuCamera>();
  }
  // A menu that opened straight on the hangar or the weapon shop keeps showing it.
  const MenuUIState state =
      MenuBackController::instance ? MenuBackController::instance->curstate : MenuUIState::mainui;
  // The upgrade panel counts too, because it opens without hiding the hangar. With no back
  // controller the state is taken as mainui, so the hangar is hidden.
  if (state != MenuUIState::garageui && state != MenuUIState::upgradeui)
    KavelVersionUtil::SetActiveRecursive(jikuobj.get(), false);
}

void MenuUIController::enable_selectage() {
  if (selectAge) selectAge->enable();
  // The age screen is recorded as loading, not as selectage.
  ChangeState(MenuUIState::loading);
}

void MenuUIController::enable_loading() {
  if (menuload) menuload->enable();
  ChangeState(MenuUIState::loading);
}

// Every case goes through enable_mainui first, even when another panel is the goal, because that
// call also loads the battle panel if it is missing.
void MenuUIController::firstshow() {
  if (AudioController::instance) AudioController::instance->play(AudioType::Menu_BG, 0.0f);
  if (uplineui) uplineui->enable();
  switch (beginshow) {
    case BeginShow::main:
      show_planetime();
      enable_mainui();
      engine::Debug::Log("Begin show...............");
      break;
    case BeginShow::level:
      // The main panel is opened and closed again at once: its state is pushed and popped, and the
      // battle panel is loaded on the way. enable_battleui does not load that panel itself.
      enable_mainui();
      disable_mainui();
      enable_battleui();
      if (battleui) battleui->AutoEnterLevel();
      break;
    case BeginShow::challenge:
      enable_mainui();
      // The handler is called directly with no tapped object, hence the null.
      if (mainui) mainui->OnClickchallengeBtn(nullptr);
      // The -1 becomes 0 in enable_challengeui, so the panel opens on its first index.
      enable_challengeui(-1);
      break;
    case BeginShow::level_energy:
      enable_mainui();
      disable_mainui();
      enable_battleui();
      enable_chargeui(2);
      break;
    case BeginShow::garage:
      enable_mainui();
      if (mainui) mainui->OnClickstoreBtn(nullptr);
      break;
  }
}

void MenuUIController::enable_mainui() {
  if (mainui) mainui->enable();
  ChangeState(MenuUIState::mainui);
  // Loaded one step ahead, hidden, so it exists when enable_battleui is called. The field check
  // keeps later visits from creating a second copy.
  if (!battleui) loadui_res(MenuUIState::battleui);
}

void MenuUIController::disable_mainui() {
  if (mainui) mainui->disable();
  // The pop is unconditional, so each call has to match an earlier enable; an extra one would drop
  // the state of another panel.
  PopState();
}

void MenuUIController::show_planetime() {
  if (showui) showui->enable();
}

void MenuUIController::disappear_planetime() {
  if (showui) showui->disable();
}

void MenuUIController::enable_garage(int num) {
  disappear_planetime();
  enable_jiku();
  if (garageui) garageui->enable(num);
  ChangeState(MenuUIState::garageui);
}

// Closes the panel, hides the hangar and pops one state. It does not bring back the display that
// enable_garage hid; the caller does that with show_planetime, as AutoFexdui does.
void MenuUIController::disable_garage(int isres) {
  if (garageui) garageui->disable(isres);
  disable_jiku();
  PopState();
}

// Leaves the garage panel and the hangar as they are, so leaving both takes disable_upgradeui and
// then disable_garage.
void MenuUIController::enable_upgradeui(int planeindex) {
  if (upgradeui) upgradeui->enable(planeindex);
  ChangeState(MenuUIState::upgradeui);
}

void MenuUIController::disable_upgradeui() {
  if (upgradeui) upgradeui->disable();
  PopState();
}

void MenuUIController::enable_battleui() {
  // The level panel is prepared here in the same way as enable_mainui prepares the battle panel.
  if (!levelui) loadui_res(MenuUIState::levelui);
  disappear_planetime();
  if (battleui) battleui->enable();
  ChangeState(MenuUIState::battleui);
}

void MenuUIController::disable_battleui() {
  if (battleui) battleui->disable();
  PopState();
}

void MenuUIController::enable_levelui(int lvnum) {
  if (levelui) levelui->enable(lvnum);
  ChangeState(MenuUIState::levelui);
}

void MenuUIController::disable_levelui() {
  if (levelui) levelui->disable();
  PopState();
}

void MenuUIController::enable_startui(int lvnum) {
  if (startui) startui->enable(lvnum);
  ChangeState(MenuUIState::startui);
}

void MenuUIController::disable_startui() {
  if (startui) startui->disable();
  PopState();
}

void MenuUIController::enable_challengeui(int id) {
  disappear_planetime();
  // Negative ids fall back to 0, while 2 is passed on as 2.
  if (challengeui) challengeui->enable(id < 0 ? 0 : id);
  ChangeState(MenuUIState::challengeui);
}

void MenuUIController::disable_challengeui() {
  if (challengeui) challengeui->disable();
  PopState();
}

void MenuUIController::enable_chargeui(int num) {
  // The banner is hidden for this panel, and disable_chargeui does not show it again.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  if (chargeui) chargeui->enable(num);
  ChangeState(MenuUIState::chargeui);
}

void MenuUIController::disable_chargeui() {
  if (chargeui) chargeui->disable();
  PopState();
}

void MenuUIController::enable_rewardui(int item) {
  if (rewardui) rewardui->enable(item);
  ChangeState(MenuUIState::rewardui);
}

void MenuUIController::disable_rewardui() {
  if (rewardui) rewardui->disable();
  PopState();
}

void MenuUIController::enable_exitui() {
  if (exitui) exitui->enable();
  ChangeState(MenuUIState::exitui);
}

// There is no PopState here or in the similar short disable methods below. A panel derived from
// MenuPopup pops in its own disable, and a second pop would remove the state underneath.
void MenuUIController::disable_exitui() {
  if (exitui) exitui->disable();
}

void MenuUIController::enable_dailybonusui() {
  if (dailybonusui) dailybonusui->enable();
  ChangeState(MenuUIState::bonusui);
}

void MenuUIController::disable_dailybonusui() {
  if (dailybonusui) dailybonusui->disable();
}

void MenuUIController::enable_optionui() {
  if (optionui) optionui->enable();
  ChangeState(MenuUIState::optionui);
}

void MenuUIController::disable_optionui() {
  if (optionui) optionui->disable();
}

void MenuUIController::enable_creditsui() {
  if (creditsui) creditsui->enable();
  ChangeState(MenuUIState::creditsui);
}

void MenuUIController::disable_creditsui() {
  if (creditsui) creditsui->disable();
}

void MenuUIController::enable_hitinfoui(int curid, const std::string& str) {
  if (hitinfoui) hitinfoui->enable(curid, str);
}

void MenuUIController::enable_junxianui() {
  if (junxianui) junxianui->enable();
  ChangeState(MenuUIState::showjunxian);
}

void MenuUIController::disable_junxianui() {
  if (junxianui) junxianui->disable();
}

void MenuUIController::enable_pieceui(const PieceData& pd) {
  if (showpieceui) showpieceui->enable(pd);
  ChangeState(MenuUIState::showpieceui);
}

void MenuUIController::disable_pieceui() {
  if (showpieceui) showpieceui->disable();
}

void MenuUIController::enable_getpieceui(const PieceData& pd) {
  if (getpieceui) getpieceui->enable(pd);
  ChangeState(MenuUIState::getpiece);
}

void MenuUIController::disable_getpieceui() {
  if (getpieceui) getpieceui->disable();
}

void MenuUIController::enable_guideui(int isone) {
  // Only exactly 1 gives true; 2 or -1 gives false. enable_getreward differs: there any value but
  // 0 is true.
  if (guideui) guideui->enable(isone == 1);
}

void MenuUIController::enable_challinfoui(int id) {
  if (challinfoui) challinfoui->enable(id);
  ChangeState(MenuUIState::challinfo);
}

void MenuUIController::disable_challinfoui() {
  if (challinfoui) challinfoui->disable();
}

void MenuUIController::enable_effectui(engine::Vector3 start, int type) {
  if (effectui) effectui->enable(start.x, start.y, start.z, type);
}

void MenuUIController::enable_boxinfoui() {
  if (boxinfoui) boxinfoui->enable();
  ChangeState(MenuUIState::boxinfo);
}

void MenuUIController::disable_boxinfoui() {
  if (boxinfoui) boxinfoui->disable();
}

void MenuUIController::enable_adreward() {
  if (AdReward) AdReward->enable();
  ChangeState(MenuUIState::ADReward);
}

void MenuUIController::enable_getreward(int id, int isone) {
  if (getreward) getreward->enable(id, isone != 0);
  ChangeState(MenuUIState::getreward);
}

// Refreshes both places that show energy, so call it after the amount changes; either panel may be
// absent.
void MenuUIController::updateenergy() {
  if (uplineui) uplineui->infoUpdate(false);
  if (chargeui) chargeui->showenergynum();
}

// Jumps from wherever the menu stands to the place named by levelind: 0 and up is a level, -1 to
// -4 a challenge card, -5 the reward panel. Anything below -5 only closes the garage or upgrade
// panels.
void MenuUIController::AutoFexdui(int levelind) {
  if (getpieceui) getpieceui->disable();
  // Read after the piece pop-up is closed, since closing a pop-up can change the current state.
  const MenuUIState state =
      MenuBackController::instance ? MenuBackController::instance->curstate : MenuUIState::mainui;
  if (state == MenuUIState::garageui) {
    disable_garage(1);
    show_planetime();
  } else if (state == MenuUIState::upgradeui) {
    // The upgrade panel lies over the garage, so it is closed first and two states are popped, top
    // one first.
    disable_upgradeui();
    disable_garage(1);
    show_planetime();
  }
  if (levelind >= 0) {
    // The battle panel is recorded before the start panel. For levelind 3 the start panel for 3
    // ends on top, and going back from it leads to the battle panel.
    enable_battleui();
    if (battleui) battleui->AutoEnterFexLevel(levelind);
    enable_startui(levelind);
  } else if (levelind == -5) {
    enable_rewardui(0);
  } else if (levelind >= -4) {
    // -4, -1, -2, -3: mode cards 0, 1, 2, 3.
    enable_challengeui(levelind == -4 ? 0 : -levelind);
  }
}

void MenuUIController::EnableMenu() {
  enable_upline();
  show_planetime();
  enable_mainui();
}

void MenuUIController::enable_upline() {
  if (uplineui) uplineui->enable();
}

void MenuUIController::disable_upline() {
  if (uplineui) uplineui->disable();
}

void MenuUIController::enable_jiku() {
  // The hangar may not be loaded yet. LoadJiku then creates it later and leaves it visible if the
  // state is still garageui or upgradeui.
  KavelVersionUtil::SetActiveRecursive(jikuobj.get(), true);
}

void MenuUIController::disable_jiku() {
  KavelVersionUtil::SetActiveRecursive(jikuobj.get(), false);
}

namespace {

template <class T>
void Place(engine::Ref<T>& field, GameObject* go) {
  // A missing object or component leaves the field untouched instead of clearing it.
  if (T* panel = go ? go->GetComponent<T>() : nullptr) field = panel;
}

}  // namespace

// Check the panel's field before calling: a second call for the same state creates another copy
// and points the field to it, without destroying the first.
void MenuUIController::loadui_res(MenuUIState needstate) {
  struct Entry {
    MenuUIState state;
    const char* path;
    const char* log;
  };
  // A null log means that the panel loads without a log line. Each state listed here also needs a
  // case in the switch below, or its panel is created but never stored.
  static constexpr Entry kPanels[] = {
      {MenuUIState::garageui, "UI/menuui/garageUI", "garageui load......"},
      {MenuUIState::chargeui, "UI/menuui/ChargeUI", "chargeui load......"},
      {MenuUIState::challengeui, "UI/menuui/challengeUI", "challengeui load......"},
      {MenuUIState::battleui, "UI/menuui/BattleUI", nullptr},
      {MenuUIState::levelui, "UI/menuui/LevelUI", nullptr},
      {MenuUIState::startui, "UI/menuui/StartUI", "startui load......"},
      {MenuUIState::rewardui, "UI/menuui/rewardUI", "rewardui load......"},
      {MenuUIState::upgradeui, "UI/menuui/upgradeUI", "upgradeui load......"},
      {MenuUIState::showpieceui, "UI/menuui/PieceUI", "showpieceui load......"},
      {MenuUIState::showjunxian, "UI/menuui/JunxianUI", "junxianui load......"},
      {MenuUIState::getpiece, "UI/menuui/GetPieceUI", "getpieceui load......"},
      {MenuUIState::challinfo, "UI/menuui/chall_infoUI", "challinfoui load......"},
  };
  const Entry* entry = nullptr;
  for (const Entry& e : kPanels)
    if (e.state == needstate) entry = &e;
  if (!entry) return;
  if (entry->log) engine::Debug::Log(entry->log);
  GameObject* go = engine::Instantiate(engine::Resources::Load(entry->path), UIrootParent.get());
  if (!go) return;
  // Position and scale are local, so they are reset relative to UIrootParent and the panel lands
  // at its centre point unscaled.
  go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  // Holds just the latest panel loaded; the next load overwrites it.
  loadobj = go;
  KavelVersionUtil::SetActiveRecursive(go, false);
  switch (needstate) {
    case MenuUIState::garageui:
      Place(garageui, go);
      break;
    case MenuUIState::chargeui:
      Place(chargeui, go);
      break;
    case MenuUIState::challengeui:
      Place(challengeui, go);
      break;
    case MenuUIState::battleui:
      Place(battleui, go);
      break;
    case MenuUIState::levelui:
      Place(levelui, go);
      break;
    case MenuUIState::startui:
      Place(startui, go);
      break;
    case MenuUIState::rewardui:
      Place(rewardui, go);
      break;
    case MenuUIState::upgradeui:
      Place(upgradeui, go);
      break;
    case MenuUIState::showpieceui:
      Place(showpieceui, go);
      break;
    case MenuUIState::showjunxian:
      Place(junxianui, go);
      break;
    case MenuUIState::getpiece:
      Place(getpieceui, go);
      break;
    case MenuUIState::challinfo:
      Place(challinfoui, go);
      break;
    // Not reached with the present table, as states without an entry have already returned.
    default:
      break;
  }
}

void MenuUIController::nextscene() {
  engine::SceneManager::LoadScene(1);
  // MidLoading::Start reads this value, so it has to be set before that scene's Start runs.
  MidLoading::loadlevel = 2;
  GlobalInf::gameover = false;
}
