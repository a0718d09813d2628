/*
 * Runs a chain of callbacks that ends with remote values in GameConfig. Start hands the current
 * GameConfig values to the service as defaults; the callback of that call starts the fetch, the
 * fetch callback starts the activation, and the activation callback copies the values back. Until
 * that last step the game runs on the values GameConfig already holds. A failed or pending fetch
 * ends the chain with at most a log line. The callbacks hold a Ref to the object and do nothing
 * once it is gone.
 */
#include "CommonBase/RemoteConfig.h"

#include <cstdio>

#include "CommonBase/AdsManager.h"
#include "CommonBase/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace {

// Month comes first and the time is padded to two digits, as in 3/7/2024 09:05:00.
std::string DateTimeText(const engine::DateTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                t.second);
  return text;
}

// A duration as the service holds it, low 32 bits kept; a value that is no number keeps `current`.
int32_t Duration(const char* key, int32_t current) {
  const std::optional<int64_t> v = engine::Services::remoteConfig().GetValue(key).LongValue();
  if (!v) {
    engine::Debug::LogWarning(std::string("Remote value ") + key + " is not a number; it stays " +
                              std::to_string(current));
    return current;
  }
  // Going through unsigned types makes the cut to 32 bits a plain wrap: 4294967301, which is 2^32
  // + 5, becomes 5. There is no range check, so 3000000000 comes out as -1294967296.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*v)));
}

}  // namespace

void RemoteConfig::Start() {
  InitializeVantor();
}

void RemoteConfig::InitializeVantor() {
  // The list is rebuilt from nothing, so a second call does not enter the keys twice.
  gameConfig.clear();
  gameConfig.emplace_back("InterstitialAdDuration", GameConfig::InterstitialAdDuration);
  gameConfig.emplace_back("InterstitialAdDurationSomeTime", GameConfig::InterstitialAdDurationSomeTime);
  gameConfig.emplace_back("InterstitialAdDurationInGame", GameConfig::InterstitialAdDurationInGame);
  gameConfig.emplace_back("EnableBanner", GameConfig::EnableBanner);
  engine::RemoteConfigService::Defaults defaults;
  for (const auto& [key, value] : gameConfig) {
    // The variant holds an int or a bool, so a null from get_if leaves only bool and std::get
    // cannot throw here. A third type in the variant would need its own branch.
    if (const int* i = std::get_if<int>(&value)) {
      defaults.emplace_back(key, static_cast<int64_t>(*i));
    } else {
      defaults.emplace_back(key, std::get<bool>(value));
    }
  }
  engine::Services::remoteConfig().SetDefaults(defaults, [self = engine::Ref<RemoteConfig>(this)] {
    if (self) self->FetchDataAsync();
  });
}

void RemoteConfig::FetchDataAsync() {
  engine::Debug::Log("Fetching data...");
  engine::Services::remoteConfig().Fetch(
      0.0, [self = engine::Ref<RemoteConfig>(this)](engine::FetchTaskState state) {
        if (self) self->FetchComplete(state);
      });
}

void RemoteConfig::FetchComplete(engine::FetchTaskState fetchTask) {
  using engine::FetchTaskState;
  if (fetchTask == FetchTaskState::Canceled) {
    engine::Debug::Log("Fetch canceled.");
  } else if (fetchTask == FetchTaskState::Faulted) {
    engine::Debug::Log("Fetch encountered an error.");
  } else {
    engine::Debug::Log("Fetch completed successfully!");
  }
  // The task state above only picks a log line. What happens next depends on the status the
  // service itself reports.
  const engine::ConfigInfo info = engine::Services::remoteConfig().info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success:
      // info is captured by value, so the logged time belongs to this fetch. The bool result is
      // not looked at: the keys are copied whichever way it turns out.
      engine::Services::remoteConfig().Activate([self = engine::Ref<RemoteConfig>(this), info](bool) {
        if (!self) return;
        engine::Debug::Log("Remote data loaded and ready (last fetch time " + DateTimeText(info.fetchTime) +
                           ").");
        self->SetAllKeys();
      });
      break;
    case engine::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
        engine::Debug::Log("Fetch throttled until " + DateTimeText(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error) {
        engine::Debug::Log("Fetch failed for unknown reason");
      }
      break;
    case engine::LastFetchStatus::Pending:
      engine::Debug::Log("Latest Fetch call still pending.");
      break;
  }
}

void RemoteConfig::SetAllKeys() {
  GameConfig::InterstitialAdDuration = Duration("InterstitialAdDuration", GameConfig::InterstitialAdDuration);
  GameConfig::InterstitialAdDurationSomeTime =
      Duration("InterstitialAdDurationSomeTime", GameConfig::InterstitialAdDurationSomeTime);
  GameConfig::InterstitialAdDurationInGame =
      Duration("InterstitialAdDurationInGame", GameConfig::InterstitialAdDurationInGame);
  // The condition tests whether a value is present, not whether it is true, so a remote false
  // enters this branch and switches the banner off.
  if (const std::optional<bool> banner =
          engine::Services::remoteConfig().GetValue("EnableBanner").BooleanValue()) {
    GameConfig::EnableBanner = *banner;
  } else {
    engine::Debug::LogWarning(
        "Remote value EnableBanner is not true or false; the banner switch keeps its value");
  }
  // Comes after the assignments so that the ads service finds the new EnableBanner. Instance gives
  // null once an AdsManager was destroyed in this run.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->SetBannerConfig();
}

engine::Routine RemoteConfig::AddLocaPush() {
  co_await engine::WaitForSeconds{10.0f};
}

void RemoteConfig::CreateLocalPush(const std::string&, const std::string&, int) {}
