/*
 * Drives one challenge card: a front with the mode's chances or lock, and a back with three
 * difficulties. enable() loads the stored chances and the mode's records, then draws both sides;
 * the click handlers flip the card, and modeclick() pays for a battle and starts it. Chances come
 * back through a stored time anchor and a count, which must change together and go out through
 * Save(). showtimeinfo() settles the time spent away from that anchor, and Update() counts on from
 * there while the card is running.
 */
#include "menus/Challenge_item.h"

#include <string>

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
#include "engine/ui/Widget.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/MyMath.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuPanel.h"
#include "menus/MenuUIController.h"

using engine::Clock;
using engine::GameObject;
using engine::Vector3;

namespace {

// The labels write the 3 out as text, so a change here has to be made there too.
constexpr int kMaxChances = 3;
// The index is the mode number. Build() names the difficulty buttons from this list and
// clickmodeBtn() finds them by it, so both must use the same words.
constexpr const char* kModeNames[] = {"easy", "medium", "hard"};
// The hint toasts: "challengetimes" and "challengelevel".
constexpr int kHintTimes = 4;
constexpr int kHintLevel = 5;

// The mode's three records: easy, medium, hard.
template <class Records>
void Copy(const Records& records, std::array<ChallengeData, 3>& out) {
  // A list with fewer than three records leaves default ones in the remaining places, so nothing
  // from an earlier draw stays behind.
  for (size_t d = 0; d < out.size(); ++d)
    out[d] = d < records.size() ? records[d].challdata : ChallengeData{};
}

}  // namespace

void Challenge_item::Start() {
  MenuPanel::BindClick(picbtn.get(), this, &Challenge_item::ClickPicBtn);
  MenuPanel::BindClick(helpbtn.get(), this, &Challenge_item::ClickhelpBtn);
  MenuPanel::BindClick(closebtn.get(), this, &Challenge_item::ClickcloseBtn);
  for (const auto& button : modebtn) MenuPanel::BindClick(button.get(), this, &Challenge_item::clickmodeBtn);
}

// Six levels make an island, both counted from 1: openlevel 6 gives "1-6", 7 gives "2-1" and 8
// gives "2-2".
std::string Challenge_item::LockText(int openlevel) {
  return "pass lv" + std::to_string((openlevel - 1) / 6 + 1) + "-" + std::to_string((openlevel - 1) % 6 + 1) +
         " to unlock";
}

// An unknown id gives an empty text instead of null, so the result can go straight into a string.
const char* Challenge_item::ModeName(int id) {
  switch (id) {
    case 6:
      return "Survival";
    case 7:
      return "Team Death Match";
    case 8:
      return "Defend The Base";
    case 9:
      return "Free For All";
    default:
      return "";
  }
}

bool Challenge_item::enable() {
  // A card left on its back, or in the middle of a flip, is put back to the front without
  // animation.
  if (animaku && animaku->transform()->localEulerAngles().y != 0.0f) {
    animaku->ResetToBeginning();
    animaku->enabled = false;
    animaku->transform()->SetLocalRotation(engine::Quaternion::identity());
  }
  // A click may have left showarea1() or showarea2() waiting. If it ran after this redraw, it
  // could bring up the wrong side.
  CancelInvoke();
  showarea1();
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  // ID - 6 indexes the four stored entries below, so other ids have to stop here. The front is
  // showing by then, but its texts are untouched.
  if (!prefs || !data || ID < 6 || ID > 9) return false;
  prefs->readChallenge();
  prefs->readAllLevel();
  prefs->readchall_hint();
  const DateSave_Challenge& stored = prefs->DS_Challenge[static_cast<size_t>(ID - 6)];
  // The card works on its own copies of the anchor and the count; changes reach the store through
  // Save().
  ds_challenge_challengetime = stored.challengetime;
  ds_challenge_challengenum = stored.challengenum;
  curlevel = prefs->curgamelevel;
  // hintindex is the first of the mode's three places in the shared hint list, one per difficulty:
  // for mode 8, hard is at 6 + 2 = 8.
  switch (ID) {
    case 6:
      Copy(data->surdata, challdata);
      hintindex = 0;
      break;
    case 7:
      Copy(data->tdmdata, challdata);
      hintindex = 3;
      break;
    case 8:
      Copy(data->dtbdata, challdata);
      hintindex = 6;
      break;
    default:
      Copy(data->ffadata, challdata);
      hintindex = 9;
      break;
  }
  // Front: the lock, or the chances with their countdown.
  showtime = false;
  // The easy record's level decides for the whole card. When locked, showtime stays false and no
  // countdown runs.
  if (curlevel < challdata[0].openlevel) {
    if (forchancewi) forchancewi->SetAlpha(0.0f);
    if (forlockwi) forlockwi->SetAlpha(1.0f);
    if (forlockinfo) forlockinfo->text = LockText(challdata[0].openlevel);
  } else {
    if (forchancewi) forchancewi->SetAlpha(1.0f);
    if (forlockwi) forlockwi->SetAlpha(0.0f);
    showtimeinfo();
  }
  // Back: each difficulty locked or with its cost and new-mark.
  bool dot = false;
  for (size_t d = 0; d < 3; ++d) {
    const bool locked = curlevel < challdata[d].openlevel;
    if (unlockwi[d]) unlockwi[d]->SetAlpha(locked ? 0.0f : 1.0f);
    if (lockwi[d]) lockwi[d]->SetAlpha(locked ? 1.0f : 0.0f);
    // 0 marks a difficulty as new. modeclick() passes the same index to setchall_hint() when a
    // battle starts.
    const bool fresh = prefs->challengehint[static_cast<size_t>(hintindex) + d] == 0;
    if (locked) {
      if (locklabel[d]) locklabel[d]->text = LockText(challdata[d].openlevel);
    } else {
      if (energylabel[d]) energylabel[d]->text = std::to_string(challdata[d].energy);
      dot = fresh;
    }
    if (backhint[d]) backhint[d]->gameObject()->SetActive(!locked && fresh);
  }
  if (forhint) forhint->gameObject()->SetActive(dot);
  return dot;
}

void Challenge_item::FullLabels() {
  if (timelabel) timelabel->text = "Challenge times";
  if (numlabel) numlabel->text = "3/3";
}

// Reads intervaltime and the count as they are, so both have to be set before the call.
void Challenge_item::showtimefun() {
  if (timelabel) timelabel->text = "Next Chance " + MyMath::longtimeset(intervaltime);
  if (numlabel) numlabel->text = std::to_string(ds_challenge_challengenum) + "/3";
}

// The anchor and the count go out as a pair, since either one alone would give a wrong number of
// regained chances on the next load.
void Challenge_item::Save() {
  if (MenuPlayerprefs::instance)
    MenuPlayerprefs::instance->saveChallenge(ID - 6, {ds_challenge_challengetime, ds_challenge_challengenum});
}

// Turns the time since the anchor into chances and a countdown. showtime is cleared first, so a
// card with full chances leaves Update() idle.
void Challenge_item::showtimeinfo() {
  showtime = false;
  if (ds_challenge_challengenum >= kMaxChances) {
    FullLabels();
    return;
  }
  const int64_t now = Clock::LocalTicks();
  // Whole seconds in 64 bits, clamped: an empty anchor is now, one in the future counts 0.
  const int elapsed =
      ds_challenge_challengetime.empty() ? 0 : PrefsKeys::SecondsSince(ds_challenge_challengetime, now);
  // Less than one period has passed, so the count stands. With 14400 seconds a chance and 5000
  // gone, 9400 remain.
  if (elapsed < chancetime) {
    intervaltime = chancetime - elapsed;
    showtimefun();
    showtime = true;
    return;
  }
  // With 1 chance and 20000 seconds gone, periods is 1 and left is 5600: the count becomes 2 and
  // the countdown starts at 8800.
  const int periods = elapsed / chancetime;
  const int left = elapsed % chancetime;
  // Compared before adding, so a long absence can't push the count above the maximum.
  if (periods >= kMaxChances - ds_challenge_challengenum) {
    ds_challenge_challengenum = kMaxChances;
    ds_challenge_challengetime = std::to_string(now);
    FullLabels();
  } else {
    ds_challenge_challengenum += periods;
    // The anchor moves back by the part already waited, so those seconds still count towards the
    // next chance. The cast keeps the product in 64 bits.
    ds_challenge_challengetime = std::to_string(now - static_cast<int64_t>(left) * Clock::kTicksPerSecond);
    intervaltime = chancetime - left;
    showtimefun();
    showtime = true;
  }
  Save();
}

// Adds up frame time and steps the countdown once a second. enable() works it out afresh from the
// anchor, so this count has to hold only between two draws.
void Challenge_item::Update() {
  if (!showtime) return;
  caltime += engine::Time::deltaTime;
  if (caltime < 1.0f) return;
  caltime = 0.0f;
  intervaltime -= 1;
  if (intervaltime > 0) {
    if (timelabel) timelabel->text = "Next Chance " + MyMath::longtimeset(intervaltime);
    return;
  }
  // The countdown has run out, which gives back one chance. At the maximum the timer stops; below
  // it a new full period begins.
  ds_challenge_challengenum += 1;
  if (ds_challenge_challengenum >= kMaxChances) {
    ds_challenge_challengenum = kMaxChances;
    FullLabels();
    showtime = false;
  } else {
    showtimefun();
    intervaltime = chancetime;
  }
  // The regained chance is now in the count, so the anchor must move too. With the old one,
  // showtimeinfo() would grant the same chance again on the next draw.
  ds_challenge_challengetime = std::to_string(Clock::LocalTicks());
  Save();
}

// Coming back after a loss of focus redraws the card, which credits the time away and also returns
// it to the front. Gaining focus with no loss before it does nothing.
void Challenge_item::OnApplicationFocus(bool focus) {
  if (!focus) {
    islostfocus = true;
  } else if (islostfocus) {
    enable();
  }
}

// Checks the lock first and the chances second, so a locked card shows the level hint even when no
// chances are left. Either refusal leaves the card on its front.
void Challenge_item::ClickPicBtn(GameObject* clicked) {
  MenuUIController* hub = MenuUIController::instance;
  if (curlevel < challdata[0].openlevel) {
    MenuPanel::ClickSound(clicked, AudioType::UI_pophit);
    if (hub) hub->enable_hitinfoui(kHintLevel, "");
    return;
  }
  if (ds_challenge_challengenum < 1) {
    MenuPanel::ClickSound(clicked, AudioType::UI_pophit);
    if (hub) hub->enable_hitinfoui(kHintTimes, "");
    return;
  }
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN);
  if (animaku) animaku->PlayForward();
  // The flip lasts 0.5 seconds, so the sides are swapped halfway through, when the card is about
  // edge on and the change is hard to see.
  Invoke("showarea2", 0.25f, [this] { showarea2(); });
}

void Challenge_item::ClickhelpBtn(GameObject* clicked) {
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN);
  if (MenuUIController::instance) MenuUIController::instance->enable_challinfoui(ID);
}

void Challenge_item::ClickcloseBtn(GameObject* clicked) {
  MenuPanel::ClickSound(clicked, AudioType::UI_BTN);
  if (animaku) animaku->PlayReverse();
  // The same halfway swap as on the way in, with the turn running backwards.
  Invoke("showarea1", 0.25f, [this] { showarea1(); });
}

void Challenge_item::showarea1() {
  if (midtra) midtra->SetLocalRotation(engine::Quaternion::identity());
  if (area1wi) area1wi->SetAlpha(1.0f);
  if (area2wi) area2wi->SetAlpha(0.0f);
}

// The flip has turned the card by 180 degrees, which would show the back mirrored. Another 180 on
// the inner transform makes a full circle, so its texts read normally.
void Challenge_item::showarea2() {
  if (midtra) midtra->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  if (area1wi) area1wi->SetAlpha(0.0f);
  if (area2wi) area2wi->SetAlpha(1.0f);
}

void Challenge_item::clickmodeBtn(GameObject* btn) {
  if (!btn) return;
  for (int mode = 0; mode < 3; ++mode) {
    if (btn->name == kModeNames[mode]) {
      modeclick(mode);
      return;
    }
  }
}

// Starts a battle at the chosen difficulty. The count isn't tested here: ClickPicBtn() opens the
// back only with at least one chance left, and callers must keep to that.
void Challenge_item::modeclick(int mode) {
  if (mode < 0 || mode > 2) return;
  const ChallengeData& record = challdata[static_cast<size_t>(mode)];
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  if (!prefs || !hub) return;
  if (curlevel < record.openlevel) {
    if (AudioController::instance) AudioController::instance->play(AudioType::UI_pophit, 0.0f);
    hub->enable_hitinfoui(kHintLevel, "");
    return;
  }
  // This check comes last because it also spends the energy. Beyond it nothing returns early, so
  // energy is not taken without a battle starting.
  if (!prefs->DecEnergy(record.energy)) {
    if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN1, 0.0f);
    hub->enable_chargeui(2);
    return;
  }
  prefs->setchall_hint(hintindex + mode);
  if (backhint[static_cast<size_t>(mode)])
    backhint[static_cast<size_t>(mode)]->gameObject()->SetActive(false);
  // The recharge starts with the spend that leaves the chances full.
  if (ds_challenge_challengenum >= kMaxChances)
    ds_challenge_challengetime = std::to_string(Clock::LocalTicks());
  ds_challenge_challengenum -= 1;
  Save();
  Platform::zelkEvent_challenge(ID - 5, mode, 0);
  // The mode, its id and the difficulty have to be in place before nextscene(), as they describe
  // the battle to start.
  GlobalInf::gamemode = TASKMODE::chanllenge;
  GlobalInf::chanllengeid = ID;
  GlobalInf::chanllenge_mode = mode;
  hub->nextscene();
}

// Nests the card as flip, mid, then front and back at the same spot. flip carries the animated
// turn, mid the correction for the back, and alpha decides which side is seen. id must be 6 to 9,
// because it picks the icon at id - 6.
Challenge_item* Challenge_item::Build(int id, engine::Transform* parent) {
  using L = ResultLayout;
  const engine::Color ink(0.1f, 0.1f, 0.08f, 1.0f);
  const engine::Color pale(0.85f, 0.9f, 1.0f, 1.0f);
  GameObject* go = GameObject::Create("card" + std::to_string(id), parent);
  // ChallengeUI::Turn() sets depth and fading on this panel and passes over a card that has none.
  go->AddComponent<engine::Panel>();
  Challenge_item* card = go->AddComponent<Challenge_item>();
  card->ID = id;
  GameObject* flip = GameObject::Create("flip", go->transform());
  auto* turn = flip->AddComponent<engine::TweenRotation>();
  turn->from = Vector3::zero();
  turn->to = Vector3(0.0f, 180.0f, 0.0f);
  turn->duration = 0.5f;
  // Kept off so that the card doesn't start turning before the first click.
  turn->enabled = false;
  card->animaku = turn;
  GameObject* mid = GameObject::Create("mid", flip->transform());
  card->midtra = mid->transform();

  // Front: the mode's face, its help button, the chances or the lock.
  engine::Widget* front = L::Group("front", mid->transform(), Vector3::zero(), 250.0f, 330.0f);
  card->area1wi = front;
  engine::Transform* f = front->transform();
  card->picbtn = L::Picture("picbtn", f, "panel", Vector3::zero(), 250.0f, 330.0f)->gameObject();
  engine::EventListener::Get(card->picbtn.get());
  L::Text("name", f, Vector3(0.0f, 104.0f, 0.0f), 236.0f, 22.0f, ModeName(id));
  static constexpr const char* kIcons[] = {"ZY_biaoZhiFeiJi", "ZY_biaoZhiFeiJiHui", "ZY_biaoZhiJianZhu",
                                           "ZY_biaoZhiZhanJian"};
  L::Picture("icon", f, kIcons[id - 6], Vector3(0.0f, 22.0f, 0.0f), 110.0f, 110.0f);
  engine::EventListener* help =
      L::Button("helpbtn", f, Vector3(100.0f, 140.0f, 0.0f), 36.0f, 36.0f, "?", "circle");
  help->GetComponent<engine::Sprite>()->color = engine::Color(0.35f, 0.6f, 0.95f, 1.0f);
  help->GetComponentInChildren<engine::Label>()->color = engine::Color::white();
  card->helpbtn = help->gameObject();
  card->forhint = L::Picture("forhint", f, "hint_dot", Vector3(-112.0f, 152.0f, 0.0f), 20.0f, 20.0f);
  engine::Widget* chance = L::Group("chance", f, Vector3(0.0f, -95.0f, 0.0f), 230.0f, 100.0f);
  card->forchancewi = chance;
  card->numlabel = L::Text("num", chance->transform(), Vector3(0.0f, 18.0f, 0.0f), 220.0f, 34.0f, "3/3");
  card->timelabel =
      L::Text("time", chance->transform(), Vector3(0.0f, -24.0f, 0.0f), 230.0f, 18.0f, "", pale);
  engine::Widget* lock = L::Group("lock", f, Vector3(0.0f, -95.0f, 0.0f), 230.0f, 100.0f);
  card->forlockwi = lock;
  L::Picture("lockicon", lock->transform(), "lock", Vector3(0.0f, 18.0f, 0.0f), 34.0f, 40.0f);
  card->forlockinfo =
      L::Text("info", lock->transform(), Vector3(0.0f, -24.0f, 0.0f), 230.0f, 18.0f, "", pale);

  // Back: the three difficulties and the way back to the front.
  engine::Widget* back = L::Group("back", mid->transform(), Vector3::zero(), 250.0f, 330.0f);
  card->area2wi = back;
  engine::Transform* b = back->transform();
  L::Picture("face", b, "panel", Vector3::zero(), 250.0f, 330.0f);
  L::Text("name", b, Vector3(0.0f, 104.0f, 0.0f), 236.0f, 22.0f, ModeName(id));
  L::Text("choose", b, Vector3(0.0f, 78.0f, 0.0f), 230.0f, 17.0f, "Choose the difficulty", pale);
  engine::EventListener* close =
      L::Button("closebtn", b, Vector3(100.0f, 140.0f, 0.0f), 36.0f, 36.0f, "", "circle");
  close->GetComponent<engine::Sprite>()->color = engine::Color(0.75f, 0.2f, 0.2f, 1.0f);
  L::Picture("x", close->transform(), "close", Vector3::zero(), 24.0f, 24.0f);
  card->closebtn = close->gameObject();
  static constexpr const char* kCaptions[] = {"Easy", "Medium", "Hard"};
  for (size_t d = 0; d < 3; ++d) {
    // The rows lie at 28, -42 and -112. Being 60 high, they have gaps of 10 between them.
    const float y = 28.0f - 70.0f * static_cast<float>(d);
    engine::Sprite* row = L::Picture(kModeNames[d], b, "button", Vector3(0.0f, y, 0.0f), 216.0f, 60.0f);
    engine::EventListener::Get(row->gameObject());
    card->modebtn[d] = row->gameObject();
    engine::Transform* r = row->transform();
    // The open and the locked view share one place in the row; enable() shows one and hides the
    // other through alpha.
    engine::Widget* open = L::Group("unlock", r, Vector3::zero(), 216.0f, 60.0f);
    card->unlockwi[d] = open;
    L::Text("caption", open->transform(), Vector3(-44.0f, 0.0f, 0.0f), 110.0f, 22.0f, kCaptions[d], ink);
    L::Picture("energy", open->transform(), "CZ_0_3", Vector3(42.0f, 0.0f, 0.0f), 28.0f, 28.0f);
    card->energylabel[d] =
        L::Text("cost", open->transform(), Vector3(74.0f, 0.0f, 0.0f), 44.0f, 22.0f, "", ink);
    engine::Widget* shut = L::Group("lock", r, Vector3::zero(), 216.0f, 60.0f);
    card->lockwi[d] = shut;
    L::Picture("lockicon", shut->transform(), "lock", Vector3(-86.0f, 0.0f, 0.0f), 22.0f, 26.0f);
    card->locklabel[d] =
        L::Text("info", shut->transform(), Vector3(12.0f, 0.0f, 0.0f), 180.0f, 16.0f, "", ink);
    card->backhint[d] = L::Picture("hint", r, "hint_dot", Vector3(100.0f, 24.0f, 0.0f), 18.0f, 18.0f);
  }
  // The card starts with its front showing, as showarea1() would leave it.
  back->SetAlpha(0.0f);
  return card;
}
