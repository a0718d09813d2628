/*
 * Owns one instance of each outside service in a single static record and hands out references to
 * them. A getter creates the local implementation when its slot is empty, while Install replaces
 * what the slot holds. All of them share one result queue, which Tick delivers once per frame.
 * References taken earlier end with the service they point to, at Install or Reset.
 */
#include "engine/services/Services.h"

#include "engine/core/Time.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalServices.h"
#include "engine/services/ServiceQueue.h"

namespace engine {
namespace {

struct Installed {
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<NativeAlert> alert;
  std::unique_ptr<InAppReview> review;
};

Installed& State() {
  static Installed state;
  return state;
}

template <class Local, class Base>
Base& Get(std::unique_ptr<Base>& slot) {
  if (!slot) slot = std::make_unique<Local>();
  return *slot;
}

template <class Base>
void Put(std::unique_ptr<Base>& slot, std::unique_ptr<Base> service) {
  // The queue is shared, so this drops the waiting results of every service, not just the replaced
  // one.
  ServiceQueue::Clear();
  slot = std::move(service);
}

}  // namespace

AdMediation& Services::ads() {
  return Get<LocalAdMediation>(State().ads);
}
Attribution& Services::attribution() {
  return Get<LocalAttribution>(State().attribution);
}
Analytics& Services::analytics() {
  return Get<LocalAnalytics>(State().analytics);
}
RemoteConfigService& Services::remoteConfig() {
  return Get<LocalRemoteConfig>(State().remoteConfig);
}
NativeAlert& Services::alert() {
  return Get<LocalAlert>(State().alert);
}
InAppReview& Services::review() {
  return Get<LocalReview>(State().review);
}

void Services::Install(std::unique_ptr<AdMediation> service) {
  Put(State().ads, std::move(service));
}
void Services::Install(std::unique_ptr<Attribution> service) {
  Put(State().attribution, std::move(service));
}
void Services::Install(std::unique_ptr<Analytics> service) {
  Put(State().analytics, std::move(service));
}
void Services::Install(std::unique_ptr<RemoteConfigService> service) {
  Put(State().remoteConfig, std::move(service));
}
void Services::Install(std::unique_ptr<NativeAlert> service) {
  Put(State().alert, std::move(service));
}
void Services::Install(std::unique_ptr<InAppReview> service) {
  Put(State().review, std::move(service));
}

void Services::Reset() {
  ServiceQueue::Clear();
  // Destroys all services; the next getter call makes a fresh local one.
  State() = Installed{};
}

void Services::Tick() {
  Installed& s = State();
  // Reads the slots directly, so a service nobody has asked for is not created here. Both ticks
  // precede Deliver, so results they post arrive in this same frame.
  if (s.ads) s.ads->Tick(Time::unscaledDeltaTime);
  if (s.analytics) s.analytics->Tick(Time::unscaledDeltaTime);
  ServiceQueue::Deliver();
}

}  // namespace engine
