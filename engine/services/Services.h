#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/NativeAlert.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

// The outside services in use: the local implementations unless another is installed (tests
// install the scripted fakes after Engine::Init). Host values (device id, platform, internet
// reachability, clocks) are `Device` and `Clock` of engine/core, which tests override.
class Services {
 public:
  static AdMediation& ads();
  static Attribution& attribution();
  static Analytics& analytics();
  static RemoteConfigService& remoteConfig();
  static NativeAlert& alert();
  static InAppReview& review();

  // Installs an implementation in place of the current one; results still pending are dropped.
  static void Install(std::unique_ptr<AdMediation> service);
  static void Install(std::unique_ptr<Attribution> service);
  static void Install(std::unique_ptr<Analytics> service);
  static void Install(std::unique_ptr<RemoteConfigService> service);
  static void Install(std::unique_ptr<NativeAlert> service);
  static void Install(std::unique_ptr<InAppReview> service);
  // Makes, installs and returns a T (a fake or a local implementation with other settings).
  template <class T>
  static T& Use() {
    auto service = std::make_unique<T>();
    T& ref = *service;
    Install(std::move(service));
    return ref;
  }

  // The local implementations with nothing pending (Engine::Init and Shutdown).
  static void Reset();
  // Frame start: the services' timers advance by the frame time, then their results arrive.
  static void Tick();
};

}  // namespace engine
