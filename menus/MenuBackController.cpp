/*
 * Keeps the menu's navigation state and performs its back steps. Panels enter and leave states
 * through ChangeMenuUIstate and BackMenuUIstate, which work on curstate and the prestate stack.
 * BackFun looks at curstate and asks the hub or a panel to close, without touching either member
 * itself. StroeGoFun and HomeFun repeat BackFun until they arrive, and stop when a step changes
 * neither member.
 */
#include "menus/MenuBackController.h"

#include "CommonBase/Platform.h"
#include "battle/ShowBlueprintUI.h"
#include "engine/input/Input.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "menus/BattleUI.h"
#include "menus/Chall_infoUI.h"
#include "menus/EffectUI.h"
#include "menus/DailyBonusUI.h"
#include "menus/CreditsUI.h"
#include "menus/ExitUI.h"
#include "menus/GarageUI.h"
#include "menus/BlueprintSourcesUI.h"
#include "menus/JunxianUI.h"
#include "menus/MainUI.h"
#include "menus/MenuUIController.h"
#include "menus/boxinfoUI.h"
#include "menus/optionUI.h"

namespace {

void ButtonSound() {
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

// A state change takes the fly-to effect's trail away; the flight itself lands.
void ClearEffect() {
  if (MenuUIController::instance && MenuUIController::instance->effectui)
    MenuUIController::instance->effectui->clear();
}

}  // namespace

// The first controller to wake stays the shared instance; a later one does not replace it.
void MenuBackController::Awake() {
  if (!instance) instance = this;
}

// Only the registered controller clears the pointer, so destroying a duplicate leaves the active
// one in place.
void MenuBackController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MenuBackController::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) BackFun();
}

void MenuBackController::ChangeMenuUIstate(MenuUIState newstate) {
  ClearEffect();
  // A confirmation is overwritten without being pushed. From garageui into confirm_buyplane and on
  // to chargeui, the stack top is still garageui, so going back skips the confirmation.
  if (curstate == MenuUIState::confirm_buyplane || curstate == MenuUIState::confirm_unlocklevel) {
    curstate = newstate;
    return;
  }
  if (newstate == curstate) return;
  // The top is compared first, so leaving the same state twice in a row does not stack it twice.
  if (prestate.empty() || prestate.back() != curstate) prestate.push_back(curstate);
  curstate = newstate;
}

// The effect is cleared only when a state was really popped.
void MenuBackController::BackMenuUIstate() {
  if (prestate.empty()) return;
  curstate = prestate.back();
  prestate.pop_back();
  ClearEffect();
}

// Closes whatever curstate names. It does nothing while menuuifirst is set or without the hub,
// which the walking loops below see as a step without change.
void MenuBackController::BackFun() {
  if (GlobalInf::menuuifirst) return;
  MenuUIController* hub = MenuUIController::instance;
  if (!hub) return;
  switch (curstate) {
    case MenuUIState::mainui:
      hub->enable_exitui();
      break;
    // The full-screen panels close first, then the plane showcase time is shown, and the main menu
    // opens last.
    case MenuUIState::garageui:
      hub->disable_garage(1);
      hub->show_planetime();
      hub->enable_mainui();
      break;
    case MenuUIState::chargeui:
      hub->disable_chargeui();
      break;
    case MenuUIState::challengeui:
      hub->disable_challengeui();
      hub->show_planetime();
      hub->enable_mainui();
      break;
    case MenuUIState::battleui:
      hub->disable_battleui();
      hub->show_planetime();
      hub->enable_mainui();
      break;
    // The level list goes back to the battle panel, not to the main menu.
    case MenuUIState::levelui:
      hub->disable_levelui();
      if (hub->battleui) hub->battleui->enable();
      break;
    case MenuUIState::startui:
      hub->disable_startui();
      break;
    case MenuUIState::rewardui:
      hub->disable_rewardui();
      hub->show_planetime();
      hub->enable_mainui();
      break;
    // Upgrading was reached from the garage, so back reopens it, with argument 0 instead of a
    // plane index from the menu.
    case MenuUIState::upgradeui:
      hub->disable_upgradeui();
      hub->enable_garage(0);
      break;
    case MenuUIState::confirm_buyplane:
      if (hub->garageui) hub->garageui->confirmClose();
      break;
    case MenuUIState::confirm_unlocklevel:
      if (hub->battleui) hub->battleui->confirmClose();
      break;
    case MenuUIState::showplaneui:
      if (hub->garageui) hub->garageui->backshowarea(nullptr);
      break;
    case MenuUIState::showpieceui:
      if (hub->showpieceui) hub->showpieceui->disable();
      break;
    case MenuUIState::showjunxian:
      if (hub->junxianui) hub->junxianui->disable();
      break;
    case MenuUIState::getpiece:
      if (hub->getpieceui) hub->getpieceui->disable();
      break;
    case MenuUIState::challinfo:
      if (hub->challinfoui) hub->challinfoui->disable();
      break;
    // A small full-screen view on top takes the back step first; the exit panel closes on the next
    // one.
    case MenuUIState::exitui:
      if (Platform::IsFullScreenSmallShowing()) {
        Platform::HideFullScreenSmall();
      } else if (hub->exitui) {
        hub->exitui->disable();
      }
      break;
    case MenuUIState::bonusui:
      if (hub->dailybonusui) hub->dailybonusui->disable();
      break;
    case MenuUIState::boxinfo:
      if (hub->boxinfoui) hub->boxinfoui->disable();
      break;
    case MenuUIState::optionui:
      if (hub->optionui) hub->optionui->disable();
      break;
    case MenuUIState::creditsui:
      if (hub->creditsui) hub->creditsui->disable();
      break;
    // States without a case, such as the initial selectage, ignore the back key.
    default:
      break;
  }
}

// Plays one sound for the whole walk, then steps back until it meets the garage or the main menu.
// Already in the garage, it does nothing.
void MenuBackController::StroeGoFun() {
  if (curstate == MenuUIState::garageui) return;
  ButtonSound();
  while (true) {
    if (curstate == MenuUIState::mainui) {
      // The null argument keeps the main menu from playing a second click sound.
      if (MenuUIController::instance && MenuUIController::instance->mainui)
        MenuUIController::instance->mainui->OnClickstoreBtn(nullptr);
      return;
    }
    const MenuUIState before = curstate;
    // The depth is recorded as well as the state, because a pop can bring up the same state again
    // and still be progress.
    const size_t depth = prestate.size();
    BackFun();
    if (curstate == MenuUIState::garageui) return;
    // A step that changes nothing (a toast, the tutorial, a state without a back step) ends
    // the walk where it is.
    if (curstate == before && prestate.size() == depth) return;
  }
}

// Steps back until the main menu is current, and is silent if it already is. The test on state and
// depth ends the loop when BackFun is refused, which would otherwise spin forever.
void MenuBackController::HomeFun() {
  if (curstate != MenuUIState::mainui) ButtonSound();
  while (curstate != MenuUIState::mainui) {
    const MenuUIState before = curstate;
    const size_t depth = prestate.size();
    BackFun();
    if (curstate == before && prestate.size() == depth) return;
  }
}
