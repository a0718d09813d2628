#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The platform facade: native alert, the store's review flow, screenshots, the rewarded-video
// and interstitial wrappers over the advertising service, the analytics forwards, and the
// reminder, bonus and server-time operations that this game does not have (they do nothing or
// report -1). Every static works with or without a Platform object; the object (kept across
// scene loads) lights the top bar's ad button when a video loads and runs the first-entry check.
class Platform : public engine::Behaviour {
 public:
  static inline const std::array<std::string, 4> notification = {
      "Enemy is coming! Ready for fight!", "Your power is full, don't waste it!",
      "Hey! Take these daily reward!", "Hey soldier! New mission! Don't be lazy!"};
  static inline bool IsHaveshowFakeLoadingover = false;
  int timecount = 0;

  static Platform* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationQuit() override;
  // Destroys the facade object and forgets it (the quit pop-up's confirm button, and at quit).
  void QuitHandler();
  void Init();
  void OnRewardReady();
  void HideFullScreenSmallFromAndroid();
  void KavelAdsReadyBack();
  engine::Routine TakeScreenshot(std::function<void()> onStart,
                                 std::function<void(const std::string&)> onFinish);

  // Ads.
  static void ShowFullScreenSmall();
  static void ShowFullScreenExitSmall();
  static bool IsFullScreenSmallReady() { return false; }
  static bool IsFullScreenSmallShowing() { return false; }
  static void HideFullScreenSmall() {}
  static bool IsAdsFree() { return false; }
  static bool IsKavelAdsCanShow();
  static bool IsKavelAdsReady();
  // Shows the rewarded video when one is ready; false in every case (the reward arrives
  // through the menu reward callback).
  static bool ShowRewardVideoKavelAds();
  static void KavelAdsCallBack();
  static void ShowFeatureView() {}
  static void HideFeatureView() {}
  static void ShowMoreGames() {}

  // Dialogs and the store.
  static void ShowAlert(const std::string& title, const std::string& message);
  static void ToastLong(const std::string& text);
  static void ToastShort(const std::string& text);
  static void Rating();

  // What this game does not have: no server time, bonus count or reminders.
  static int64_t GetServerTime() { return -1; }
  static int GetBonusCount() { return -1; }
  static int GetBonusAlreadyGot() { return -1; }
  static int GetTimeLeft() { return -1; }
  static void SetBonusCount() {}
  static void HideFakeLoading() {}
  static void setNotification(int nt, int hasGetReward, int64_t delay, const std::string& message);
  static void cancleAllNotification() {}
  static void cancleNotification(int) {}
  static std::string GetPhoneModel() { return ""; }
  static void ShareImage(const std::string&, const std::string&, const std::string&) {}

  // Analytics forwards.
  static void zelkEvent_guide_rate() {}
  static void zelkEvent_guide_first(int id);
  static void zelkEvent_guide_first_game(int id);
  static void zelkEvent_level(int level, int id);
  static void zelkEvent_buylevel(int lv);
  static void zelkEvent_challenge(int modeid, int type, int even);
  static void zelkEvent_ffa(int rank);
  static void zelkEvent_sur(int ww);
  static void zelkEvent_plane(int ww);
  static void zelkEvent_store(int type, int weaponid, int even);
  static void zelkEvent_achievement(int id, int star);
  static void zelkEvent_main(int type, int id);
  static void zelkEvent_box(int id);
  static void zelkEvent_dailytask(int id);

  // The screenshot's file: the data folder + "/" + the file time + ".png".
  static std::string ScreenshotPath(int64_t fileTime);

 private:
  static inline Platform* _instance = nullptr;
  static inline int run_ = -1;
  static void StartOfRun();
  // The one reward callback handed to the advertising service.
  static void MenuRewardCallback(bool granted);
  bool inited_ = false;
};
