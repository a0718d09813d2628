/*
 * Implements the scripted fakes: a request is recorded in a public list or counter, and an ad
 * notice goes out only when a test calls the matching method. State that a test can query, such as
 * ad readiness, changes inside the call, while the callback is posted to ServiceQueue and runs
 * later. Queued ad notices hold a plain pointer to the fake, so it must outlive them.
 */
#include "engine/services/FakeServices.h"

#include <algorithm>

#include "engine/services/ServiceQueue.h"

namespace engine {

bool FakeAdMediation::IsReady(AdFormat format, std::string_view) const {
  // Readiness is kept per format, whatever the unit; find keeps this const and treats a format
  // never set as not ready.
  auto it = ready_.find(format);
  return it != ready_.end() && it->second;
}

void FakeAdMediation::Show(AdFormat format, std::string_view unit) {
  shows.push_back({format, std::string(unit)});
  ready_[format] = false;
}

int FakeAdMediation::LoadCount(AdFormat format) const {
  return static_cast<int>(
      std::count_if(loads.begin(), loads.end(), [&](const Call& c) { return c.format == format; }));
}

int FakeAdMediation::ShowCount(AdFormat format) const {
  return static_cast<int>(
      std::count_if(shows.begin(), shows.end(), [&](const Call& c) { return c.format == format; }));
}

void FakeAdMediation::Initialized() {
  ServiceQueue::Post([this] {
    if (onInitialized) onInitialized();
  });
}

// The member pointer picks which notice of the format to send. Callers that pass no info deliver
// an empty unit and the network "FakeNetwork".
void FakeAdMediation::Send(AdFormat format, AdEvents::Notice AdEvents::*notice, AdInfo info) {
  if (info.networkName.empty()) info.networkName = "FakeNetwork";
  ServiceQueue::Post([this, format, notice, info] {
    // The handler is looked up at delivery, so one assigned after Send still gets the notice.
    const AdEvents::Notice& fn = events(format).*notice;
    if (fn) fn(info.adUnitIdentifier, info);
  });
}

void FakeAdMediation::Loaded(AdFormat format) {
  ready_[format] = true;
  Send(format, &AdEvents::onLoaded);
}

void FakeAdMediation::LoadFailed(AdFormat format, const std::string& errorCode) {
  ready_[format] = false;
  // Send cannot carry this one, because a failure handler takes an error code instead of an
  // AdInfo.
  ServiceQueue::Post([this, format, errorCode] {
    if (events(format).onLoadFailed) events(format).onLoadFailed("", errorCode);
  });
}

void FakeAdMediation::Displayed(AdFormat format) {
  Send(format, &AdEvents::onDisplayed);
}

void FakeAdMediation::DisplayFailed(AdFormat format, const std::string& errorCode) {
  ServiceQueue::Post([this, format, errorCode] {
    if (events(format).onDisplayFailed) events(format).onDisplayFailed("", errorCode, AdInfo{});
  });
}

void FakeAdMediation::Clicked(AdFormat format) {
  Send(format, &AdEvents::onClicked);
}

void FakeAdMediation::Hidden(AdFormat format) {
  Send(format, &AdEvents::onHidden);
}

void FakeAdMediation::Rewarded(AdFormat format) {
  Send(format, &AdEvents::onRewardReceived);
}

void FakeAdMediation::Revenue(AdFormat format, double revenue, const std::string& network,
                              const std::string& placement) {
  AdInfo info;
  info.adUnitIdentifier = "unit";
  info.networkName = network;
  info.placement = placement;
  info.revenue = revenue;
  Send(format, &AdEvents::onRevenuePaid, info);
}

void FakeAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  pending_ = std::move(done);
  if (!answerLater) Answer();
}

void FakeAnalytics::Answer() {
  if (!pending_) return;
  // The status is copied now; changing it after Answer does not alter the queued result.
  ServiceQueue::Post([done = std::move(pending_), s = status] { done(s); });
  // A moved-from function has no defined content, so it is cleared to make a second Answer do
  // nothing.
  pending_ = nullptr;
}

std::vector<std::string> FakeAnalytics::names() const {
  std::vector<std::string> out;
  for (const Event& e : events) out.push_back(e.name);
  return out;
}

void FakeRemoteConfig::Fetch(double cacheSeconds, std::function<void(FetchTaskState)> done) {
  fetches.push_back(cacheSeconds);
  // The info changes on failure too, but the fetched values below are replaced only when both the
  // task and its status succeed.
  info_ = nextInfo;
  if (nextState == FetchTaskState::Completed && nextInfo.lastFetchStatus == LastFetchStatus::Success) {
    fetched_.clear();
    for (const auto& [k, v] : remote) fetched_[k] = v;
    haveFetched_ = true;
  }
  if (done) ServiceQueue::Post([done = std::move(done), s = nextState] { done(s); });
}

void FakeAlert::Show(std::string_view title, std::string_view message, std::string_view action,
                     std::function<void()> onAction, std::function<void()> onDismiss) {
  shown.push_back({std::string(title), std::string(message), std::string(action)});
  pending_.emplace_back(std::move(onAction), std::move(onDismiss));
}

void FakeAlert::Press() {
  if (pending_.empty()) return;
  // Dialogs close last in, first out. The entry is removed before its callbacks run, so isShowing
  // already reflects the press.
  auto [action, dismiss] = std::move(pending_.back());
  pending_.pop_back();
  ServiceQueue::Post(std::move(action));
  ServiceQueue::Post(std::move(dismiss));
}

void FakeReview::RequestReviewFlow(std::function<void(ReviewError, Info)> done) {
  ++requests;
  if (done) ServiceQueue::Post([done = std::move(done), e = requestError] { done(e, Info{7}); });
}

void FakeReview::LaunchReviewFlow(Info, std::function<void(bool, bool)> finished) {
  ++launches;
  if (finished)
    ServiceQueue::Post([finished = std::move(finished), ok = launchSuccess] { finished(ok, true); });
}

}  // namespace engine
