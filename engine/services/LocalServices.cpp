/*
 * Provides the services on the local machine. Analytics events and revenue reports are appended to
 * files in the data directory as one JSON object per line, remote configuration is read from a
 * JSON file there, and alerts are overlay dialogs. Results and button callbacks go through
 * ServiceQueue, so callers get them after their call has returned, even though the work itself is
 * done at once.
 */
#include "engine/services/LocalServices.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceOverlay.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Opens the file anew for each line, creating it if needed. If the open fails, the stream stays in
// its failed state, the write does nothing and the result is false.
bool AppendDataLine(const char* file, const std::string& line) {
  if (!DataDir::Ensure()) return false;
  std::ofstream out(DataDir::Get() / file, std::ios::app);
  out << line << '\n';
  return static_cast<bool>(out);
}

namespace {

void Put(Json& object, const AnalyticsParam& p) {
  // Each value keeps its own JSON type: the integer 5 is written as 5 and the text "5" as "5". If
  // a name repeats, the later value wins.
  std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
}

}  // namespace

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (done) ServiceQueue::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& parameters) {
  Json line;
  line["event"] = std::string(name);
  // Starting from an explicit object makes an event without parameters write {} and not null.
  Json params = Json::object();
  for (const AnalyticsParam& p : parameters) Put(params, p);
  line["params"] = params;
  // The append comes first in the condition, so it is tried for every event; failed_ limits only
  // the logging, to the first failure. dump() without an indent escapes line breaks in text, which
  // keeps each event on one line.
  if (!AppendDataLine(kFile, line.dump()) && !failed_) {
    failed_ = true;
    Debug::LogError("analytics: cannot append to " + (DataDir::Get() / kFile).string() +
                    "; events are dropped");
  }
}

void LocalAttribution::LogAdRevenue(const AdRevenueReport& report) {
  Json line;
  line["network"] = report.networkName;
  line["mediation"] = report.mediationNetwork;
  line["revenue"] = report.revenue;
  line["currency"] = report.currency;
  Json extra = Json::object();
  for (const auto& [k, v] : report.extra) extra[k] = v;
  line["extra"] = extra;
  // As in LogEvent, each report is still tried after a failure, but the error is logged once.
  if (!AppendDataLine(kFile, line.dump()) && !failed_) {
    failed_ = true;
    Debug::LogError("attribution: cannot append to " + (DataDir::Get() / kFile).string() +
                    "; reports are dropped");
  }
}

// Reads the file on every call, whatever cache age is asked for. The state starts as Faulted, and
// only a file that parses to a JSON object turns it into Completed.
void LocalRemoteConfig::Fetch(double, std::function<void(FetchTaskState)> done) {
  const std::filesystem::path path = DataDir::Get() / kFile;
  FetchTaskState state = FetchTaskState::Faulted;
  std::error_code ec;
  // With the error code this overload does not throw; a path that cannot be checked counts as
  // missing.
  if (!std::filesystem::exists(path, ec)) {
    Debug::Log("remote configuration: no " + path.string() + ", the built-in values stay");
  } else {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; bad text gives a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      Debug::LogWarning("remote configuration: " + path.string() +
                        " is not a JSON object of keys and values, the built-in values stay");
    } else {
      // Cleared only once the new document is known to be good, so a broken file leaves the
      // earlier values in place, and keys removed from the file disappear.
      fetched_.clear();
      for (const auto& [key, v] : doc.items()) {
        if (v.is_boolean()) {
          fetched_[key] = v.get<bool>();
        } else if (v.is_number_integer()) {
          // The way a number is written decides its type: 1 is stored as an integer, 1.0 as a
          // double. Nulls, arrays and nested objects match no branch and are skipped.
          fetched_[key] = v.get<int64_t>();
        } else if (v.is_number_float()) {
          fetched_[key] = v.get<double>();
        } else if (v.is_string()) {
          fetched_[key] = v.get<std::string>();
        }
      }
      haveFetched_ = true;
      state = FetchTaskState::Completed;
    }
  }
  info_.lastFetchStatus =
      state == FetchTaskState::Completed ? LastFetchStatus::Success : LastFetchStatus::Failure;
  info_.lastFetchFailureReason = FetchFailureReason::Error;
  // A failed fetch keeps the time of the last successful one.
  if (state == FetchTaskState::Completed) info_.fetchTime = Clock::LocalNow();
  if (done) ServiceQueue::Post([done = std::move(done), state] { done(state); });
}

void LocalAlert::Show(std::string_view title, std::string_view message, std::string_view action,
                      std::function<void()> onAction, std::function<void()> onDismiss) {
  // The button holds an id and not an index, because indexes shift when another dialog closes.
  const int id = ++lastId_;
  GameObject* dialog =
      ServiceOverlay::Modal("alert", title, message, {520.0f, 260.0f},
                            {{"action", std::string(action), {0.0f, -85.0f}, [this, id] { Close(id); }}},
                            static_cast<int>(open_.size()) + 10);
  open_.push_back({id, dialog, std::move(onAction), std::move(onDismiss)});
}

bool LocalAlert::isShowing() const {
  return !open_.empty();
}

GameObject* LocalAlert::dialog() const {
  return open_.empty() ? nullptr : open_.back().object.get();
}

void LocalAlert::Press() {
  if (!open_.empty()) Close(open_.back().id);
}

// Closes the dialog with this id; an id already closed matches nothing, so a second press is
// harmless to the other dialogs.
void LocalAlert::Close(int id) {
  for (size_t i = 0; i < open_.size(); ++i) {
    if (open_[i].id != id) continue;
    // Moved out first, since erasing the entry would destroy the callbacks still to be posted.
    Open o = std::move(open_[i]);
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
    if (o.object) Object::Destroy(o.object.get());
    ServiceQueue::Post(std::move(o.onAction));
    ServiceQueue::Post(std::move(o.onDismiss));
    return;
  }
}

void LocalReview::RequestReviewFlow(std::function<void(ReviewError, Info)> done) {
  // There is no store to ask, so each request ends with NoStore.
  if (done) ServiceQueue::Post([done = std::move(done)] { done(ReviewError::NoStore, Info{}); });
}

void LocalReview::LaunchReviewFlow(Info, std::function<void(bool, bool)> finished) {
  if (finished) ServiceQueue::Post([finished = std::move(finished)] { finished(false, true); });
}

std::string_view ReviewErrorName(ReviewError error) {
  // Without a default case, compilers can warn when a new enumerator is not handled. Values
  // outside the enum also end up as "Unknown".
  switch (error) {
    case ReviewError::NoError:
      return "NoError";
    case ReviewError::NoStore:
      return "NoStore";
    case ReviewError::InvalidRequest:
      return "InvalidRequest";
    case ReviewError::Unknown:
      break;
  }
  return "Unknown";
}

std::string_view DependencyStatusName(DependencyStatus status) {
  // Built like ReviewErrorName: a number that matches no enumerator gives "UnavailableOther".
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

}  // namespace engine
