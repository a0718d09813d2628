/*
 * Runs the screen of a won level. The enable call starts the star sequence, fills in stars, time
 * and drops, and stores the rewards. ShowStar then reveals the stars in turn, lifts the cover and
 * ends in either the platform views or the rating prompt. That prompt holds back the experience
 * bar until closerate releases it. The video bonus is a separate payment on top, and both exits
 * share isleaving.
 */
#include "battle/ResultUI_level_win.h"

#include <string>

#include "CommonBase/AdsManager.h"
#include "CommonBase/GameConfig.h"
#include "CommonBase/Platform.h"
#include "battle/ResultDrop.h"
#include "battle/ResultExit.h"
#include "battle/ResultExpBar.h"
#include "battle/ResultLayout.h"
#include "battle/ResultRewards.h"
#include "battle/TasksController.h"
#include "battle/gamebackctl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "foundation/LevelStarText.h"
#include "foundation/MyMath.h"
#include "menus/Blueprint_item.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Connects whichever buttons are set; the two rating buttons sit inside the prompt but are wired
// here with the rest.
void ResultUI_level_win::Start() {
  if (mainbtn) mainbtn->onClick.Set([this](GameObject* btn) { OnClickmainBtn(btn); });
  if (nextbtn) nextbtn->onClick.Set([this](GameObject* btn) { OnClicknextBtn(btn); });
  if (adsBonusbtn) adsBonusbtn->onClick.Set([this](GameObject* btn) { OnClickAdsBonusBtn(btn); });
  if (rateyesbtn) rateyesbtn->onClick.Set([this](GameObject* btn) { OnClickrateyesBtn(btn); });
  if (rateclosebtn) rateclosebtn->onClick.Set([this](GameObject* btn) { OnClickratecloseBtn(btn); });
}

void ResultUI_level_win::enable() {
  // A second call would roll the drops and add the rewards again, so it ends here.
  if (isopened) return;
  isopened = true;
  if (!resultobj) resultobj = gameObject();
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowBanner();
  resultobj->SetActive(true);
  // Started before levelinfoshow sets starshowflag, which works because the routine waits at least
  // 0.3 seconds before it reads the first flag.
  StartCoroutine("ShowStar", ShowStar());
  levelinfoshow();
  saveAchi();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_gameover_suc, 0.0f);
  // Stays up during the star sequence; ShowStar lowers it at the end.
  if (colliderwi) colliderwi->SetAlpha(1.0f);
}

void ResultUI_level_win::disable() {
  if (resultobj) resultobj->SetActive(false);
}

void ResultUI_level_win::levelinfoshow() {
  TasksController* runner = TasksController::instance;
  std::array<bool, 3> stars{};
  float clock = 0.0f;
  if (runner) {
    stars = runner->check_star();
    clock = runner->alltime;
    curgamelevel_info = runner->curgamelevel;
  }
  // With gamefirst set, all three stars are given, and these are also the stars saved below. A
  // time over 300 seconds is shown as 280, so 412 becomes 280 while 300 stays 300.
  if (GlobalInf::gamefirst) {
    stars = {true, true, true};
    if (clock > 300.0f) clock = 280.0f;
  }
  if (timelabel) timelabel->text = MyMath::TimeSet(clock);
  // The big stars show a count, while the check marks show which conditions were met. Stars of
  // true, false, true give n = 2, so big stars 1 and 2 light up but checks 1 and 3 are ticked.
  const int n = (stars[0] ? 1 : 0) + (stars[1] ? 1 : 0) + (stars[2] ? 1 : 0);
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    starshowflag[k] = i < n;
    if (taskstarlabel[k] && runner) taskstarlabel[k]->text = LevelStarText::Row(i + 1, runner->StarList[k]);
    if (starflag[k]) starflag[k]->enabled = stars[k];
  }
  if (explabel) explabel->text = std::to_string(curgamelevel_info.success_exp);
  if (moneylabel) moneylabel->text = std::to_string(curgamelevel_info.success_gold);
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (prefs) prefs->readbase();
  if (expbar && prefs) {
    // The first win ever ends in the rating prompt: the rank-up waits until it closes.
    expbar->held = prefs->showrate == 0;
    // Begin needs the total from before this win, so it has to come ahead of add_exp at the end of
    // the method.
    expbar->Begin(prefs->allexp, curgamelevel_info.success_exp);
  }
  int drops = 0;
  int shown = 0;
  for (size_t k = 0; k < 2; ++k) {
    // A slot without an entry in the level's list keeps the id -1 and still goes through the roll,
    // so its box is handled like any other.
    DropItem d;
    d.dropid = -1;
    if (k < curgamelevel_info.dropitem.size()) d = curgamelevel_info.dropitem[k];
    // Grant runs only after a successful roll. If either one fails the box is hidden and not
    // counted, so the layout below matches what was really given.
    const bool dropped = ResultRewards::Roll(d.dropid, d.gailv) && ResultDrop::Grant(d.dropid, getpiece[k]);
    if (getobj[k]) getobj[k]->SetActive(dropped);
    if (dropped) {
      ++drops;
      shown = static_cast<int>(k);
    }
  }
  // The same height Build gives the boxes inside the rewards group; change both together.
  const float y = -18.0f;
  // Boxes stand 60 apart around the centre. With one drop the three go to -60, 0 and 60, whichever
  // slot dropped; with none the two fixed ones go to -30 and 30. Two drops need no move, as Build
  // already placed four at -90, -30, 30 and 90.
  if (drops == 1) {
    if (fixobj[0]) fixobj[0]->transform()->SetLocalPosition(Vector3(-60.0f, y, 0.0f));
    if (fixobj[1]) fixobj[1]->transform()->SetLocalPosition(Vector3(0.0f, y, 0.0f));
    if (getobj[static_cast<size_t>(shown)])
      getobj[static_cast<size_t>(shown)]->transform()->SetLocalPosition(Vector3(60.0f, y, 0.0f));
  } else if (drops == 0) {
    if (fixobj[0]) fixobj[0]->transform()->SetLocalPosition(Vector3(-30.0f, y, 0.0f));
    if (fixobj[1]) fixobj[1]->transform()->SetLocalPosition(Vector3(30.0f, y, 0.0f));
  }
  // The star count is sent shifted by five: no stars is 5 and three stars are 8.
  Platform::zelkEvent_level(GlobalInf::CurrentLevel, n + 5);
  // Without preferences the screen is complete but the stars, experience and gold are not stored.
  if (!prefs) return;
  prefs->save_level_info(stars);
  prefs->add_exp(curgamelevel_info.success_exp);
  prefs->add_money(curgamelevel_info.success_gold);
}

void ResultUI_level_win::saveAchi() {
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (!prefs) return;
  prefs->readachievement();
  prefs->readdailytask();
  prefs->savefightinfo();
  prefs->savedailytask(1, 1);
}

// Takes four pauses for three stars: the last one only leaves time to see the third star before
// the cover lifts. With all stars won they appear after about 0.3, 0.6 and 0.9 seconds, and the
// cover goes at about 1.2.
engine::Routine ResultUI_level_win::ShowStar() {
  for (int i = 0; i < 4; ++i) {
    float gathered = 0.0f;
    // Waits at least one frame and adds up frame times until 0.3 seconds is reached. Any excess is
    // dropped, so frames of 0.125 seconds make the pause 0.375.
    do {
      co_await engine::NextFrame{};
      gathered += engine::Time::deltaTime;
    } while (gathered < 0.3f);
    if (i == 3) break;
    const size_t k = static_cast<size_t>(i);
    // A star that was not won still uses up its pause, so the sequence lasts equally long for any
    // result.
    if (!starshowflag[k]) continue;
    starshowflag[k] = false;
    if (upstarflag[k]) upstarflag[k]->enabled = true;
    if (AudioController::instance) AudioController::instance->play(AudioType::UI_star, 0.0f);
  }
  if (colliderwi) colliderwi->SetAlpha(0.0f);
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  // Without preferences neither the platform views nor the rating prompt appear, but the cover is
  // already down.
  if (!prefs) co_return;
  if (prefs->showrate != 0) {
    Platform::ShowFeatureView();
    Platform::ShowFullScreenSmall();
    co_return;
  }
  // The first win ever asks for a rating.
  if (gamebackctl::instance) gamebackctl::instance->ChangeGameUIstate(GameUIState::rate);
  // Called as the prompt opens, so it does not depend on which button the player presses.
  prefs->setrate();
  showrate();
}

void ResultUI_level_win::showrate() {
  isshowrate = true;
  // Held here as well, so a rank-up cannot open over the prompt even if levelinfoshow did not hold
  // the bar.
  if (expbar) expbar->held = true;
  if (ratewi) ratewi->SetAlpha(1.0f);
  // Without the animation the prompt is already visible at its normal size, and there is nothing
  // more to do.
  if (!scaleanima) return;
  scaleanima->Stop();
  // Shrunk to a tenth first so that the pop starts small; the delay of two frame times, about
  // 0.033 seconds at 60 frames a second, lets this size take effect before animplay.
  scaleanima->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
  Invoke("animplay", engine::Time::deltaTime * 2.0f, [this] { animplay(); });
}

void ResultUI_level_win::animplay() {
  ResultLayout::PlayPop(scaleanima.get(), true);
}

void ResultUI_level_win::closerate() {
  // Closing twice would call BackGameUIstate a second time for a single ChangeGameUIstate, so only
  // an open prompt is closed.
  if (!isshowrate) return;
  isshowrate = false;
  // The prompt can be closed before the delayed pop has begun; without this the animation would
  // still start afterwards.
  CancelInvoke("animplay");
  if (ratewi) ratewi->SetAlpha(0.0f);
  if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
  // The rank-up held back by the prompt may open now.
  if (expbar) {
    // Cleared before expshow, which is called again with the bar's current value so that it can go
    // on from where it was held.
    expbar->held = false;
    expbar->expshow(static_cast<int>(expbar->curexp));
  }
}

void ResultUI_level_win::OnClickrateyesBtn(GameObject* /*btn*/) {
  // The prompt is closed first, so the game state is restored before the platform's rating page is
  // requested.
  closerate();
  Platform::zelkEvent_guide_rate();
  Platform::Rating();
}

void ResultUI_level_win::OnClickratecloseBtn(GameObject* /*btn*/) {
  closerate();
}

void ResultUI_level_win::dis_rate() {
  closerate();
}

void ResultUI_level_win::OnClickAdsBonusBtn(GameObject* /*btn*/) {
  AdsManager* ads = Korv::Singleton<AdsManager>::Instance();
  // With no manager or no video ready, the player gets a message and the button stays for another
  // try.
  if (!ads || !ads->IsRewardAvailable()) {
    Platform::ShowAlert("Warning", "Video Reward not Available. Please try again later!");
    return;
  }
  ads->ShowReward([self = engine::Ref<ResultUI_level_win>(this)](bool) {
    if (self) self->AdsBonusGranted();
  });
}

void ResultUI_level_win::AdsBonusGranted() {
  // Paid on top of the level's gold, which levelinfoshow has already stored; the label then shows
  // the bonus amount alone.
  const int bonus = curgamelevel_info.success_gold * GameConfig::BonusGamePlay;
  if (GamePlayerprefs::instance) GamePlayerprefs::instance->add_money(bonus);
  if (moneylabel) moneylabel->text = std::to_string(bonus);
  // Hidden so that the bonus cannot be requested again from this screen.
  if (adsBonusbtn) adsBonusbtn->gameObject()->SetActive(false);
  engine::Debug::Log("Complete show..............");
  ShowHintInfo("You got " + std::to_string(bonus) + " gold");
}

// Fades the message in and has hitdis fade it out after 3 seconds. The fade takes 0.3 seconds as
// set in Build, so the text is fully visible for about 2.7.
void ResultUI_level_win::ShowHintInfo(const std::string& message) {
  if (hintinfo_label) {
    hintinfo_label->gameObject()->SetActive(true);
    hintinfo_label->text = message;
  }
  if (hintinfo_anim) hintinfo_anim->PlayForward();
  Invoke("hitdis", 3.0f, [this] { hitdis(); });
}

void ResultUI_level_win::hitdis() {
  if (hintinfo_anim) hintinfo_anim->PlayReverse();
}

void ResultUI_level_win::OnClickmainBtn(GameObject* /*btn*/) {
  // One flag for both exits: whichever button is pressed first decides where the menu opens.
  if (isleaving) return;
  isleaving = true;
  ResultExit::ToMenu(BeginShow::main);
}

void ResultUI_level_win::OnClicknextBtn(GameObject* /*btn*/) {
  if (isleaving) return;
  isleaving = true;
  // Goes through the menu as well, but opens it at the level choice rather than starting a level
  // directly.
  ResultExit::ToMenu(BeginShow::level);
}

// Creates everything in its resting state: big stars, checks, hint and prompt are hidden, and the
// methods above reveal them.
ResultUI_level_win* ResultUI_level_win::Build(engine::Transform* uiroot) {
  GameObject* root = ResultLayout::Root("ResultUI_level_win", uiroot, 20, 0.78f);
  ResultUI_level_win* ui = root->AddComponent<ResultUI_level_win>();
  ui->resultobj = root;
  engine::Transform* t = root->transform();
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 206.0f, 0.0f), 600.0f, 36.0f, "Mission Complete", gold);
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The stars stand at x -64, 0 and 64, the middle one 10 higher; the condition rows run down at
    // y 88, 58 and 28.
    const float x = static_cast<float>(i - 1) * 64.0f;
    const float y = i == 1 ? 150.0f : 140.0f;
    // The grey star lies at the same spot as the big one and remains visible when that star is not
    // won.
    ResultLayout::Picture("starback", t, "star_grey", Vector3(x, y, 0.0f), 56.0f, 56.0f);
    engine::Sprite* big = ResultLayout::Picture("upstar", t, "JS_xing2", Vector3(x, y, 0.0f), 56.0f, 56.0f);
    big->enabled = false;
    ui->upstarflag[k] = big;
    const float row = 88.0f - static_cast<float>(i) * 30.0f;
    ResultLayout::Picture("rowback", t, "JS_wenZiKuangB_TZ", Vector3(0.0f, row, 0.0f), 520.0f, 26.0f);
    engine::Sprite* check =
        ResultLayout::Picture("check", t, "check", Vector3(-240.0f, row, 0.0f), 20.0f, 20.0f);
    check->enabled = false;
    ui->starflag[k] = check;
    engine::Label* label = ResultLayout::Text("condition", t, Vector3(10.0f, row, 0.0f), 460.0f, 16.0f);
    label->alignment = engine::TextAlignment::Left;
    ui->taskstarlabel[k] = label;
  }
  ResultLayout::Text("timecaption", t, Vector3(-40.0f, -2.0f, 0.0f), 120.0f, 18.0f, "Time:");
  ui->timelabel = ResultLayout::Text("time", t, Vector3(40.0f, -2.0f, 0.0f), 120.0f, 18.0f);
  // The reward boxes get their own parent, so the positions set in levelinfoshow are relative to
  // this group and not to the screen.
  engine::Transform* rewards =
      ResultLayout::Group("rewards", t, Vector3(0.0f, -30.0f, 0.0f), 10.0f, 10.0f)->transform();
  GameObject* box = nullptr;
  // RewardBox returns the label and hands the box itself back through the last argument; the box
  // is kept in fixobj because levelinfoshow moves it.
  ui->explabel = ResultLayout::RewardBox("expbox", rewards, Vector3(-90.0f, -18.0f, 0.0f), "JS_xing2", &box);
  ui->fixobj[0] = box;
  ui->moneylabel =
      ResultLayout::RewardBox("goldbox", rewards, Vector3(-30.0f, -18.0f, 0.0f), "CZ_jinBi_02", &box);
  ui->fixobj[1] = box;
  for (size_t k = 0; k < 2; ++k) {
    ui->getpiece[k] =
        ResultLayout::PieceBox("piecebox", rewards, Vector3(k == 0 ? 30.0f : 90.0f, -18.0f, 0.0f));
    ui->getobj[k] = ui->getpiece[k]->gameObject();
  }
  ui->expbar = ResultLayout::ExpBar(t, Vector3(0.0f, -142.0f, 0.0f));
  ui->mainbtn = ResultLayout::Button("mainbtn", t, Vector3(-200.0f, -196.0f, 0.0f), 160.0f, 50.0f,
                                     "Main Menu", "JS_anNiuHui");
  ui->adsBonusbtn = ResultLayout::Button("adsbonusbtn", t, Vector3(0.0f, -196.0f, 0.0f), 160.0f, 50.0f,
                                         "Gold x5", "button_blue");
  ui->nextbtn = ResultLayout::Button("nextbtn", t, Vector3(200.0f, -196.0f, 0.0f), 160.0f, 50.0f, "Next");
  engine::Label* hint = ResultLayout::Text("hint", t, Vector3(0.0f, -160.0f, 0.0f), 600.0f, 18.0f, "", gold);
  // Must match the start value of the fade below, or the empty hint would jump when first played.
  hint->SetAlpha(0.0f);
  auto* fade = hint->gameObject()->AddComponent<engine::TweenAlpha>();
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->duration = 0.3f;
  // Switched off so that the fade waits for ShowHintInfo instead of playing when the screen opens.
  fade->enabled = false;
  ui->hintinfo_label = hint;
  ui->hintinfo_anim = fade;
  ui->colliderwi = ResultLayout::Cover(t);
  engine::Widget* rate = ResultLayout::Group("ratewi", t, Vector3::zero(), 10.0f, 10.0f);
  // Alpha on this outer group shows and hides the prompt, while the scaling happens on the pop
  // object inside it, so the two do not disturb each other.
  rate->depth = 60;
  rate->SetAlpha(0.0f);
  GameObject* pop = GameObject::Create("pop", rate->transform());
  ui->scaleanima = ResultLayout::PopClip(pop);
  engine::Transform* p = pop->transform();
  // The shade is a child of the scaled object, so it grows with the pop: at a tenth of its size it
  // covers 400 of its 4000 units.
  ResultLayout::Picture("shade", p, "white", Vector3::zero(), 4000.0f, 4000.0f)->color =
      Color(0.0f, 0.0f, 0.0f, 0.5f);
  ResultLayout::Picture("frame", p, "panel", Vector3::zero(), 420.0f, 240.0f);
  ResultLayout::Text("title", p, Vector3(0.0f, 70.0f, 0.0f), 400.0f, 30.0f, "Enjoying Tidewing?", gold);
  ResultLayout::Text("body", p, Vector3(0.0f, 20.0f, 0.0f), 400.0f, 18.0f, "Tell us what you think of it.");
  ui->rateyesbtn =
      ResultLayout::Button("rateyesbtn", p, Vector3(-90.0f, -70.0f, 0.0f), 150.0f, 50.0f, "Rate now");
  ui->rateclosebtn = ResultLayout::Button("rateclosebtn", p, Vector3(90.0f, -70.0f, 0.0f), 150.0f, 50.0f,
                                          "Later", "JS_anNiuHui");
  ui->ratewi = rate;
  return ui;
}
