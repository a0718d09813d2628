/*
 * Runs the main menu panel from its template to its exit. Build lays out the widgets and leaves
 * them hidden, Start wires the buttons, and enable shows the panel and redraws it from the stores
 * through init_ui_info. CurPlane and CurIndex are the shared carousel state: changePlane loads
 * them, MoveCarousel steps them, and showplane and show_star draw the result. Buttons that open
 * another full screen go through Leave and disable, which store CurPlane as the start plane and
 * publish it globally before the menu hub opens the next panel.
 */
#include "menus/MainUI.h"

#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"
#include "menus/ShowController.h"
#include "menus/UplineUI.h"

using engine::GameObject;
using engine::Vector3;

namespace {

void Sound(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

MenuUIController* Hub() {
  return MenuUIController::instance;
}

}  // namespace

// Binds the click handlers. A button that is null is skipped, so a partly filled panel still
// starts. The last argument of bind chooses between Add and Set on the button's click event.
void MainUI::Start() {
  auto bind = [](engine::Ref<engine::EventListener>& l, MainUI* self, void (MainUI::*fn)(GameObject*),
                 bool add) {
    if (!l) return;
    auto handler = [self, fn](GameObject* go) { (self->*fn)(go); };
    if (add)
      l->onClick.Add(self, handler);
    else
      l->onClick.Set(self, handler);
  };
  bind(storebtn, this, &MainUI::OnClickstoreBtn, true);
  bind(battlebtn, this, &MainUI::OnClickbattleBtn, true);
  bind(rewardbtn, this, &MainUI::OnClickrewardBtn, false);
  bind(boxbtn, this, &MainUI::OnClickboxbtn, false);
  // The challenge button carries two handlers: this one closes the menu and stores the plane, the
  // one added below opens the selection.
  bind(challengebtn, this, &MainUI::OnClickchallengeBtn, false);
  // The challenge control also opens the challenge selection on its first mode.
  if (challengebtn)
    challengebtn->onClick.Add(this, [](GameObject*) {
      if (Hub()) Hub()->enable_challengeui(-1);
    });
  bind(lastbtn, this, &MainUI::OnClicklastBtn, false);
  bind(nextbtn, this, &MainUI::OnClicknextBtn, false);
  bind(junxianbtn, this, &MainUI::OnClickjunxianBtn, false);
  bind(moregamebtn, this, &MainUI::OnClickmoregameBtn, false);
  bind(dailybtn, this, &MainUI::OnClickdailyBtn, false);
  bind(settingbtn, this, &MainUI::OnClicksetBtn, false);
}

// Releases the carousel lock one second after MoveCarousel took it. The time is summed from frame
// deltas, so the lock ends on the first frame at or past 1.0.
void MainUI::Update() {
  if (!clickflag) return;
  clicktime += engine::Time::deltaTime;
  if (clicktime >= 1.0f) {
    clickflag = false;
    clicktime = 0.0f;
  }
}

void MainUI::enable() {
  Show(true);
  init_ui_info();
}

// CurPlane is both saved and published here, so steps through the carousel reach the save only
// when the menu closes.
void MainUI::disable() {
  Show(false);
  if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->savestartplane(CurPlane);
  SetGlobalPlaneInfo();
}

// The plane index and the weapons both come from CurPlane, which keeps the global loadout
// consistent with the fighter on show.
void MainUI::SetGlobalPlaneInfo() const {
  GlobalInf::CurPlayerAtt.planeindex = CurPlane;
  if (MenuDataController::instance) MenuDataController::instance->SetGlobalWeapon(CurPlane);
}

// Creates a temporary object carrying both stores, copies the saved plane and its weapons into the
// global state, then drops the object. The destroy comes last because prefs may point to a
// component on that object.
void MainUI::PlaceStoredLoadout() {
  GameObject* stores = GameObject::Create("MenuStores");
  stores->AddComponent<MenuDataController>();
  stores->AddComponent<MenuPlayerprefs>();
  // The stores of a menu scene already open serve; otherwise the new ones.
  if (MenuPlayerprefs* prefs = MenuPlayerprefs::instance) {
    prefs->readstartplane();
    GlobalInf::CurPlayerAtt.planeindex = prefs->StartPlane;
    if (MenuDataController::instance) MenuDataController::instance->SetGlobalWeapon(prefs->StartPlane);
  }
  engine::Object::Destroy(stores);
}

// Refreshes the panel on every opening. The stores are read before changePlane because it copies
// StartPlane and the unlocked list from them.
void MainUI::init_ui_info() {
  personinfo_show();
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs) {
    prefs->readStoreData();
    prefs->readstartplane();
  }
  changePlane();
  // The hint waits 0.3 seconds, and showhint checks the menu state again when it runs.
  Invoke("showhint", 0.3f, [this] { showhint(); });
  // The middle area is built transparent and the bottom row off its place, so the first opening
  // must reveal them. With the guide they are put in place at once; otherwise the intro plays
  // after 0.6 seconds. Later openings without the guide skip both, since isfirstshow is already
  // false.
  if (prefs && prefs->menufirst == 1) {
    isfirstshow = false;
    setfixedpos();
    if (MenuUIController::instance) MenuUIController::instance->enable_guideui(1);
  } else if (isfirstshow) {
    Invoke("showAnima", 0.6f, [this] { showAnima(); });
    isfirstshow = false;
  }
}

// Leaves info and the widgets untouched when the preferences store is absent. Either widget may be
// null.
void MainUI::ShowRank(engine::Sprite* flag, engine::Label* name, expdata& info) {
  if (!MenuPlayerprefs::instance) return;
  info = MenuPlayerprefs::instance->GetExp();
  if (flag) {
    // Levels above 18 share the prefix 19, so level 23 gives "19." plus the rank name, while level
    // 7 gives "7." plus the name. Levels from 15 up use the wider 56 by 48 badge, lower ones 40 by
    // 44.
    if (info.level > 18) {
      flag->spriteName = "19." + info.name;
      flag->SetDimensions(56.0f, 48.0f);
    } else {
      flag->spriteName = std::to_string(info.level) + "." + info.name;
      if (info.level >= 15)
        flag->SetDimensions(56.0f, 48.0f);
      else
        flag->SetDimensions(40.0f, 44.0f);
    }
  }
  if (name) name->text = info.name;
}

void MainUI::personinfo_show() {
  ShowRank(currankflag.get(), currankname.get(), curexpdata);
}

// An odd count puts the middle dot on 0, an even count puts 0 between the two middle dots. For n =
// 5 the first x is -24 * 2 = -48 and the row runs to 48. For n = 4 it is -24 * 1 - 12 = -36,
// giving -36, -12, 12 and 36.
float MainUI::DotX(int k, int n) {
  const float first =
      n % 2 == 1 ? -24.0f * static_cast<float>(n / 2) : -24.0f * static_cast<float>((n - 1) / 2) - 12.0f;
  return first + 24.0f * static_cast<float>(k);
}

// Rebuilds the carousel from the store: one dot for each unlocked plane, the spare dots hidden,
// the marker on the start plane. Without the store nothing changes.
void MainUI::changePlane() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  CurPlane = prefs->StartPlane;
  Planelist = prefs->GetUnlockPlane();
  const int n = static_cast<int>(Planelist.size());
  for (int k = 0; k < static_cast<int>(points.size()); ++k) {
    engine::Sprite* dot = points[static_cast<size_t>(k)].get();
    if (!dot) continue;
    // Dots past the end of the list are switched off; this test also keeps the Planelist lookup
    // below in range.
    if (k >= n) {
      dot->gameObject()->SetActive(false);
      continue;
    }
    dot->transform()->SetLocalPosition(Vector3(DotX(k, n), 40.0f, 0.0f));
    dot->gameObject()->SetActive(true);
    if (Planelist[static_cast<size_t>(k)] == CurPlane) {
      if (selectpoint) {
        // The marker becomes a child of the dot, so a local position of zero centres it there and
        // it follows the dot when the row is laid out again.
        selectpoint->SetParent(dot->transform(), false);
        selectpoint->SetLocalPosition(Vector3::zero());
      }
      CurIndex = k;
    }
  }
  // With one plane or none there is nothing to step to, so both arrows disappear. MoveCarousel
  // refuses the step in the same case.
  if (lastsp) lastsp->gameObject()->SetActive(n > 1);
  if (nextsp) nextsp->gameObject()->SetActive(n > 1);
  showplane();
}

// Draws CurPlane: its labels, the model in the showcase and its stars. An index outside PlaneData
// leaves the labels and stars as they were, but the showcase still receives it.
void MainUI::showplane() {
  const MenuDataController* data = MenuDataController::instance;
  if (data && CurPlane >= 0 && CurPlane < static_cast<int>(data->PlaneData.size())) {
    const plane_buy& plane = data->PlaneData[static_cast<size_t>(CurPlane)];
    if (planelevellabel) planelevellabel->text = std::to_string(plane.level);
    if (planenamelabel) planenamelabel->text = plane.name;
  }
  if (ShowController::instance) ShowController::instance->showplane(CurPlane);
  show_star();
}

// Works in tenths of a star, truncated. A rating of 3.5 gives a = 35: sprites 0 to 2 are full,
// sprite 3 is half because 35 % 10 is not 0, and sprite 4 is hidden. A rating of 4.0 gives 40, so
// four are full and there is no half. A rating beyond the number of sprites just fills them all.
void MainUI::ShowStars(const std::vector<engine::Ref<engine::Sprite>>& stars, float star) {
  const int a = static_cast<int>(star * 10.0f);
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    engine::Sprite* s = stars[static_cast<size_t>(i)].get();
    if (!s) continue;
    if (i < a / 10) {
      s->spriteName = "JS_xing2";
      s->gameObject()->SetActive(true);
    } else if (a % 10 != 0 && i == a / 10) {
      s->spriteName = "JS_banXing";
      s->gameObject()->SetActive(true);
    } else {
      s->gameObject()->SetActive(false);
    }
  }
}

void MainUI::show_star() {
  const MenuDataController* data = MenuDataController::instance;
  if (!data || CurPlane < 0 || CurPlane >= static_cast<int>(data->PlaneData.size())) return;
  ShowStars(forstars, data->PlaneData[static_cast<size_t>(CurPlane)].star);
}

// Steps the carousel by -1 or 1 and wraps at both ends. Clicks are dropped while the lock is held
// or when there are fewer than two planes.
void MainUI::MoveCarousel(int step) {
  const int n = static_cast<int>(Planelist.size());
  if (clickflag || n <= 1) return;
  clickflag = true;
  clicktime = 0.0f;
  Sound(AudioType::UI_BTN1);
  // Adding n first keeps the left operand of % from going negative. With n = 4, index 0 and step
  // -1 this is (0 + 4 - 1) % 4 = 3, the last plane.
  CurIndex = (CurIndex + n + step) % n;
  CurPlane = Planelist[static_cast<size_t>(CurIndex)];
  // The list can be longer than the row of dots, so the index is checked before the marker moves.
  // The plane itself changes either way.
  if (selectpoint && CurIndex < static_cast<int>(points.size()) && points[static_cast<size_t>(CurIndex)]) {
    selectpoint->SetParent(points[static_cast<size_t>(CurIndex)]->transform(), false);
    selectpoint->SetLocalPosition(Vector3::zero());
  }
  showplane();
}

void MainUI::OnClicklastBtn(GameObject*) {
  MoveCarousel(-1);
}

void MainUI::OnClicknextBtn(GameObject*) {
  MoveCarousel(1);
}

// Both tweens are reset before they play, so the intro starts from their from values wherever the
// widgets stand.
void MainUI::showAnima() {
  if (Hub() && Hub()->uplineui) Hub()->uplineui->parentanimaPF();
  if (midareaanima) {
    midareaanima->ResetToBeginning();
    midareaanima->PlayForward();
  }
  if (downlineanima) {
    downlineanima->ResetToBeginning();
    downlineanima->PlayForward();
  }
}

// Puts the middle area and bottom row directly where the intro's tweens would end: alpha 1 and
// local position zero.
void MainUI::setfixedpos() {
  if (Hub() && Hub()->uplineui) Hub()->uplineui->setfixedpos();
  if (midareawi) midareawi->SetAlpha(1.0f);
  if (downlinetra) downlinetra->SetLocalPosition(Vector3::zero());
}

// Runs delayed, so the player may already have left; then the hint is not touched. A bonus count
// of -1 hides the hint, and any other count, 0 included, shows it.
void MainUI::showhint() {
  if (!MenuBackController::instance || MenuBackController::instance->curstate != MenuUIState::mainui) return;
  if (dailyhint) dailyhint->SetActive(Platform::GetBonusCount() != -1);
}

void MainUI::dis_dailyhint() {
  if (dailyhint) dailyhint->SetActive(false);
}

// The click sound needs both the flag and a clicked object. StroeGoFun passes null after playing
// its own sound, so the click is not heard twice.
void MainUI::Leave(GameObject* clicked, bool sound) {
  if (sound && clicked) Sound(AudioType::UI_BTN);
  disable();
}

// Opens the same panel as the box button, with argument 1 instead of 0. The sound is played here,
// so Leave is told to stay silent. Both buttons clear the one hint on the rewards button.
void MainUI::OnClickrewardBtn(GameObject* clicked) {
  Sound(AudioType::UI_BTN);
  if (rewardhint) rewardhint->SetActive(false);
  Leave(clicked, false);
  if (Hub()) Hub()->enable_rewardui(1);
}

void MainUI::OnClickboxbtn(GameObject* clicked) {
  Sound(AudioType::UI_BTN);
  if (rewardhint) rewardhint->SetActive(false);
  Leave(clicked, false);
  if (Hub()) Hub()->enable_rewardui(0);
}

// Leave runs first, so CurPlane is already stored and published when the garage opens on it.
void MainUI::OnClickstoreBtn(GameObject* clicked) {
  Leave(clicked, true);
  if (Hub()) Hub()->enable_garage(CurPlane);
}

void MainUI::OnClickbattleBtn(GameObject* clicked) {
  Sound(AudioType::UI_BTN);
  Leave(clicked, false);
  if (Hub()) Hub()->enable_battleui();
}

void MainUI::OnClickchallengeBtn(GameObject* clicked) {
  Leave(clicked, true);
}

// The main menu is not closed here: no Leave, so the start plane is not saved by this click.
void MainUI::OnClickjunxianBtn(GameObject*) {
  Sound(AudioType::UI_BTN);
  if (Hub()) Hub()->enable_junxianui();
}

// From the main menu state StroeGoFun calls OnClickstoreBtn, so this button also leads to the
// garage.
void MainUI::OnClickmoregameBtn(GameObject*) {
  if (MenuBackController::instance) MenuBackController::instance->StroeGoFun();
}

// A server time of 0 or below -1 counts as a network failure and ends with the message. The value
// -1 is let through and opens the panel, as a positive time does.
void MainUI::OnClickdailyBtn(GameObject*) {
  const int64_t now = Platform::GetServerTime();
  if (now <= 0 && now != -1) {
    Platform::ToastLong("Network failure, please check the network!");
    return;
  }
  Sound(AudioType::UI_BTN);
  if (Hub()) Hub()->enable_dailybonusui();
}

void MainUI::OnClicksetBtn(GameObject*) {
  Sound(AudioType::UI_BTN);
  if (Hub()) Hub()->enable_optionui();
}

// Positions count from the screen centre and right is half the width, so edge widgets follow the
// aspect ratio. The caller gets the panel inactive and, if area is not null, the showcase touch
// area too.
GameObject* MainUI::Build(GameObject** area) {
  const float right = GlobalInf::screenRatioWidth * 0.5f;
  GameObject* go = GameObject::Create("MainUI");
  go->AddComponent<engine::Panel>()->depth = 5;
  MainUI* ui = go->AddComponent<MainUI>();
  engine::Transform* t = go->transform();
  // The whole screen behind every panel turns the showcase camera.
  engine::Widget* showarea = ResultLayout::Group("showarea", t, Vector3::zero(), right * 2.0f, 480.0f);
  // Depth -10 against the menu's own 5 keeps this full-screen area beneath the buttons.
  showarea->gameObject()->AddComponent<engine::Panel>()->depth = -10;
  engine::EventListener::Get(showarea->gameObject());
  if (area) *area = showarea->gameObject();

  // The rank badge, top left under the top bar.
  engine::EventListener* rank =
      ResultLayout::Button("junxianbtn", t, Vector3(-right + 36.0f, 150.0f, 0.0f), 56.0f, 48.0f, "", "1.");
  ui->junxianbtn = rank;
  ui->currankflag = rank->GetComponent<engine::Sprite>();
  ui->currankflag->depth = 2;
  ui->currankname =
      ResultLayout::Text("currankname", t, Vector3(-right + 146.0f, 150.0f, 0.0f), 150.0f, 16.0f);
  ui->currankname->alignment = engine::TextAlignment::Left;

  // The middle area: the carousel with the fighter's tier, name and rating.
  engine::Widget* mid = ResultLayout::Group("midarea", t, Vector3(0.0f, -150.0f, 0.0f), 360.0f, 120.0f);
  ui->midareawi = mid;
  auto* fade = mid->gameObject()->AddComponent<engine::TweenAlpha>();
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->duration = 0.6f;
  // Disabled until showAnima plays it; otherwise the fade could start by itself as soon as the
  // panel is shown.
  fade->enabled = false;
  ui->midareaanima = fade;
  mid->SetAlpha(0.0f);  // the intro fades it in
  engine::Transform* m = mid->transform();
  ResultLayout::Picture("planeback", m, "panel_dark", Vector3(0.0f, 6.0f, 0.0f), 250.0f, 96.0f);
  ui->planenamelabel = ResultLayout::Text("planenamelabel", m, Vector3(14.0f, 28.0f, 0.0f), 200.0f, 26.0f);
  engine::Sprite* tier =
      ResultLayout::Picture("tier", m, "JS_wenZiKuangC_TZ", Vector3(-96.0f, 28.0f, 0.0f), 34.0f, 30.0f);
  tier->depth = 1;
  ui->planelevellabel =
      ResultLayout::Text("planelevellabel", tier->transform(), Vector3::zero(), 34.0f, 20.0f);
  ui->planelevellabel->depth = 2;
  // Five stars 26 apart, from x = -52 to 52. ShowStars walks this list, so its order must stay
  // left to right.
  for (int i = 0; i < 5; ++i) {
    engine::Sprite* star =
        ResultLayout::Picture(("star" + std::to_string(i)).c_str(), m, "JS_xing2",
                              Vector3(-52.0f + 26.0f * static_cast<float>(i), -4.0f, 0.0f), 24.0f, 24.0f);
    star->depth = 1;
    ui->forstars.push_back(star);
  }
  engine::EventListener* last =
      ResultLayout::Button("lastbtn", m, Vector3(-160.0f, 6.0f, 0.0f), 48.0f, 56.0f, "<", "button_blue");
  engine::EventListener* next =
      ResultLayout::Button("nextbtn", m, Vector3(160.0f, 6.0f, 0.0f), 48.0f, 56.0f, ">", "button_blue");
  ui->lastbtn = last;
  ui->nextbtn = next;
  ui->lastsp = last->GetComponent<engine::Sprite>();
  ui->nextsp = next->GetComponent<engine::Sprite>();
  engine::Transform* dots = GameObject::Create("points", m)->transform();
  dots->SetLocalPosition(Vector3(0.0f, -72.0f, 0.0f));
  // Ten dots are laid out as a full row, from -108 to 108. changePlane places them again for the
  // real number of planes and hides the rest.
  for (int k = 0; k < 10; ++k) {
    engine::Sprite* dot = ResultLayout::Picture(("point" + std::to_string(k)).c_str(), dots, "dot",
                                                Vector3(DotX(k, 10), 40.0f, 0.0f), 12.0f, 12.0f);
    dot->color = engine::Color(0.6f, 0.65f, 0.75f, 1.0f);
    dot->depth = 1;
    ui->points.push_back(dot);
  }
  engine::Sprite* select = ResultLayout::Picture("selectpoint", dots, "dot", Vector3::zero(), 14.0f, 14.0f);
  select->color = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
  select->depth = 2;
  ui->selectpoint = select->transform();

  // The bottom row of buttons: the other screens on the left, the ways into battle on the right.
  engine::Transform* down = GameObject::Create("downline", t)->transform();
  ui->downlinetra = down;
  auto* slide = down->gameObject()->AddComponent<engine::TweenPosition>();
  slide->from = Vector3(0.0f, -160.0f, 0.0f);
  slide->to = Vector3::zero();
  slide->duration = 0.5f;
  slide->method = engine::TweenMethod::EaseOut;
  slide->enabled = false;
  ui->downlineanima = slide;
  down->SetLocalPosition(slide->from);  // the intro slides it up
  // A button 116 wide centred 68 from the left edge leaves a margin of 10. The right column does
  // the same with 92 and a width of 164.
  const float lx = -right + 68.0f;
  auto side = [&](const char* name, const char* caption, float y) {
    return ResultLayout::Button(name, down, Vector3(lx, y, 0.0f), 116.0f, 44.0f, caption, "button_blue");
  };
  ui->rewardbtn = side("rewardbtn", "Rewards", 94.0f);
  ui->boxbtn = side("boxbtn", "Boxes", 42.0f);
  ui->dailybtn = side("dailybtn", "Daily", -10.0f);
  ui->settingbtn = side("settingbtn", "Settings", -62.0f);
  ui->moregamebtn = side("moregamebtn", "More", -114.0f);
  // The hint dots are children of their buttons, so they slide with the bottom row. Both start
  // hidden.
  ui->rewardhint = ResultLayout::Picture("rewardhint", ui->rewardbtn->transform(), "hint_dot",
                                         Vector3(52.0f, 16.0f, 0.0f), 16.0f, 16.0f)
                       ->gameObject();
  ui->rewardhint->GetComponent<engine::Sprite>()->depth = 3;
  ui->rewardhint->SetActive(false);
  ui->dailyhint = ResultLayout::Picture("dailyhint", ui->dailybtn->transform(), "hint_dot",
                                        Vector3(52.0f, 16.0f, 0.0f), 16.0f, 16.0f)
                      ->gameObject();
  ui->dailyhint->GetComponent<engine::Sprite>()->depth = 3;
  ui->dailyhint->SetActive(false);
  const float rx = right - 92.0f;
  ui->storebtn =
      ResultLayout::Button("storebtn", down, Vector3(rx, 50.0f, 0.0f), 164.0f, 56.0f, "Hangar", "button");
  ui->challengebtn = ResultLayout::Button("challengebtn", down, Vector3(rx, -20.0f, 0.0f), 164.0f, 56.0f,
                                          "Challenges", "button");
  ui->battlebtn =
      ResultLayout::Button("battlebtn", down, Vector3(rx, -96.0f, 0.0f), 164.0f, 64.0f, "Campaign", "button");
  // Lifts each button above the panel art and its caption above the button. The label is used
  // unchecked, so a button in this list must have a caption; the rank badge has none and is set on
  // its own above.
  for (engine::EventListener* b :
       {ui->rewardbtn.get(), ui->boxbtn.get(), ui->dailybtn.get(), ui->settingbtn.get(),
        ui->moregamebtn.get(), ui->storebtn.get(), ui->challengebtn.get(), ui->battlebtn.get(), last, next}) {
    b->GetComponent<engine::Sprite>()->depth = 2;
    b->GetComponentInChildren<engine::Label>()->depth = 3;
  }
  go->SetActive(false);
  return go;
}
