/*
 * Handles a lost level from opening to exit. The enable call fills the labels and stores the
 * rewards through initinfo, then takes one of two paths: the guide, which highlights the hangar
 * button, or a short covered pause followed by the platform's views. The isopened flag stops a
 * second payout, and isleaving lets one exit button act. Build creates the parts that both paths
 * rearrange.
 */
#include "battle/ResultUI_level_lose.h"

#include <string>

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "battle/ResultExit.h"
#include "battle/ResultExpBar.h"
#include "battle/ResultLayout.h"
#include "battle/ResultRewards.h"
#include "battle/TasksController.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Each button is optional: a reference that was not set is skipped.
void ResultUI_level_lose::Start() {
  if (mainbtn) mainbtn->onClick.Set([this](GameObject* btn) { OnClickMainBtn(btn); });
  if (retrybtn) retrybtn->onClick.Set([this](GameObject* btn) { OnClickretryBtn(btn); });
  if (strongbtn) strongbtn->onClick.Set([this](GameObject* btn) { OnClickstrongBtn(btn); });
}

void ResultUI_level_lose::enable(bool showguide) {
  // A repeated call stops here, before initinfo could add the experience and gold again.
  if (isopened) return;
  isopened = true;
  isshowguide = showguide;
  // Set before initinfo calls Begin, so the bar already knows that it is held when it starts.
  if (expbar) expbar->held = showguide;
  if (!resultobj) resultobj = gameObject();
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowBanner();
  resultobj->SetActive(true);
  initinfo();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_gameover_fail, 0.0f);
  if (guidepanel) guidepanel->SetAlpha(showguide ? 1.0f : 0.0f);
  if (showguide) {
    if (colliderwi) colliderwi->SetAlpha(0.0f);
    // The button moves to the layer at depth 60, above the guide's shade at depth 55, so it stays
    // bright while the rest is dimmed.
    if (strongbtn && parentwi) strongbtn->transform()->SetParent(parentwi->transform(), true);
    if (fingerflag && strongbtn) {
      // The finger hangs under the button, so its offset of 24 right and 32 down is measured from
      // the button and follows it.
      fingerflag->transform()->SetParent(strongbtn->transform(), false);
      fingerflag->transform()->SetLocalPosition(Vector3(24.0f, -32.0f, 0.0f));
      fingerflag->enabled = true;
    }
    // The guide path ends here, so neither the delayed cover change nor the platform views below
    // happen with it.
    return;
  }
  // The cover stays up for half a second and is lifted just before the platform views are
  // requested.
  if (colliderwi) colliderwi->SetAlpha(1.0f);
  Invoke("showAD", 0.5f, [this] {
    if (colliderwi) colliderwi->SetAlpha(0.0f);
    Platform::ShowFeatureView();
    Platform::ShowFullScreenSmall();
  });
}

void ResultUI_level_lose::disable() {
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  if (resultobj) resultobj->SetActive(false);
}

void ResultUI_level_lose::initinfo() {
  TasksController* runner = TasksController::instance;
  // Without a controller the step count stays 0 and curgamelevel_info keeps its present values.
  int steps = 0;
  if (runner) {
    curgamelevel_info = runner->curgamelevel;
    steps = runner->curtaskindex;
  }
  // The factor depends on the task index reached, and the same factor scales both experience and
  // gold.
  const float f = ResultRewards::LoseFactor(steps);
  const int exp = ResultRewards::Scaled(f, curgamelevel_info.success_exp);
  const int gold = ResultRewards::Scaled(f, curgamelevel_info.success_gold);
  if (explabel) explabel->text = std::to_string(exp);
  if (moneylabel) moneylabel->text = std::to_string(gold);
  if (energylabel) energylabel->text = std::to_string(curgamelevel_info.energy);
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  // The labels are already filled at this point, so without preferences the screen still shows
  // amounts but stores nothing.
  if (!prefs) return;
  prefs->readbase();
  // Begin takes the total before add_exp raises it; swapped, this battle's experience would be
  // counted twice in the bar.
  if (expbar) expbar->Begin(prefs->allexp, exp);
  prefs->add_exp(exp);
  prefs->add_money(gold);
  prefs->readachievement();
  prefs->readdailytask();
  prefs->savefightinfo();
}

void ResultUI_level_lose::OnClickMainBtn(GameObject* /*btn*/) {
  // The flag is shared by all three exits, so after the first press the other buttons do nothing
  // either.
  if (isleaving) return;
  isleaving = true;
  ResultExit::ToMenu(BeginShow::main);
}

void ResultUI_level_lose::OnClickretryBtn(GameObject* /*btn*/) {
  if (isleaving) return;
  isleaving = true;
  // The level's energy cost goes along, the same number that energylabel shows under the button.
  ResultExit::Retry(curgamelevel_info.energy);
}

void ResultUI_level_lose::OnClickstrongBtn(GameObject* /*btn*/) {
  if (isleaving) return;
  isleaving = true;
  // Leaves for the menu like the main button, but asks it to open at the garage.
  ResultExit::ToMenu(BeginShow::garage);
}

ResultUI_level_lose* ResultUI_level_lose::Build(engine::Transform* uiroot) {
  GameObject* root = ResultLayout::Root("ResultUI_level_lose", uiroot, 20, 0.78f);
  ResultUI_level_lose* ui = root->AddComponent<ResultUI_level_lose>();
  ui->resultobj = root;
  engine::Transform* t = root->transform();
  ResultLayout::Text("title", t, Vector3(0.0f, 190.0f, 0.0f), 600.0f, 40.0f, "Mission Failed",
                     Color(0.95f, 0.35f, 0.28f, 1.0f));
  ResultLayout::Text("body", t, Vector3(0.0f, 130.0f, 0.0f), 600.0f, 18.0f,
                     "Upgrade your fighter and weapons in the hangar, then try again.");
  ui->explabel = ResultLayout::RewardBox("expbox", t, Vector3(-40.0f, 40.0f, 0.0f), "JS_xing2");
  ui->moneylabel = ResultLayout::RewardBox("goldbox", t, Vector3(40.0f, 40.0f, 0.0f), "CZ_jinBi_02");
  ui->expbar = ResultLayout::ExpBar(t, Vector3(0.0f, -60.0f, 0.0f));
  ui->colliderwi = ResultLayout::Cover(t);
  ui->mainbtn = ResultLayout::Button("mainbtn", t, Vector3(-200.0f, -180.0f, 0.0f), 160.0f, 50.0f,
                                     "Main Menu", "JS_anNiuHui");
  ui->strongbtn = ResultLayout::Button("strongbtn", t, Vector3(0.0f, -180.0f, 0.0f), 160.0f, 50.0f,
                                       "Get Stronger", "button_blue");
  // Kept in a local because the energy icon and its number are attached below as children of this
  // button.
  engine::EventListener* retry =
      ResultLayout::Button("retrybtn", t, Vector3(200.0f, -180.0f, 0.0f), 160.0f, 50.0f, "Retry");
  ui->retrybtn = retry;
  ResultLayout::Picture("energyicon", retry->transform(), "CZ_0_3", Vector3(-20.0f, -40.0f, 0.0f), 22.0f,
                        22.0f);
  ui->energylabel =
      ResultLayout::Text("energy", retry->transform(), Vector3(16.0f, -40.0f, 0.0f), 60.0f, 18.0f);
  // The guide dims the screen; the layer above it holds the get-stronger button.
  engine::Widget* guide = ResultLayout::Group("guidepanel", t, Vector3::zero(), 10.0f, 10.0f);
  // Has to stay below the depth of parentwi, or the shade would cover the highlighted button too.
  guide->depth = 55;
  ResultLayout::Picture("shade", guide->transform(), "white", Vector3::zero(), 4000.0f, 4000.0f)->color =
      Color(0.0f, 0.0f, 0.0f, 0.6f);
  ResultLayout::Text("tip", guide->transform(), Vector3(0.0f, -118.0f, 0.0f), 600.0f, 22.0f,
                     "A stronger fighter wins: visit the hangar!", Color(1.0f, 0.85f, 0.3f, 1.0f));
  // Invisible until enable is called with showguide set.
  guide->SetAlpha(0.0f);
  ui->guidepanel = guide;
  engine::Widget* above = ResultLayout::Group("parentwi", t, Vector3::zero(), 10.0f, 10.0f);
  above->depth = 60;
  ui->parentwi = above;
  engine::Sprite* finger = ResultLayout::Picture("finger", t, "arrow", Vector3::zero(), 36.0f, 36.0f);
  // Starts switched off and on the root; enable attaches it to the button when the guide is
  // wanted.
  finger->enabled = false;
  ui->fingerflag = finger;
  return ui;
}
