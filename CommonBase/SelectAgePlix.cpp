/*
 * Drives the first screen as a small state machine. In Loading a repeating timer fills the bar; it
 * ends when the bar is full or when an app-open ad becomes ready, whichever is first. If an ad is
 * shown, the step stays Loading and the ad's closing event decides what follows; otherwise the
 * code goes on directly. A returning device then completes, while a new one enters Selection,
 * which ends by the confirm button or by ten idle seconds. isShowOpenAds keeps the app-open ad to
 * one showing, and CompleteFirstLoading is the common exit to the menu.
 */
#include "CommonBase/SelectAgePlix.h"

#include <cstdio>
#include <string>

#include "CommonBase/AdsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/GlobalInf.h"
#include "foundation/KavelVersionUtil.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuBackController.h"
#include "menus/MenuPanel.h"
#include "menus/MenuUIController.h"

namespace {

// Can make the service on first use, and gives null once it was destroyed, so callers test the
// result.
AdsManager* Ads() {
  return Korv::Singleton<AdsManager>::Instance();
}

int YearsAgo(int years) {
  return engine::Clock::LocalNow().year - years;
}

std::string Now() {
  return engine::Clock::TimeText();
}

void Show(engine::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

}  // namespace

// Decides between the two paths after loading; CompleteFirstLoading writes the value that makes it
// true.
bool SelectAgePlix::Returning() {
  return PrefsKeys::Get(PrefsKeys::select_age) != 0;
}

void SelectAgePlix::setStep(LoadingStep value) {
  _step = value;
  if (value == LoadingStep::Selection) {
    engine::Debug::Log("Begin start show mrec........");
    if (AdsManager* ads = Ads()) ads->ShowMREC();
  }
}

void SelectAgePlix::Awake() {
  lastIdleTime = engine::Time::time;
  // In 2024 this gives 2009. Until the first arrow press the side labels show 2009 and 2022, the
  // start year and the latest year that can be picked, and the middle one keeps its dashes.
  yearStart = YearsAgo(15);
  if (txtPre) txtPre->text = std::to_string(yearStart);
  if (txtNext) txtNext->text = std::to_string(YearsAgo(2));
}

void SelectAgePlix::OnEnable() {
  AdsManager* ads = Ads();
  if (!ads) return;
  // The handlers are registered under this object, which is the key OnDisable uses to remove them.
  ads->OnOpenAdsLoaded.Add(this, [this] { OnAppOpenLoaded(); });
  ads->OnMRECLoaded.Add(this, [this] { OnMRECLoaded(); });
  ads->OnOpenAdsHidden.Add(this, [this] { OnAppOpenHidden(); });
}

void SelectAgePlix::OnDisable() {
  // Existing never makes a service, so switching the screen off during shutdown does not create an
  // AdsManager just to unsubscribe from it.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Existing()) {
    ads->OnOpenAdsLoaded.Remove(this);
    ads->OnMRECLoaded.Remove(this);
    ads->OnOpenAdsHidden.Remove(this);
  }
}

void SelectAgePlix::Start() {
  // Halves 30 to 15. It must happen before the timer starts, because the ticks divide by this
  // value to get the bar's fill.
  if (PrefsKeys::Get(PrefsKeys::select_age) == 1) maxProgressValue *= 0.5f;
  setStep(LoadingStep::Loading);
  // Each tick adds 0.1 every 0.1 s, so progress is counted in seconds. The string is the name by
  // which CancelInvoke later finds this timer.
  InvokeRepeating("UpdateLoadingProgress", 0.1f, 0.1f, [this] { UpdateLoadingProgress(); });
}

void SelectAgePlix::enable() {
  gameObject()->SetActive(true);
  Show(selectAge.get(), false);
}

// Leaves select_age alone, unlike CompleteFirstLoading, so hiding the screen this way does not
// count as having completed it.
void SelectAgePlix::disable() {
  if (AdsManager* ads = Ads()) ads->HideMREC();
  gameObject()->SetActive(false);
}

std::string SelectAgePlix::PercentText(float currentProgress, float maxProgressValue) {
  char text[32];
  // %.7g drops trailing zeros, so short values stay short. At 0.1 of 30 the text is 0.3333333, cut
  // to 0.33%; at 3.7 of 30 it is 12.33333, cut to 12.3%.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(currentProgress / maxProgressValue * 100.0f));
  std::string s = text;
  if (s.size() > 3) s = s.substr(0, 4);
  return s + "%";
}

void SelectAgePlix::UpdateLoadingProgress() {
  if (_step != LoadingStep::Loading) return;
  // Ticks that still add progress return here, so the part below runs on the first tick that finds
  // the bar already full.
  if (currentProgress < maxProgressValue) {
    currentProgress += 0.1f;
    if (slidersp) slidersp->fillAmount = currentProgress / maxProgressValue;
    if (percentlabel) percentlabel->text = PercentText(currentProgress, maxProgressValue);
    return;
  }
  CancelInvoke("UpdateLoadingProgress");
  if (percentlabel) percentlabel->text = "100%";
  if (slidersp) slidersp->fillAmount = 1.0f;
  AdsManager* ads = Ads();
  // The service must exist, have an ad ready and not have shown one from this screen yet.
  const bool adReady = ads && ads->IsOpenAdsReady() && !isShowOpenAds;
  if (Returning()) {
    // With an ad up, completion waits for OnAppOpenHidden, which finds the step still Loading and
    // the device returning, and completes there.
    if (adReady) {
      isShowOpenAds = true;
      ads->ShowOpenAdsFirstOpen();
    } else {
      CompleteFirstLoading();
    }
    return;
  }
  if (adReady) {
    engine::Debug::Log(">>>>>>>>>ShowOpenAdsFirstOpen UpdateLoadingProgress..........");
    isShowOpenAds = true;
    ads->ShowOpenAdsFirstOpen();
  } else {
    // Without an ad no closing event will come, so the question opens now. In the other branch
    // OnAppOpenHidden opens it.
    OpenSelection();
    Show(loading.get(), false);
  }
  engine::Debug::Log("Time Selection:" + Now());
}

void SelectAgePlix::OpenSelection() {
  // Without this reset the idle count would still run from Awake, and after a 30 s loading bar
  // Update would time the question out at once.
  lastIdleTime = engine::Time::time;
  if (AdsManager* ads = Ads()) ads->ShowMREC();
  Show(selectAge.get(), true);
  // Stays hidden until five seconds after a year was first changed; see YearChanged.
  Show(buttonComplete.get(), false);
  setStep(LoadingStep::Selection);
}

void SelectAgePlix::OnAppOpenLoaded() {
  isMRECLoaded = true;
  // An ad that arrives while the bar runs cuts it short. One that arrives after an ad was shown,
  // or once the question is open, does not interrupt.
  if (!isShowOpenAds && _step == LoadingStep::Loading) ForceCompleteLoading();
  engine::Debug::Log(">>>>>>>>>ShowOpenAdsFirstOpen OnAppOpenLoadedEvent..........");
}

void SelectAgePlix::OnAppOpenHidden() {
  engine::Debug::Log(">>>>>>>>>>>>>OnAppOpenHiddenEvent...........");
  switch (_step) {
    case LoadingStep::Selection:
      // Time spent under the ad does not count towards the ten idle seconds.
      lastIdleTime = engine::Time::time;
      break;
    case LoadingStep::Loading:
      CancelInvoke("UpdateLoadingProgress");
      Show(loading.get(), false);
      if (!Returning()) {
        OpenSelection();
        engine::Debug::Log("Time Selection:" + Now());
      } else {
        CompleteFirstLoading();
      }
      break;
    default:
      CompleteFirstLoading();
      break;
  }
}

void SelectAgePlix::OnMRECLoaded() {
  isMRECLoaded = true;
  AdsManager* ads = Ads();
  // During the question the rectangle is asked for again now that it has loaded. During loading
  // this event serves as one more chance to notice a ready app-open ad.
  if (_step == LoadingStep::Selection) {
    if (ads) ads->ShowMREC();
  } else if (ads && ads->IsOpenAdsReady() && !isShowOpenAds && _step == LoadingStep::Loading) {
    ForceCompleteLoading();
  }
}

// Reached from the confirm button, the idle timeout, a closed ad and a returning device's full
// bar. Only the flag is stored; the picked year is not.
void SelectAgePlix::CompleteFirstLoading() {
  PrefsKeys::Set(PrefsKeys::select_age, 1);
  if (AdsManager* ads = Ads()) ads->HideMREC();
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  if (MenuUIController::instance) MenuUIController::instance->firstshow();
  gameObject()->SetActive(false);
}

void SelectAgePlix::ForceCompleteLoading() {
  isShowOpenAds = true;
  AdsManager* ads = Ads();
  // An ad that is no longer there shows nothing: go on as when it closes.
  const bool shown = ads && ads->IsOpenAdsReady();
  if (shown) ads->ShowOpenAdsFirstOpen();
  // If the timer went on, the bar could fill behind the ad and move to the next step before the ad
  // closes, since isShowOpenAds already rules out a second showing.
  CancelInvoke("UpdateLoadingProgress");
  if (slidersp) slidersp->fillAmount = 1.0f;
  if (percentlabel) percentlabel->text = "100%";
  if (!shown) {
    OnAppOpenHidden();
    return;
  }
  // The loading panel stays two seconds longer while the ad comes up. The step remains Loading,
  // which OnAppOpenHidden relies on to choose what follows.
  Invoke("HideLoading", 2.0f, [this] { Show(loading.get(), false); });
}

void SelectAgePlix::ButtonNext(engine::GameObject*) {
  // The latest year is two years back. In 2024, 2021 may go to 2022, but a press at 2022 is
  // ignored.
  if (YearsAgo(2) < yearStart + 1) return;
  yearStart += 1;
  YearChanged();
}

void SelectAgePlix::ButtonPre(engine::GameObject*) {
  // The earliest year is eighty years back: in 2024, 1945 may go to 1944 and no further.
  if (yearStart - 1 < YearsAgo(80)) return;
  yearStart -= 1;
  YearChanged();
}

void SelectAgePlix::ButtonSelect(engine::GameObject*) {
  CompleteFirstLoading();
}

// The side labels show the neighbours even past the limits, so 2023 can stand beside 2022. Each
// change starts its own five-second wait; the first to end shows the confirm button, and later
// ones merely show it again.
void SelectAgePlix::YearChanged() {
  if (txtNext) txtNext->text = std::to_string(yearStart + 1);
  if (txtPre) txtPre->text = std::to_string(yearStart - 1);
  if (txtSelect) txtSelect->text = std::to_string(yearStart);
  StartCoroutine(ShowCompleteLater());
}

engine::Routine SelectAgePlix::ShowCompleteLater() {
  co_await engine::WaitForSeconds{5.0f};
  Show(buttonComplete.get(), true);
}

void SelectAgePlix::Update() {
  if ((engine::Input::anyKey() || engine::Input::touchCount() > 0) && _step == LoadingStep::Selection)
    lastIdleTime = engine::Time::time;
  // No timeout while offline, but the idle count is not stopped: if the network returns after more
  // than ten idle seconds, the question completes on that frame.
  if (engine::Device::internetReachability() == engine::InternetReachability::NotReachable) return;
  if (engine::Time::time - lastIdleTime > 10.0f && _step == LoadingStep::Selection) {
    engine::Debug::Log(">>>>>>>>>Time Selection timeout:" + Now());
    CompleteFirstLoading();
  }
}

SelectAgePlix* SelectAgePlix::Build(engine::Transform* parent) {
  using engine::GameObject;
  GameObject* go = GameObject::Create("SelectAgePlix", parent);
  go->AddComponent<engine::Panel>()->depth = 60;
  auto* back = go->AddComponent<engine::Sprite>();
  back->spriteName = "panel_dark";
  back->SetDimensions(GlobalInf::screenRatioWidth + 4.0f, 484.0f);
  // Inactive until enable: the component wakes at the first activation.
  go->SetActive(false);
  // Added while the object is inactive because Awake writes to txtPre and txtNext, which are
  // assigned only further down.
  SelectAgePlix* screen = go->AddComponent<SelectAgePlix>();

  GameObject* load = GameObject::Create("loading", go->transform());
  screen->loading = load;
  MenuPanel::Text(load, "title", "Tidewing", 0.0f, 120.0f, 52.0f);
  MenuPanel::Text(load, "caption", "Loading", 0.0f, 0.0f, 26.0f);
  // The background and the fill share position and size, so the depth decides that the fill, at 2,
  // lies over the background, at 1.
  const auto bar = [&](const char* name, const char* sprite, int depth) {
    GameObject* b = GameObject::Create(name, load->transform());
    b->transform()->SetLocalPosition({0.0f, -60.0f, 0.0f});
    auto* sp = b->AddComponent<engine::Sprite>();
    sp->spriteName = sprite;
    sp->SetDimensions(560.0f, 28.0f);
    sp->depth = depth;
    return sp;
  };
  screen->bgsp = bar("bar_bg", "bar_bg", 1);
  screen->slidersp = bar("bar", "bar_fill", 2);
  screen->slidersp->fillAmount = 0.0f;
  screen->percentlabel = MenuPanel::Text(load, "percent", "0%", 0.0f, -100.0f, 24.0f);

  // The year panel stands right of the medium rectangle (which shows at the left centre).
  GameObject* age = GameObject::Create("selectAge", go->transform());
  age->transform()->SetLocalPosition({170.0f, 0.0f, 0.0f});
  screen->selectAge = age;
  MenuPanel::Text(age, "question", "Your year of birth", 0.0f, 130.0f, 32.0f);
  screen->txtPre = MenuPanel::Text(age, "txtPre", "", -150.0f, 40.0f, 26.0f);
  screen->txtSelect = MenuPanel::Text(age, "txtSelect", "----", 0.0f, 40.0f, 44.0f);
  screen->txtNext = MenuPanel::Text(age, "txtNext", "", 150.0f, 40.0f, 26.0f);
  // The button callbacks hold this Ref rather than a bare pointer, so a press after the screen is
  // gone does nothing.
  engine::Ref<SelectAgePlix> self = screen;
  screen->btnPre = MenuPanel::Button(age, "btnPre", "<", -150.0f, -40.0f, [self] {
    if (self) self->ButtonPre(nullptr);
  });
  screen->btnNext = MenuPanel::Button(age, "btnNext", ">", 150.0f, -40.0f, [self] {
    if (self) self->ButtonNext(nullptr);
  });
  screen->buttonComplete = MenuPanel::Button(age, "buttonComplete", "Confirm", 0.0f, -130.0f, [self] {
    if (self) self->ButtonSelect(nullptr);
  });
  age->SetActive(false);
  return screen;
}
