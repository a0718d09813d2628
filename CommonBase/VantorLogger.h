#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommonBase/SelectAge/Singleton.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"

// An event held back while the analytics service is not ready (memory only).
struct OfflineLog {
  std::string EventName;
  std::vector<engine::AnalyticsParam> Parameters;
};

// The game's analytics logger: one operation per event; events wait in a queue until the
// analytics service is ready, then go at once. It also reports every ad impression's revenue
// to the attribution service.
class VantorLogger : public Korv::Singleton<VantorLogger> {
 public:
  std::vector<OfflineLog> offlineLogs;
  bool isInited = false;
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

  void Start() override;
  void SendOfflineLogs();

  void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impression);
  // Ads.
  void ShowInterstialOpenAds();
  void LoadInterFail(const std::string& errorCode, int64_t count);
  void InterstialShowFail(const std::string& errorCode);
  void ShowInterComplete(const std::string& network);
  void ShowInter();
  void LoadRewardFail(const std::string& errorCode);
  void ShowRewardFail(const std::string& errorCode);
  void ShowReward(const std::string& network);
  void ShowRewardComplete(const std::string& network);
  void InterstialNotAvailable();
  void InterNoInternet();
  void ShowInterstialSomeTime();
  void ShowInterInGame();
  void ShowInterstialOpenGame();
  void ShowInterReward();
  void ShowInterRewardInGame();
  void RewardNotReady();
  void ShowOpenFail();
  void ShowOpenAds(const std::string& networkType);
  void UnlockByAds();
  // Gameplay.
  void GuideFirst(int id);
  void GuideFirstGame(int id);
  void GameLevel(int level, int id);
  void GameBuyLevel(int level);
  void GameChallenge(int modeid, int type, int even);
  void GameFFA(int rank);
  void GameSur(int ww);
  void GamePlane(int ww);
  void GameStore(int type, int weaponid, int even);
  void GameAchievement(int id, int star);
  void GameMain(int type, int id);
  void GameBox(int id);
  void GameDayTask(int id);
  void OpenItemAds(const std::string& name);
  void SaveScreenShoot(const std::string& error);
  void PlayGame();
  void RateGame(const std::string& rate);
  void SelectAge(const std::string& age);
  void SelectContent(const std::string& contentId);
  void SelectListItem(const std::string& listId);
  void SelectItem(const std::string& item);
  // The analytics service's standard events.
  void EarnVirtualCurrency(int64_t num, const std::string& name);
  void SpendVirtualCurrency(int64_t num, const std::string& name, const std::string& itemName);
  void TutorialBegin();
  void TutorialComplete();
  void LevelUp(int64_t level);

 private:
  using Params = std::vector<engine::AnalyticsParam>;
  // "deviceUniqueIdentifier" and "timeStamp", then the rest.
  static Params Common(Params rest = {});
  static engine::AnalyticsParam Game();
  // Logs at once when ready, else queues.
  void Send(const std::string& name, Params parameters);
};
