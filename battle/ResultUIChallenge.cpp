/*
 * Runs the result screen shared by the challenge modes, with Fill as the step that puts in a
 * mode's own content. enable opens the screen once and keeps it covered until showad runs.
 * rewardShow displays the rewards, rolls for a piece, starts the experience bar and stores the
 * gains, while saveAchi records achievements and daily tasks. BuildCommon has to run first,
 * because it creates the widgets the other methods use.
 */
#include "battle/ResultUIChallenge.h"

#include <string>
#include <vector>

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "battle/BaseTask.h"
#include "battle/ResultDrop.h"
#include "battle/ResultExit.h"
#include "battle/ResultExpBar.h"
#include "battle/ResultLayout.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "menus/Blueprint_item.h"

using engine::GameObject;
using engine::Vector3;

void ResultUIChallenge::Start() {
  if (mainbtn) mainbtn->onClick.Set([this](GameObject* btn) { OnClickmainBtn(btn); });
}

void ResultUIChallenge::enable() {
  // isopened is not reset in disable, so a second call can't run Fill again on the same screen.
  if (isopened) return;
  isopened = true;
  if (!pauseobj) pauseobj = gameObject();
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowBanner();
  pauseobj->SetActive(true);
  Fill();
  // The cover blocks the buttons for the half second until showad lifts it, so a tap left over
  // from the battle can't close the screen.
  if (colliderwi) colliderwi->SetAlpha(1.0f);
  Invoke("showad", 0.5f, [this] { showad(); });
}

void ResultUIChallenge::disable() {
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  if (pauseobj) pauseobj->SetActive(false);
}

void ResultUIChallenge::showad() {
  if (colliderwi) colliderwi->SetAlpha(0.0f);
  Platform::ShowFeatureView();
  Platform::ShowFullScreenSmall();
}

void ResultUIChallenge::TimeEvent(int modeid, float elapsed) {
  // Under 60 s is bracket 1, from 60 to just under 180 is 2, and from 180 on is 3.
  const int bracket = elapsed < 60.0f ? 1 : elapsed < 180.0f ? 2 : 3;
  Platform::zelkEvent_challenge(modeid, GlobalInf::chanllenge_mode, bracket);
}

void ResultUIChallenge::OnClickmainBtn(GameObject* /*btn*/) {
  // Leaving takes effect once; a second tap while the scene changes does nothing.
  if (isleaving) return;
  isleaving = true;
  ResultExit::ToMenu(BeginShow::main);
}

void ResultUIChallenge::rewardShow(const ResultRewards::Challenge& r, int dropid, int gailv) {
  if (explabel) explabel->text = std::to_string(r.exp);
  if (moneylabel) moneylabel->text = std::to_string(r.gold);
  if (diamondlabel) diamondlabel->text = std::to_string(r.diamond);
  if (diamondobj) diamondobj->SetActive(r.hasdiamond);
  // The order matters: a roll is made only when the mode allows a piece, and Grant, which stores
  // it, runs only after a winning roll. The box thus shows only for a piece that was really
  // stored.
  const bool dropped = r.piece && ResultRewards::Roll(dropid, gailv) && ResultDrop::Grant(dropid, pieceitem);
  if (pieceobj) pieceobj->SetActive(dropped);
  // The boxes are centred after their visibility is settled, since hidden ones take no place in
  // the row.
  CentreBoxes();
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (!prefs) return;
  prefs->readbase();
  // The bar needs the total from before the gain, so it starts ahead of add_exp; the other way
  // round the gain would count twice on screen.
  if (expbar) expbar->Begin(prefs->allexp, r.barexp);
  prefs->add_exp(r.exp);
  prefs->add_money(r.gold);
  if (r.hasdiamond) prefs->add_diamond(r.diamond);
}

void ResultUIChallenge::CentreBoxes() {
  std::vector<GameObject*> shown;
  for (const auto& label : {explabel, moneylabel, diamondlabel})
    if (label) shown.push_back(label->transform()->parent()->gameObject());
  if (pieceobj) shown.push_back(pieceobj.get());
  // activeSelf reads the box's own flag, so the result doesn't depend on whether the screen around
  // it is active.
  std::erase_if(shown, [](GameObject* box) { return !box->activeSelf(); });
  for (size_t k = 0; k < shown.size(); ++k) {
    const Vector3 at = shown[k]->transform()->localPosition();
    // Boxes stand 70 apart around x = 0: three sit at -70, 0 and 70, and two at -35 and 35. With
    // none shown the loop doesn't run, so size() - 1 is never taken from 0.
    const float x = (static_cast<float>(k) - static_cast<float>(shown.size() - 1) * 0.5f) * 70.0f;
    shown[k]->transform()->SetLocalPosition(Vector3(x, at.y, at.z));
  }
}

void ResultUIChallenge::saveAchi(void (*more)(ResultUIChallenge&)) {
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (!prefs) return;
  prefs->readachievement();
  prefs->readdailytask();
  prefs->savefightinfo();
  prefs->additemachi(10, 1);
  // A mode's own additions run after both records are read and before the daily task is saved;
  // null means it has none.
  if (more) more(*this);
  prefs->savedailytask(2, 1);
}

void ResultUIChallenge::PlaySuccess() {
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_gameover_suc, 0.0f);
}

float ResultUIChallenge::Elapsed(const engine::Ref<BaseTask>& task) {
  // TimeCal counts down from 300, so 240 left means 60 s played. Without a task the result is 0.
  return task ? 300.0f - task->TimeCal : 0.0f;
}

void ResultUIChallenge::BuildCommon(GameObject* root, float rewardsy) {
  pauseobj = root;
  engine::Transform* t = root->transform();
  GameObject* box = nullptr;
  // These positions suit four visible boxes; CentreBoxes later changes x and keeps y.
  explabel = ResultLayout::RewardBox("expbox", t, Vector3(-105.0f, rewardsy, 0.0f), "JS_xing2");
  moneylabel = ResultLayout::RewardBox("goldbox", t, Vector3(-35.0f, rewardsy, 0.0f), "CZ_jinBi_02");
  diamondlabel =
      ResultLayout::RewardBox("diamondbox", t, Vector3(35.0f, rewardsy, 0.0f), "GY_zuanShi_01", &box);
  diamondobj = box;
  pieceitem = ResultLayout::PieceBox("piecebox", t, Vector3(105.0f, rewardsy, 0.0f));
  pieceobj = pieceitem->gameObject();
  expbar = ResultLayout::ExpBar(t, Vector3(0.0f, rewardsy - 100.0f, 0.0f));
  mainbtn = ResultLayout::Button("mainbtn", t, Vector3(0.0f, -204.0f, 0.0f), 180.0f, 48.0f, "Main Menu");
  colliderwi = ResultLayout::Cover(t);
}
