/*
 * Reads the wall clock from a switchable source and converts instants between calendar fields and
 * 100 ns ticks. Now picks the source under a mutex, and the other time queries go through it, so a
 * fixed or shifted clock affects them all. Each query calls Now once, so its fields belong to a
 * single instant. Conversions round down rather than toward zero, which keeps instants before 1970
 * correct.
 */
#include "engine/core/Clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

using std::chrono::system_clock;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

enum class SourceMode { System, Fixed, Offset };

// The mutex guards the other fields. Which of fixed and offset is read depends on mode; the other
// may hold a stale value.
struct Source {
  std::mutex mutex;
  SourceMode mode = SourceMode::System;
  Clock::TimePoint fixed;
  system_clock::duration offset{0};
};

Source& TheSource() {
  static Source source;
  return source;
}

// Whole seconds (rounded down) and the 100 ns ticks left over.
void Split(Clock::TimePoint t, std::time_t& seconds, int64_t& subTicks) {
  // Half a second before 1970 gives -1 whole second and 5,000,000 ticks, so the remainder is never
  // negative.
  const auto whole = std::chrono::floor<std::chrono::seconds>(t);
  seconds = system_clock::to_time_t(whole);
  subTicks = std::chrono::duration_cast<Ticks>(t - whole).count();
}

int64_t UnixTicks(Clock::TimePoint t) {
  return std::chrono::floor<Ticks>(t.time_since_epoch()).count();
}

DateTime FromTm(const std::tm& tm, int64_t subTicks) {
  // std::tm counts years from 1900 and months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, subTicks};
}

}  // namespace

Clock::TimePoint Clock::Now() {
  Source& s = TheSource();
  std::lock_guard lock(s.mutex);
  switch (s.mode) {
    case SourceMode::Fixed:
      return s.fixed;
    case SourceMode::Offset:
      // A shifted clock keeps running, unlike a fixed one.
      return system_clock::now() + s.offset;
    case SourceMode::System:
      break;
  }
  return system_clock::now();
}

void Clock::SetFixed(TimePoint t) {
  Source& s = TheSource();
  std::lock_guard lock(s.mutex);
  s.mode = SourceMode::Fixed;
  s.fixed = t;
}

void Clock::SetOffset(system_clock::duration offset) {
  Source& s = TheSource();
  std::lock_guard lock(s.mutex);
  s.mode = SourceMode::Offset;
  s.offset = offset;
}

void Clock::UseSystemClock() {
  Source& s = TheSource();
  std::lock_guard lock(s.mutex);
  s.mode = SourceMode::System;
}

DateTime Clock::ToLocal(TimePoint t) {
  std::time_t seconds = 0;
  int64_t subTicks = 0;
  Split(t, seconds, subTicks);
  std::tm tm{};
  if (localtime_r(&seconds, &tm) == nullptr) {
    // When the zone conversion fails, the caller gets the UTC fields instead.
    return ToUtc(t);
  }
  return FromTm(tm, subTicks);
}

DateTime Clock::ToUtc(TimePoint t) {
  return FromTicks(UnixTicks(t) + kUnixEpochTicks);
}

int64_t Clock::ToTicks(const DateTime& d) {
  using namespace std::chrono;
  // Adding months carries into the year: month 13 of 2025 becomes January 2026. Days are then
  // added to the first of that month, so they carry as well.
  const year_month ym = year_month{year{d.year}, January} + months{d.month - 1};
  const sys_days date = sys_days{ym / 1} + days{d.day - 1};
  const seconds inDay = hours{d.hour} + minutes{d.minute} + seconds{d.second};
  return duration_cast<Ticks>(date.time_since_epoch() + inDay).count() + d.subTicks + kUnixEpochTicks;
}

DateTime Clock::FromTicks(int64_t ticks) {
  using namespace std::chrono;
  const Ticks sinceUnix{ticks - kUnixEpochTicks};
  // Rounding down to the day keeps the time of day non-negative. One tick before 1970 gives 31
  // December 1969, 23:59:59 and 9,999,999 ticks.
  const sys_days date = floor<days>(sys_time<Ticks>{sinceUnix});
  const Ticks inDay = sinceUnix - duration_cast<Ticks>(date.time_since_epoch());
  const year_month_day ymd{date};
  const hh_mm_ss<Ticks> hms{inDay};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(hms.hours().count()),
          static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count()),
          hms.subseconds().count()};
}

DateTime Clock::LocalNow() {
  return ToLocal(Now());
}
DateTime Clock::UtcNow() {
  return ToUtc(Now());
}
int64_t Clock::LocalTicks() {
  // These ticks encode the local calendar fields, so they differ from UtcTicks by the zone's
  // offset: at UTC+2 they are 72,000,000,000 higher. They jump when daylight saving changes, so
  // elapsed time should come from UtcTicks.
  return ToTicks(LocalNow());
}

int64_t Clock::UtcTicks() {
  return UnixTicks(Now()) + kUnixEpochTicks;
}

int64_t Clock::FileTimeUtc() {
  // Moves the origin from year 1 to 1601; the start of 1970 becomes 116,444,736,000,000,000.
  return UtcTicks() - kFileTimeEpochTicks;
}

std::string Clock::ShortDate() {
  return ShortDate(LocalNow());
}

std::string Clock::ShortDate(const DateTime& date) {
  char text[32];
  // Day keys depend on this exact text, so changing the format would stop new keys from matching
  // old ones.
  std::snprintf(text, sizeof text, "%d/%d/%04d", date.month, date.day, date.year);
  return text;
}

std::string Clock::TimeText() {
  return TimeText(LocalNow());
}

std::string Clock::TimeText(const DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

}  // namespace engine
