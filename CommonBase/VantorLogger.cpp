/*
 * Turns calls from the game into named analytics events. An event method builds a parameter list,
 * often headed by the device id and time from Common, and passes it to Send, which logs it or
 * appends it to offlineLogs depending on isInited. Start launches the asynchronous dependency
 * check that sets that flag, and a repeating timer that empties the queue once the flag is set and
 * the network is reachable. Ad revenue takes a second path as well, straight to the attribution
 * service.
 */
#include "CommonBase/VantorLogger.h"

#include "CommonBase/RemoteConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

using engine::AnalyticsParam;

namespace {

AnalyticsParam Text(const char* name, const std::string& value) {
  return {name, value};
}

// The number travels as text: level 7 is sent as "7". Parameters built with braces around an
// int64_t or a double keep their numeric type instead.
AnalyticsParam Number(const char* name, int value) {
  return {name, std::to_string(value)};
}

bool HasInternet() {
  return engine::Device::internetReachability() != engine::InternetReachability::NotReachable;
}

}  // namespace

// Runs when the event happens, not when it is sent, so an event that waits in the queue keeps its
// original time.
VantorLogger::Params VantorLogger::Common(Params rest) {
  Params p;
  p.push_back({"deviceUniqueIdentifier", engine::Device::deviceUniqueIdentifier()});
  // The difference is in clock ticks counted from the Unix epoch, not in seconds.
  p.push_back(
      {"timeStamp", static_cast<int64_t>(engine::Clock::UtcTicks() - engine::Clock::kUnixEpochTicks)});
  // rest is this function's own copy, so its elements can be moved out without touching the
  // caller's list.
  for (AnalyticsParam& a : rest) p.push_back(std::move(a));
  return p;
}

// Reads the active scene at the time of the call, so a queued event names the scene it happened
// in.
AnalyticsParam VantorLogger::Game() {
  return {"game", engine::SceneManager::GetActiveScene().name};
}

void VantorLogger::Start() {
  engine::Services::analytics().CheckAndFixDependencies(
      [self = engine::Ref<VantorLogger>(this)](engine::DependencyStatus status) {
        // The check may finish after the logger is gone; the Ref is then empty.
        if (!self) return;
        self->dependencyStatus = status;
        if (status == engine::DependencyStatus::Available) {
          self->isInited = true;
          // Init does nothing in RemoteConfig. The point is Instance, which makes the object if
          // there is none, so the logger asks for remote configuration only after the dependencies
          // are there.
          if (RemoteConfig* rc = Korv::Singleton<RemoteConfig>::Instance()) rc->Init();
        } else {
          // isInited stays false here, so Send keeps queueing and SendOfflineLogs sends nothing.
          engine::Debug::LogError("Could not resolve all Vantor dependencies: " +
                                  std::string(engine::DependencyStatusName(status)));
        }
      });
  // Starts whatever the check brings: the first run comes after 3 s, then one every 10 s. If the
  // service gets ready at 4 s, events queued before that leave at about 13 s.
  InvokeRepeating("SendOfflineLogs", 3.0f, 10.0f, [this] { SendOfflineLogs(); });
}

// Looks only at isInited, not at the network. Between readiness and the next timer run a new event
// is logged ahead of older queued ones, so the order of arrival is not the order of events; the
// timestamp from Common, where present, tells them apart.
void VantorLogger::Send(const std::string& name, Params parameters) {
  if (isInited) {
    engine::Services::analytics().LogEvent(name, parameters);
  } else {
    offlineLogs.push_back({name, std::move(parameters)});
  }
}

void VantorLogger::SendOfflineLogs() {
  // Both conditions leave the queue untouched, so its events wait for a later run.
  if (!HasInternet() || !isInited) return;
  for (const OfflineLog& log : offlineLogs)
    engine::Services::analytics().LogEvent(log.EventName, log.Parameters);
  // Cleared only after the whole loop, so that the next run does not send the same events again.
  offlineLogs.clear();
}

// The analytics event goes through Send and may wait in the queue, while the attribution report
// leaves at once even when analytics is not ready.
void VantorLogger::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impression) {
  Send("ad_impression", {Text("ad_platform", engine::Services::ads().platformName()),
                         Text("ad_source", impression.networkName),
                         Text("ad_unit_name", impression.adUnitIdentifier),
                         Text("ad_format", impression.placement),
                         {"value", impression.revenue},
                         Text("currency", "USD")});
  engine::AdRevenueReport report;
  report.networkName = impression.networkName;
  report.mediationNetwork = engine::Services::attribution().mediationNetworkName();
  report.revenue = impression.revenue;
  report.currency = "USD";
  // The id passed by the caller wins, and an empty one falls back to the impression's own. The
  // analytics event above uses the impression's id in either case.
  report.extra = {{"ad_unit_name", adUnitId.empty() ? impression.adUnitIdentifier : adUnitId},
                  {"ad_format", impression.placement}};
  engine::Services::attribution().LogAdRevenue(report);
}

// --- Ads ---

void VantorLogger::ShowInterstialOpenAds() {
  Send("ad_inter_show_open_ads", Common({Game()}));
}
void VantorLogger::LoadInterFail(const std::string& errorCode, int64_t count) {
  // errorCode is sent as text and count as a 64-bit number, so the two arrive with different
  // types.
  Send("ad_inter_loadfail", Common({Text("errorCode", errorCode), {"count", count}}));
}
void VantorLogger::InterstialShowFail(const std::string& errorCode) {
  Send("ad_inter_showfail", Common({Text("errorCode", errorCode)}));
}
void VantorLogger::ShowInterComplete(const std::string& network) {
  Send("ad_inter_complete", Common({Text("network", network)}));
}
void VantorLogger::ShowInter() {
  Send("ad_inter_show", Common());
}
void VantorLogger::LoadRewardFail(const std::string& errorCode) {
  Send("ad_reward_load_fail", Common({Text("errorCode", errorCode)}));
}
void VantorLogger::ShowRewardFail(const std::string& errorCode) {
  Send("ad_reward_show_fail", Common({Text("errorCode", errorCode)}));
}
void VantorLogger::ShowReward(const std::string& network) {
  Send("ad_reward_show", Common({Text("network", network)}));
}
void VantorLogger::ShowRewardComplete(const std::string& network) {
  Send("ad_reward_complete", Common({Text("network", network)}));
}
// Builds its own list instead of using Common: the same timestamp but no device id, plus the
// engine's real time since startup.
void VantorLogger::InterstialNotAvailable() {
  Params p;
  p.push_back(
      {"timeStamp", static_cast<int64_t>(engine::Clock::UtcTicks() - engine::Clock::kUnixEpochTicks)});
  p.push_back({"timeStart", static_cast<double>(engine::Time::realtimeSinceStartup)});
  Send("ad_inter_unable_to_show", std::move(p));
}
void VantorLogger::InterNoInternet() {
  // Send does not check the connection, so once the service is ready this event is handed to it
  // even while the device is offline.
  Send("ad_inter_no_internet", Common());
}
void VantorLogger::ShowInterstialSomeTime() {
  Send("ad_inter_sometime", Common({Game()}));
}
void VantorLogger::ShowInterInGame() {
  Send("ad_inter_ingame", Common());
}
void VantorLogger::ShowInterstialOpenGame() {
  Send("ad_inter_show_open_game", Common({Game()}));
}
void VantorLogger::ShowInterReward() {
  Send("ad_inter_reward_show", Common());
}
void VantorLogger::ShowInterRewardInGame() {
  Send("ad_inter_reward_ingame", Common());
}
void VantorLogger::RewardNotReady() {
  Send("ad_reward_unable_to_show", Common());
}
void VantorLogger::ShowOpenFail() {
  Send("ad_openads_fail", Common());
}
void VantorLogger::ShowOpenAds(const std::string& networkType) {
  Send("ad_openads", Common({Text("networkType", networkType)}));
}
void VantorLogger::UnlockByAds() {
  Send("ad_reward_unlock_ads", Common());
}

// --- Gameplay ---

void VantorLogger::GuideFirst(int id) {
  Send("game_guide_first", Common({Number("step", id)}));
}
void VantorLogger::GuideFirstGame(int id) {
  Send("game_guide_first_game", Common({Number("step", id)}));
}
void VantorLogger::GameLevel(int level, int id) {
  Send("game_level", Common({Number("level", level), Number("id", id)}));
}
void VantorLogger::GameBuyLevel(int level) {
  Send("game_buy_level", Common({Number("level", level)}));
}
void VantorLogger::GameChallenge(int modeid, int type, int even) {
  // The list order differs from the argument order. The names carry the meaning, so each value
  // must stay with its own name when this is edited.
  Send("game_challenge", Common({Number("modeid", modeid), Number("even", even), Number("type", type)}));
}
void VantorLogger::GameFFA(int rank) {
  Send("game_ffa", Common({Number("rank", rank)}));
}
void VantorLogger::GameSur(int ww) {
  Send("game_sur", Common({Number("ww", ww)}));
}
void VantorLogger::GamePlane(int ww) {
  Send("game_plane", Common({Number("ww", ww)}));
}
void VantorLogger::GameStore(int type, int weaponid, int even) {
  Send("game_store", Common({Number("type", type), Number("weaponid", weaponid), Number("even", even)}));
}
void VantorLogger::GameAchievement(int id, int star) {
  Send("game_achievement", Common({Number("id", id), Number("star", star)}));
}
void VantorLogger::GameMain(int type, int id) {
  // GameMain(2, 5) sends id "5" and type "2": the first argument is the type.
  Send("game_main", Common({Number("id", id), Number("type", type)}));
}
void VantorLogger::GameBox(int id) {
  Send("game_box", Common({Number("id", id)}));
}
void VantorLogger::GameDayTask(int id) {
  Send("game_daytask", Common({Number("id", id)}));
}
void VantorLogger::OpenItemAds(const std::string& name) {
  Send("open_item_ads", Common({Text("item_name", name)}));
}
void VantorLogger::SaveScreenShoot(const std::string& error) {
  // An empty error means the save worked and is sent as "Success", so the parameter has text in
  // both cases.
  Send("save_screen_shoot", Common({Text("error_save", error.empty() ? "Success" : error), Game()}));
}
void VantorLogger::PlayGame() {
  Send("play_game", Common({Game()}));
}
void VantorLogger::RateGame(const std::string& rate) {
  Send("rate_store", Common({Game(), Text("rate", rate)}));
}
void VantorLogger::SelectAge(const std::string& age) {
  Send("select_age", Common({Text("age", age)}));
}
void VantorLogger::SelectContent(const std::string& contentId) {
  // Uses the analytics library's predefined event and parameter names and leaves out Common's
  // device id and time. The active scene's name serves as the content type.
  Send(engine::Analytics::kEventSelectContent,
       {Text(engine::Analytics::kParameterItemId, contentId),
        Text(engine::Analytics::kParameterContentType, engine::SceneManager::GetActiveScene().name)});
}
void VantorLogger::SelectListItem(const std::string& listId) {
  Send(engine::Analytics::kEventViewItemList, {Text(engine::Analytics::kParameterItemListId, listId)});
}
void VantorLogger::SelectItem(const std::string& item) {
  Send(engine::Analytics::kEventViewItem, {Text(engine::Analytics::kParameterItemId, item)});
}

// --- Standard events ---

void VantorLogger::EarnVirtualCurrency(int64_t num, const std::string& name) {
  // The amount stays a 64-bit number under the library's value parameter, where Number would have
  // turned it into text.
  Send(engine::Analytics::kEventEarnVirtualCurrency,
       {{engine::Analytics::kParameterValue, num},
        Text(engine::Analytics::kParameterVirtualCurrencyName, name)});
}
void VantorLogger::SpendVirtualCurrency(int64_t num, const std::string& name, const std::string& itemName) {
  // Besides the amount and the currency, this names what was bought; the earning event has no such
  // parameter.
  Send(engine::Analytics::kEventSpendVirtualCurrency,
       {Text(engine::Analytics::kParameterItemName, itemName),
        {engine::Analytics::kParameterValue, num},
        Text(engine::Analytics::kParameterVirtualCurrencyName, name)});
}
// Calls the service directly, as do the two methods below, so isInited is not consulted and the
// event never enters offlineLogs.
void VantorLogger::TutorialBegin() {
  engine::Services::analytics().LogEvent(engine::Analytics::kEventTutorialBegin, {});
}
void VantorLogger::TutorialComplete() {
  engine::Services::analytics().LogEvent(engine::Analytics::kEventTutorialComplete, {});
}
void VantorLogger::LevelUp(int64_t level) {
  // The level is sent as a number here, while GameLevel sends its level as text.
  engine::Services::analytics().LogEvent(engine::Analytics::kEventLevelUp,
                                         {{engine::Analytics::kParameterLevel, level}});
}
