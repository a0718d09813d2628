#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "CommonBase/SelectAge/Singleton.h"
#include "engine/core/Routine.h"
#include "engine/services/RemoteConfigService.h"

// The remote-configuration client: hands GameConfig's defaults to the service once per run,
// fetches anew, activates and copies the four remote values into GameConfig, then lets the
// advertising service create the banner when it is switched on.
class RemoteConfig : public Korv::Singleton<RemoteConfig> {
 public:
  // The defaults handed to the service, in order.
  std::vector<std::pair<std::string, std::variant<int, bool>>> gameConfig;

  void Init() override {}
  void Start() override;

  void InitializeVantor();
  void FetchDataAsync();
  void FetchComplete(engine::FetchTaskState fetchTask);
  void SetAllKeys();

  engine::Routine AddLocaPush();
  void CreateLocalPush(const std::string& title, const std::string& body, int day);
};
