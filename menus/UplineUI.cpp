/*
 * Drives the menu's top bar: money, diamond and energy counters, the energy regeneration
 * countdown, and a rewarded-video button. init_ui_info reloads the saved values, shows them and
 * works out the energy earned while away; refershinfo starts a short count-up toward new values.
 * Update then runs up to two independent jobs, CountUp while numaddflag is set and Regenerate
 * while calenergyflag is set. The saved energy start time links the two ways of regenerating:
 * Regenerate stamps it as points come in, and CatchUp measures from it after a break. Build lays
 * the bar out to fit the screen's width.
 */
#include "menus/UplineUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuBackController.h"
#include "menus/MenuPanel.h"
#include "menus/MenuUIController.h"

using engine::GameObject;
using engine::Vector3;

void UplineUI::Start() {
  MenuPanel::BindClick(moneybtn.get(), this, &UplineUI::OnClickmoneyBtn);
  MenuPanel::BindClick(diamondbtn.get(), this, &UplineUI::OnClickdiamondBtn);
  MenuPanel::BindClick(energybtn.get(), this, &UplineUI::OnClickenergyBtn);
  MenuPanel::BindClick(backbtn.get(), this, &UplineUI::OnClickbackBtn);
  MenuPanel::BindClick(homebtn.get(), this, &UplineUI::OnClickhomeBtn);
  MenuPanel::BindClick(ADsBtn.get(), this, &UplineUI::OnClickAdsBtn);
}

void UplineUI::enable() {
  GameObject* go = uiobj ? uiobj.get() : gameObject();
  go->SetActive(true);
  init_ui_info();
}

void UplineUI::disable() {
  GameObject* go = uiobj ? uiobj.get() : gameObject();
  go->SetActive(false);
}

// infoUpdate must come before CatchUp: it sets a full countdown, which CatchUp then replaces with
// the time really left. The other way round, each refresh would restart the wait for the next
// point.
void UplineUI::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  prefs->readBaseData();
  prefs->readpiece();
  infoUpdate(false);
  CatchUp();
  ShowAdsBtn();
}

// Grants the points earned since the saved start time and keeps the rest as progress. With a
// onetime of 300 and 700 s gone by, it recovers 2 points, leaves 100 s over and sets caltime to
// 200. A true result from recoverEnergy ends the countdown. The caller must have checked that
// MenuPlayerprefs exists.
void UplineUI::CatchUp() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs->allenergy >= prefs->maxenergy) {
    calenergyflag = false;
    return;
  }
  calenergyflag = true;
  curtime = engine::Clock::LocalTicks();
  intersec = PrefsKeys::SecondsSince(prefs->EnergyStartTime, curtime);
  if (intersec >= onetime && prefs->recoverEnergy(intersec / onetime)) {
    calenergyflag = false;
    return;
  }
  calenergyflag = true;
  const int left = intersec % onetime;
  caltime = onetime - left;
  // The start time is moved to now minus the leftover seconds, cut to a whole second. Saving plain
  // `now` would lose that progress each time the bar is refreshed.
  energystarttime = (curtime / engine::Clock::kTicksPerSecond - left) * engine::Clock::kTicksPerSecond;
  prefs->SetEnergyStarttime(std::to_string(energystarttime));
}

void UplineUI::infoUpdate(bool late) {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  // A late call at quality Low or above leaves the shown numbers alone, so a count-up can still
  // start from the old ones.
  if (GlobalInf::CurrentQuality() < Quality::Low || !late) {
    curmoney = endmoney = static_cast<float>(prefs->allmoney);
    curdiamond = enddiamond = static_cast<float>(prefs->alldiamond);
    curenergy = endenergy = static_cast<float>(prefs->allenergy);
    curmaxenergy = endmaxenergy = static_cast<float>(prefs->maxenergy);
    numaddflag = false;
    show_info();
  }
  // Energy bought or won past the cap stops the countdown: a tick would otherwise clamp it.
  if (prefs->GetEnergyrota() < 1.0f) {
    calenergyflag = true;
    caltime = onetime;
  } else {
    calenergyflag = false;
  }
}

void UplineUI::refershinfo() {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  numtime = 0.0f;
  endmoney = static_cast<float>(prefs->allmoney);
  enddiamond = static_cast<float>(prefs->alldiamond);
  endenergy = static_cast<float>(prefs->allenergy);
  endmaxenergy = static_cast<float>(prefs->maxenergy);
  // Twice the difference per second covers it in half a second: going from 100 to 300 gives a step
  // of 400, which adds 200 in 0.5 s. The start is the number on display, so a call during a
  // count-up continues without a jump.
  stepmoney = (endmoney - curmoney) * 2.0f;
  stepdiamond = (enddiamond - curdiamond) * 2.0f;
  stepenergy = (endenergy - curenergy) * 2.0f;
  stepmaxenergy = (endmaxenergy - curmaxenergy) * 2.0f;
  if (GlobalInf::CurrentQuality() <= Quality::Low) {
    curmoney = endmoney;
    curdiamond = enddiamond;
    curenergy = endenergy;
    curmaxenergy = endmaxenergy;
    numaddflag = false;
    show_info();
    return;
  }
  numaddflag = true;
}

void UplineUI::Update() {
  const float dt = engine::Time::deltaTime;
  if (numaddflag) CountUp(dt);
  if (calenergyflag) Regenerate(dt);
}

void UplineUI::CountUp(float dt) {
  numtime += dt;
  // Each value moves at its rate and never past its end.
  auto move = [dt](float& cur, float end, float step) {
    if (cur == end) return;
    cur += step * dt;
    if ((step > 0.0f && cur > end) || (step < 0.0f && cur < end)) cur = end;
  };
  move(curmoney, endmoney, stepmoney);
  move(curdiamond, enddiamond, stepdiamond);
  move(curenergy, endenergy, stepenergy);
  move(curmaxenergy, endmaxenergy, stepmaxenergy);
  // After half a second every value is set to its exact end, whatever the frame times and float
  // rounding left over.
  if (numtime > 0.5f) {
    curmoney = endmoney;
    curdiamond = enddiamond;
    curenergy = endenergy;
    curmaxenergy = endmaxenergy;
    numaddflag = false;
  }
  show_info();
}

// Frame time gathers until a full second has passed, then caltime drops by one. When it reaches 0,
// one point is due and the countdown starts over.
void UplineUI::Regenerate(float dt) {
  temptime += dt;
  if (temptime < 1.0f) return;
  temptime = 0.0f;
  caltime -= 1;
  if (caltime > 0) return;
  caltime = onetime;
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  if (prefs->recoverEnergy(1)) {
    calenergyflag = false;
  } else {
    // The next point is timed from this moment, so a later CatchUp won't count the one just given
    // again.
    prefs->SetEnergyStarttime(PrefsKeys::TickText());
  }
}

// After the focus was lost, gaining it reloads the bar, and CatchUp accounts by the clock for time
// in which Update may not have run.
void UplineUI::OnApplicationFocus(bool focus) {
  if (!focus) {
    islostfocus = true;
  } else if (islostfocus) {
    init_ui_info();
  }
}

// A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets them
// before the 2 and the 5, giving 1,234,567.
std::string UplineUI::FormatN0(int64_t value) {
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so the most negative value has one too.
  uint64_t n = negative ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

void UplineUI::show_info() {
  auto whole = [](float v) { return static_cast<int64_t>(std::trunc(v)); };
  // Long numbers take a smaller type so they stay inside their frame.
  auto draw = [](engine::Label* label, std::string text) {
    if (!label) return;
    // The length counts the commas: 999,999 has 7 characters and keeps size 18, 1,000,000 has 9
    // and takes 15.
    label->fontSize = text.size() > 7 ? 15.0f : 18.0f;
    label->text = std::move(text);
  };
  draw(moneylabel.get(), FormatN0(whole(curmoney)));
  draw(diamondlabel.get(), FormatN0(whole(curdiamond)));
  if (energylabel)
    energylabel->text = std::to_string(whole(curenergy)) + "/" + std::to_string(whole(curmaxenergy));
}

void UplineUI::ShowAdsBtn() {
  if (!Platform::IsKavelAdsCanShow()) {
    if (AdSp) AdSp->gameObject()->SetActive(false);
    return;
  }
  if (AdSp) AdSp->gameObject()->SetActive(true);
  const bool ready = Platform::IsKavelAdsReady();
  if (AdSp) AdSp->spriteName = ready ? "GY_shiPinGuangGao" : "GY_shiPinGuangGaoHui";
  if (AdAnima) {
    if (ready) {
      AdAnima->enabled = true;
      AdAnima->PlayForward();
    } else {
      // The pulse goes back to its start before it is switched off; otherwise the button could
      // stay at whatever size it had just reached.
      AdAnima->ResetToBeginning();
      AdAnima->enabled = false;
    }
  }
  // The reward of the next video: a diamond while today's diamond videos last, else coins.
  const bool diamond = MenuPlayerprefs::IsDiamondADReward;
  if (AdMoneySp) AdMoneySp->spriteName = diamond ? "GY_zuanShi_01" : "CZ_jinBi_02";
  if (AdLabel) AdLabel->text = diamond ? "+1" : "+100";
}

void UplineUI::AnimaPlayF() {
  if (uplineanima) uplineanima->PlayForward();
}

void UplineUI::AnimaPlayR() {
  if (uplineanima) uplineanima->PlayReverse();
}

void UplineUI::parentanimaPF() {
  if (parentanima) parentanima->PlayForward();
}

// Puts the content straight at the end position of its slide, without playing it.
void UplineUI::setfixedpos() {
  if (parentanima) parentanima->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void UplineUI::OnClickmoneyBtn(GameObject* clicked) {
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN1);
  // The argument picks what the charge screen opens for: 0 money, 1 diamonds, 2 energy, here and
  // in the two handlers below.
  if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(0);
}

void UplineUI::OnClickdiamondBtn(GameObject* clicked) {
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN1);
  if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(1);
}

void UplineUI::OnClickenergyBtn(GameObject* clicked) {
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN1);
  if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(2);
}

void UplineUI::OnClickbackBtn(GameObject* clicked) {
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN);
  if (MenuBackController::instance) MenuBackController::instance->BackFun();
}

void UplineUI::OnClickhomeBtn(GameObject*) {
  if (MenuBackController::instance) MenuBackController::instance->StroeGoFun();
}

void UplineUI::OnClickAdsBtn(GameObject*) {
  if (Platform::IsKavelAdsReady()) Platform::ShowRewardVideoKavelAds();
  ShowAdsBtn();
}

UplineUI* UplineUI::Build(engine::Transform* parent) {
  using L = ResultLayout;
  GameObject* go = GameObject::Create("UplineUI", parent);
  go->AddComponent<engine::Panel>()->depth = 25;
  UplineUI* bar = go->AddComponent<UplineUI>();
  // The bar slides out upward (forward) and back; its content slides in from above.
  auto slide = [](GameObject* on, Vector3 from, Vector3 to, float duration) {
    auto* tween = on->AddComponent<engine::TweenPosition>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->enabled = false;
    return tween;
  };
  GameObject* upline = GameObject::Create("upline", go->transform());
  bar->uplineanima = slide(upline, Vector3::zero(), Vector3(0.0f, 90.0f, 0.0f), 0.3f);
  GameObject* content = GameObject::Create("parent", upline->transform());
  bar->parentanima = slide(content, Vector3(0.0f, 90.0f, 0.0f), Vector3::zero(), 0.4f);

  // The bar is placed from the screen's edges: with a screenRatioWidth of 800, right is 400 and
  // the back button sits at -352.
  const float right = GlobalInf::screenRatioWidth * 0.5f;
  const float y = 212.0f;
  const engine::Color dark(0.15f, 0.1f, 0.05f, 1.0f);
  GameObject* back =
      L::Picture("backbtn", content->transform(), "button", Vector3(-right + 48.0f, y, 0.0f), 84.0f, 42.0f)
          ->gameObject();
  L::Text("label", back->transform(), Vector3::zero(), 84.0f, 20.0f, "Back", dark);
  bar->backbtn = back;
  GameObject* home = L::Picture("homebtn", content->transform(), "button_blue",
                                Vector3(-right + 144.0f, y, 0.0f), 96.0f, 42.0f)
                         ->gameObject();
  L::Text("label", home->transform(), Vector3::zero(), 96.0f, 20.0f, "Hangar", engine::Color::white());
  bar->homebtn = home;
  // The rewarded-video button: its picture, the reward icon and amount, a pulse.
  const float adX = -right + 222.0f, adWidth = 52.0f;
  GameObject* ad = L::Picture("ADsBtn", content->transform(), "GY_shiPinGuangGaoHui", Vector3(adX, y, 0.0f),
                              adWidth, 40.0f)
                       ->gameObject();
  auto* pulse = ad->AddComponent<engine::TweenScale>();
  pulse->from = {1.0f, 1.0f, 1.0f};
  pulse->to = {1.12f, 1.12f, 1.0f};
  pulse->duration = 0.6f;
  pulse->style = engine::TweenStyle::PingPong;
  pulse->enabled = false;
  GameObject* reward =
      L::Picture("AdMoneySp", ad->transform(), "GY_zuanShi_01", Vector3(-10.0f, -22.0f, 0.0f), 20.0f, 20.0f)
          ->gameObject();
  bar->AdLabel = L::Text("label", ad->transform(), Vector3(12.0f, -22.0f, 0.0f), 30.0f, 14.0f, "+1",
                         engine::Color::white());
  bar->ADsBtn = ad;
  bar->AdSp = ad->GetComponent<engine::Sprite>();
  bar->AdMoneySp = reward->GetComponent<engine::Sprite>();
  bar->AdAnima = pulse;
  // Starts hidden; ShowAdsBtn turns it on once the platform says that video ads can show.
  ad->SetActive(false);

  // The three counters, right-aligned: an icon and the number on a frame, narrower where the
  // screen is (4:3) so that they keep clear of the video button at its largest pulse.
  const float gap = 8.0f;
  const float buttonsEnd = adX + adWidth * 0.5f * pulse->to.x;
  // Three counters and their gaps share what the buttons leave, up to 124 each. With a
  // screenRatioWidth of 640 that is (640 - 283.12) / 3, about 119; at 800 the cap applies.
  const float width = std::min(124.0f, (right - gap - (buttonsEnd + gap) - 2.0f * gap) / 3.0f);
  auto counter = [&](const char* name, const char* icon, int fromRight) {
    // fromRight 0 is the counter at the edge; each step moves one width and gap left. With right
    // 400 and width 124 the centres are 330, 198 and 66.
    const float x = right - gap - width * 0.5f - static_cast<float>(fromRight) * (width + gap);
    GameObject* button =
        L::Picture(name, content->transform(), "panel", Vector3(x, y, 0.0f), width, 40.0f)->gameObject();
    L::Picture("icon", button->transform(), icon, Vector3(16.0f - width * 0.5f, 0.0f, 0.0f), 30.0f, 30.0f);
    engine::Label* label = L::Text("label", button->transform(), Vector3(14.0f, 0.0f, 0.0f), width - 34.0f,
                                   18.0f, "", engine::Color::white());
    return std::pair{button, label};
  };
  std::tie(bar->moneybtn, bar->moneylabel) = counter("moneybtn", "CZ_jinBi_02", 2);
  std::tie(bar->diamondbtn, bar->diamondlabel) = counter("diamondbtn", "GY_zuanShi_01", 1);
  std::tie(bar->energybtn, bar->energylabel) = counter("energybtn", "CZ_0_3", 0);
  go->SetActive(false);
  return bar;
}
