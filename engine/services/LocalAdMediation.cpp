/*
 * Simulates ads with a countdown per format and unit. Load or CreateView starts the countdown,
 * Tick runs it down and marks the unit ready, and then Show opens the placeholder or UpdateBox
 * draws the view's box. Without Tick no load finishes and no reward time passes. Notices are
 * queued with a reference into this object's events, so the object must outlive them.
 */
#include "engine/services/LocalAdMediation.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/services/ServiceOverlay.h"
#include "engine/services/ServiceQueue.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Splits the formats into two paths: these go through Load and Show, the others through
// CreateView, ShowView and HideView.
bool FullScreen(AdFormat f) {
  return f == AdFormat::AppOpen || f == AdFormat::Interstitial || f == AdFormat::Rewarded;
}

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::AppOpen:
      return "App-open ad";
    case AdFormat::Interstitial:
      return "Interstitial ad";
    case AdFormat::Rewarded:
      return "Rewarded video";
    case AdFormat::Banner:
      return "Banner ad";
    case AdFormat::MRec:
      return "Medium rectangle ad";
  }
  return "Ad";
}

}  // namespace

void LocalAdMediation::SetSdkKey(std::string_view) {}

void LocalAdMediation::Initialize() {
  // Repeated calls stop here, so onInitialized is queued once per object.
  if (initialized_) return;
  initialized_ = true;
  ServiceQueue::Post([this] {
    if (onInitialized) onInitialized();
  });
}

AdInfo LocalAdMediation::Info(AdFormat format, const std::string& unit) const {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.networkName = "local";
  info.placement = FormatName(format);
  return info;
}

void LocalAdMediation::Load(AdFormat format, std::string_view unit) {
  if (!FullScreen(format)) return;
  Unit& u = units_[{format, std::string(unit)}];
  // A unit that is ready or still counting down is left alone, so repeated loads neither restart
  // the wait nor send a second onLoaded.
  if (u.ready || u.loadLeft >= 0.0f) return;
  u.loadLeft = loadSeconds;
}

bool LocalAdMediation::IsReady(AdFormat format, std::string_view unit) const {
  auto it = units_.find({format, std::string(unit)});
  return it != units_.end() && it->second.ready;
}

void LocalAdMediation::Show(AdFormat format, std::string_view unitName) {
  // One full-screen ad at a time: a request made while the placeholder is up is dropped, and the
  // requested unit stays ready.
  if (!FullScreen(format) || placeholder_) return;
  auto it = units_.find({format, std::string(unitName)});
  if (it == units_.end() || !it->second.ready) return;
  // Showing uses up the load; the unit needs a new Load before it can be shown again.
  it->second.ready = false;
  shownFormat_ = format;
  shownUnit_ = std::string(unitName);
  shownFor_ = 0.0f;
  const Vector2 screen = ServiceOverlay::ScreenSize();
  // On an 800 by 480 screen the box is 760 by 440 and the close button's offset is (335, 180).
  const Vector2 box{screen.x - 40.0f, screen.y - 40.0f};
  placeholder_ = ServiceOverlay::Modal(
      "ad placeholder", FormatName(format),
      format == AdFormat::Rewarded ? "The reward comes after a few seconds." : "(an ad would play here)", box,
      {{"close", "X", {box.x * 0.5f - 45.0f, box.y * 0.5f - 40.0f}, [this] { Close(); }}});
  const AdInfo info = Info(format, shownUnit_);
  AdEvents& ev = events(format);
  ServiceQueue::Post([&ev, info] {
    if (ev.onDisplayed) ev.onDisplayed(info.adUnitIdentifier, info);
  });
  ServiceQueue::Post([&ev, info] {
    if (ev.onRevenuePaid) ev.onRevenuePaid(info.adUnitIdentifier, info);
  });
}

void LocalAdMediation::Close() {
  if (!placeholder_) return;
  Object::Destroy(placeholder_.get());
  // Cleared before the notices are delivered, so an onHidden handler can already show another ad.
  placeholder_ = nullptr;
  const AdInfo info = Info(shownFormat_, shownUnit_);
  AdEvents& ev = events(shownFormat_);
  // The reward is queued ahead of onHidden. With rewardSeconds at 3, closing after 2.9 s sends
  // onHidden alone.
  if (shownFormat_ == AdFormat::Rewarded && shownFor_ >= rewardSeconds) {
    ServiceQueue::Post([&ev, info] {
      if (ev.onRewardReceived) ev.onRewardReceived(info.adUnitIdentifier, info);
    });
  }
  ServiceQueue::Post([&ev, info] {
    if (ev.onHidden) ev.onHidden(info.adUnitIdentifier, info);
  });
}

void LocalAdMediation::CreateView(AdFormat format, std::string_view unit, AdViewPosition position) {
  if (FullScreen(format)) return;
  Unit& u = units_[{format, std::string(unit)}];
  if (u.view) return;
  u.view = true;
  u.position = position;
  // A view loads by itself, since Load ignores these formats.
  u.loadLeft = loadSeconds;
}

void LocalAdMediation::ShowView(AdFormat format, std::string_view unit) {
  auto it = units_.find({format, std::string(unit)});
  if (it == units_.end() || !it->second.view) return;
  // The wish is remembered even while the view is loading; Tick then makes the box once the load
  // ends.
  it->second.viewShown = true;
  UpdateBox(format, it->first.second, it->second);
}

void LocalAdMediation::HideView(AdFormat format, std::string_view unit) {
  auto it = units_.find({format, std::string(unit)});
  if (it == units_.end() || !it->second.view) return;
  it->second.viewShown = false;
  UpdateBox(format, it->first.second, it->second);
}

// Brings the box in line with the state: it exists just while the view is both shown and ready.
// Calling it again with nothing changed has no effect.
void LocalAdMediation::UpdateBox(AdFormat format, const std::string&, Unit& u) {
  const bool want = u.viewShown && u.ready;
  if (!want) {
    if (u.box) Object::Destroy(u.box.get());
    u.box = nullptr;
    return;
  }
  if (u.box) return;
  const Vector2 screen = ServiceOverlay::ScreenSize();
  if (format == AdFormat::Banner) {
    // For a height of 480 the y is -240 + 25 = -215, where 25 is half the box's height.
    u.box = ServiceOverlay::Box("banner placeholder", FormatName(format), {0.0f, -screen.y * 0.5f + 25.0f},
                                {320.0f, 50.0f});
  } else {
    u.box = ServiceOverlay::Box("mrec placeholder", FormatName(format), {-screen.x * 0.5f + 160.0f, 0.0f},
                                {300.0f, 250.0f});
  }
}

void LocalAdMediation::Tick(float dt) {
  if (placeholder_) {
    shownFor_ += dt;
    if (shownFormat_ == AdFormat::Rewarded) {
      char text[64];
      if (shownFor_ >= rewardSeconds) {
        std::snprintf(text, sizeof text, "Reward earned: close the video.");
      } else {
        // The cast drops the fraction and 1 is added, so 2.5 s left reads 3 and 0.2 s left reads
        // 1; the countdown does not show 0.
        std::snprintf(text, sizeof text, "The reward comes in %d s.",
                      static_cast<int>(rewardSeconds - shownFor_) + 1);
      }
      if (Label* label = ServiceOverlay::Message(placeholder_.get())) label->text = text;
    }
  }
  for (auto& [key, u] : units_) {
    // A negative value means no load is running. A loadSeconds of 0 still passes this test and
    // finishes on the next Tick.
    if (u.loadLeft < 0.0f) continue;
    u.loadLeft -= dt;
    if (u.loadLeft > 0.0f) continue;
    u.loadLeft = -1.0f;
    u.ready = true;
    const AdInfo info = Info(key.first, key.second);
    AdEvents& ev = events(key.first);
    // Queued, not called here, so a handler that loads another unit does not change units_ during
    // this loop.
    ServiceQueue::Post([&ev, info] {
      if (ev.onLoaded) ev.onLoaded(info.adUnitIdentifier, info);
    });
    if (u.view) UpdateBox(key.first, key.second, u);
  }
}

}  // namespace engine
