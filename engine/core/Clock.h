#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

// A calendar date and time of day, in whichever zone it was read (local or UTC).
struct DateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t subTicks = 0;  // 100 ns ticks within the second, 0..9,999,999

  bool operator==(const DateTime&) const = default;
};

// Wall-clock time: now in local time and UTC, as calendar fields or as ticks.
// Ticks are 100 ns units since 0001-01-01 00:00 of the proleptic Gregorian calendar;
// file-time ticks count from 1601-01-01 00:00 UTC.
// The source is the system clock unless a test fixes it or shifts it.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;      // 1970-01-01
  static constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01

  // The current instant from the source.
  static TimePoint Now();

  static DateTime LocalNow();
  static DateTime UtcNow();
  static int64_t LocalTicks();
  static int64_t UtcTicks();
  // Ticks since 1601-01-01 00:00 UTC.
  static int64_t FileTimeUtc();

  // The local date as the game keys days by it: "M/d/yyyy" (month and day without
  // leading zeros), e.g. "3/7/2026"; the same text for the whole calendar day.
  static std::string ShortDate();
  static std::string ShortDate(const DateTime& date);
  // The local time of day as "HH:mm:ss".
  static std::string TimeText();
  static std::string TimeText(const DateTime& time);

  static DateTime ToLocal(TimePoint t);
  static DateTime ToUtc(TimePoint t);
  // Calendar fields <-> ticks; no zone is applied. Out-of-range fields are normalised
  // (day 32 of January is 1 February).
  static int64_t ToTicks(const DateTime& date);
  static DateTime FromTicks(int64_t ticks);

  // Test sources: a fixed instant, or the system clock shifted by an offset.
  static void SetFixed(TimePoint t);
  static void SetOffset(std::chrono::system_clock::duration offset);
  static void UseSystemClock();
};

}  // namespace engine
