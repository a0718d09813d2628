/*
 * Joins the menus to the ad, analytics and system services. The object registers itself in Awake
 * and listens for loaded videos until it is destroyed. A rewarded video runs from
 * ShowRewardVideoKavelAds through the ad manager to MenuRewardCallback, and KavelAdsCallBack then
 * grants the reward and refreshes the top bar. Services are looked up on each call, and a missing
 * one turns the call into a no-op.
 */
#include "CommonBase/Platform.h"

#include "CommonBase/AdsManager.h"
#include "CommonBase/VantorLogger.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Services.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/ExitUI.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"
#include "menus/UplineUI.h"

namespace {

AdsManager* Ads() {
  return Korv::Singleton<AdsManager>::Instance();
}

VantorLogger* Logger() {
  return Korv::Singleton<VantorLogger>::Instance();
}

}  // namespace

// Statics outlive a run within one process. When the run index changes, say from 3 to 4, the old
// instance pointer and the start-up latch are cleared; further calls in the same run return early.
void Platform::StartOfRun() {
  const int run = engine::Application::runIndex();
  if (run_ == run) return;
  run_ = run;
  IsHaveshowFakeLoadingover = false;
  _instance = nullptr;
}

Platform* Platform::Instance() {
  StartOfRun();
  if (!_instance) {
    if (Platform* found = engine::GameObject::FindObjectOfType<Platform>()) {
      _instance = found;
    } else {
      // Nothing is assigned here: the code relies on the new component's Awake to store itself in
      // _instance before the return below.
      engine::GameObject::Create("Platform")->AddComponent<Platform>();
    }
  }
  return _instance;
}

void Platform::Awake() {
  // Comes first, so a pointer left from an earlier run is not mistaken for a living instance.
  StartOfRun();
  // A duplicate leaves before Init and so never subscribes. Its OnDestroy does not clear
  // _instance, which points to the other object.
  if (_instance && _instance != this) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
  DontDestroyOnLoad(gameObject());
  Init();
}

void Platform::Init() {
  // Init is public; a second subscription would run OnRewardReady twice for each loaded video.
  if (inited_) return;
  inited_ = true;
  if (AdsManager* ads = Ads()) ads->OnRewardReady.Add(this, [this] { OnRewardReady(); });
}

void Platform::OnDestroy() {
  // The handler captures this object, so it has to be removed before the object goes. The ad
  // manager is not looked up while the application is quitting.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::applicationIsQuitting ? nullptr : Ads())
    ads->OnRewardReady.Remove(this);
  if (_instance == this) _instance = nullptr;
}

void Platform::OnApplicationQuit() {
  QuitHandler();
}

void Platform::QuitHandler() {
  Destroy(gameObject());
  // Forgotten at once, without waiting for OnDestroy, so Instance does not hand out an object that
  // is being destroyed.
  if (_instance == this) _instance = nullptr;
}

void Platform::OnRewardReady() {
  MenuUIController* hub = MenuUIController::instance;
  // A video can finish loading while the menu is absent or only partly built.
  if (!hub || !hub->upgradeui || !hub->uplineui) return;
  hub->uplineui->ShowAdsBtn();
}

void Platform::KavelAdsReadyBack() {
  OnRewardReady();
}

void Platform::HideFullScreenSmallFromAndroid() {
  const MenuBackController* back = MenuBackController::instance;
  MenuUIController* hub = MenuUIController::instance;
  if (!back || back->curstate != MenuUIState::exitui || !hub || !hub->exitui) return;
  hub->exitui->setclosepos();
}

// Runs its check once per run, since the latch is static. GetTimeLeft returns -1 here, so only the
// frame count holds it back: frames 1 to 30 return and frame 31 goes on. The first entry clears
// its mark and shows no ad; later ones ask for an interstitial, which the ad manager may still
// refuse because of its interval.
void Platform::Update() {
  if (IsHaveshowFakeLoadingover) return;
  timecount += 1;
  if (GetTimeLeft() > 0 || timecount <= 30) return;
  IsHaveshowFakeLoadingover = true;
  HideFakeLoading();
  if (PrefsKeys::Get(PrefsKeys::FirstEnterGame) == 1) {
    PrefsKeys::Set(PrefsKeys::FirstEnterGame, 0);
    return;
  }
  ShowFullScreenSmall();
}

// --- Ads ---

void Platform::ShowFullScreenSmall() {
  if (AdsManager* ads = Ads()) ads->ShowInterstial();
}

void Platform::ShowFullScreenExitSmall() {
  ShowFullScreenSmall();
}

bool Platform::IsKavelAdsReady() {
  AdsManager* ads = Ads();
  return ads && ads->IsRewardAvailable();
}

bool Platform::IsKavelAdsCanShow() {
  return IsKavelAdsReady();
}

void Platform::MenuRewardCallback(bool granted) {
  if (!granted) return;
  engine::Debug::Log(">>>>>>>Complete reward........");
  KavelAdsCallBack();
}

// The menu may be gone when the video ends; the ad use is saved even then, and only the menu
// updates are skipped.
void Platform::KavelAdsCallBack() {
  MenuUIController* hub = MenuUIController::instance;
  if (hub) hub->enable_adreward();
  MenuPlayerprefs::SaveAdTimes();
  if (hub && hub->uplineui) hub->uplineui->ShowAdsBtn();
}

bool Platform::ShowRewardVideoKavelAds() {
  if (IsKavelAdsReady()) {
    if (AdsManager* ads = Ads()) ads->ShowReward(&Platform::MenuRewardCallback);
  }
  return false;
}

// --- Dialogs and the store ---

void Platform::ShowAlert(const std::string& title, const std::string& message) {
  engine::Services::alert().Show(
      title, message, "OK", [] { engine::Debug::Log("action 1 action callback"); },
      [] { engine::Debug::Log("dismiss listener"); });
}

void Platform::ToastLong(const std::string& text) {
  ShowAlert("Alert", text);
}

void Platform::ToastShort(const std::string& text) {
  ShowAlert("Alert", text);
}

void Platform::Rating() {
  // Review takes two steps, because launching needs the info that the request delivers. An error
  // ends the flow after the first step.
  engine::Services::review().RequestReviewFlow([](engine::ReviewError error, engine::InAppReview::Info info) {
    if (error != engine::ReviewError::NoError) {
      engine::Debug::LogError("Handle error when loading review prompt");
      return;
    }
    // The captured error is NoError by this point, so the log line ends with that name.
    engine::Services::review().LaunchReviewFlow(info, [error](bool success, bool done) {
      engine::Debug::Log(std::string(success ? "True" : "False") + " " + (done ? "True" : "False") + " " +
                         std::string(engine::ReviewErrorName(error)));
    });
  });
}

void Platform::setNotification(int, int, int64_t, const std::string&) {}

std::string Platform::ScreenshotPath(int64_t fileTime) {
  return (engine::DataDir::Get() / (std::to_string(fileTime) + ".png")).string();
}

engine::Routine Platform::TakeScreenshot(std::function<void()> onStart,
                                         std::function<void(const std::string&)> onFinish) {
  if (onStart) onStart();
  // Waits until the frame is fully drawn; onStart has run before this and can prepare the screen.
  co_await engine::WaitForEndOfFrame{};
  ToastLong("Wait a moment, we are taking a photo..");
  // The time is read once, so the capture and onFinish receive the same path. The path is handed
  // over without a check that the file exists.
  const std::string path = ScreenshotPath(engine::Clock::FileTimeUtc());
  engine::ScreenCapture::CaptureScreenshot(path);
  if (onFinish) onFinish(path);
}

// --- Analytics forwards ---

void Platform::zelkEvent_guide_first(int id) {
  // Like the forwards below, passes its arguments on unchanged and drops the event when there is
  // no logger.
  if (VantorLogger* l = Logger()) l->GuideFirst(id);
}
void Platform::zelkEvent_guide_first_game(int id) {
  if (VantorLogger* l = Logger()) l->GuideFirstGame(id);
}
void Platform::zelkEvent_level(int level, int id) {
  if (VantorLogger* l = Logger()) l->GameLevel(level, id);
}
void Platform::zelkEvent_buylevel(int lv) {
  if (VantorLogger* l = Logger()) l->GameBuyLevel(lv);
}
void Platform::zelkEvent_challenge(int modeid, int type, int even) {
  if (VantorLogger* l = Logger()) l->GameChallenge(modeid, type, even);
}
void Platform::zelkEvent_ffa(int rank) {
  if (VantorLogger* l = Logger()) l->GameFFA(rank);
}
void Platform::zelkEvent_sur(int ww) {
  if (VantorLogger* l = Logger()) l->GameSur(ww);
}
void Platform::zelkEvent_plane(int ww) {
  if (VantorLogger* l = Logger()) l->GamePlane(ww);
}
void Platform::zelkEvent_store(int type, int weaponid, int even) {
  if (VantorLogger* l = Logger()) l->GameStore(type, weaponid, even);
}
void Platform::zelkEvent_achievement(int id, int star) {
  if (VantorLogger* l = Logger()) l->GameAchievement(id, star);
}
void Platform::zelkEvent_main(int type, int id) {
  if (VantorLogger* l = Logger()) l->GameMain(type, id);
}
void Platform::zelkEvent_box(int id) {
  if (VantorLogger* l = Logger()) l->GameBox(id);
}
void Platform::zelkEvent_dailytask(int id) {
  if (VantorLogger* l = Logger()) l->GameDayTask(id);
}
