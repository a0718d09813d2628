/*
 * Checks the conversion between calendar fields and 100 ns ticks counted from the first day of
 * year 1, the date and time text, and the clock's replaceable time source. The conversion and text
 * cases need no clock, while the ClockTest cases set a fixed or shifted source. That source is
 * shared state, so the fixture puts the system clock back after each test. Local time follows the
 * TZ environment variable, which ZoneGuard changes for the length of one test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {
namespace {

using namespace std::chrono;

// The instant of a UTC date-time.
Clock::TimePoint Utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

// Sets TZ for the lifetime of a test and restores it afterwards.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      // Copied into a string because the setenv below may invalidate the pointer that getenv
      // returned.
      previous_ = old;
    }
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; the destructor needs the same call after it restores the
    // variable.
    tzset();
  }
  ~ZoneGuard() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which is not the same as set to an empty string; the
  // destructor then unsets it.
  std::optional<std::string> previous_;
};

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::UseSystemClock(); }
};

TEST(ClockTicks, KnownDates) {
  struct Case {
    DateTime date;
    int64_t ticks;
  };
  // One day is 86,400 s times 10,000,000 ticks, or 864,000,000,000. The last row is the final tick
  // of the year 9999.
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0},
      {{1, 1, 2, 0, 0, 0, 0}, 864'000'000'000},
      {{1601, 1, 1, 0, 0, 0, 0}, Clock::kFileTimeEpochTicks},
      {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
      {{2000, 2, 29, 0, 0, 0, 0}, 630'873'792'000'000'000},
      {{2024, 1, 1, 12, 30, 15, 1234567}, 638'397'090'151'234'567},
      {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clock::ToTicks(c.date), c.ticks) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(Clock::FromTicks(c.ticks), c.date) << c.ticks;
  }
}

TEST(ClockTicks, OutOfRangeFieldsRollOver) {
  // Day 32 of January is 1 February, month 13 is the next January, and hour -1 falls back to 28
  // February because 2023 is not a leap year.
  EXPECT_EQ(Clock::FromTicks(Clock::ToTicks({2023, 1, 32, 0, 0, 0, 0})), (DateTime{2023, 2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Clock::FromTicks(Clock::ToTicks({2023, 13, 1, 0, 0, 0, 0})), (DateTime{2024, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Clock::FromTicks(Clock::ToTicks({2023, 3, 1, -1, 0, 0, 0})),
            (DateTime{2023, 2, 28, 23, 0, 0, 0}));
}

TEST(ClockText, ShortDateAndTime) {
  // Month and day are written without padding, but the year is padded to four digits.
  EXPECT_EQ(Clock::ShortDate({2026, 3, 7, 23, 59, 0, 0}), "3/7/2026");
  EXPECT_EQ(Clock::ShortDate({2026, 12, 25, 0, 0, 0, 0}), "12/25/2026");
  EXPECT_EQ(Clock::ShortDate({999, 1, 1, 0, 0, 0, 0}), "1/1/0999");
  EXPECT_EQ(Clock::TimeText({2026, 3, 7, 9, 5, 3, 0}), "09:05:03");
}

TEST_F(ClockTest, FixedSourceGivesUtcTicksAndFileTime) {
  Clock::SetFixed(Utc(2026, 3, 7, 9, 5, 3) + milliseconds{250});
  // 250 ms are 2,500,000 ticks of 100 ns.
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 3, 7, 9, 5, 3, 2'500'000}));
  EXPECT_EQ(Clock::UtcTicks(), Clock::ToTicks({2026, 3, 7, 9, 5, 3, 2'500'000}));
  // File time has the same tick length but counts from 1601, so the two differ by the tick value
  // of 1 January 1601.
  EXPECT_EQ(Clock::FileTimeUtc(), Clock::UtcTicks() - 504'911'232'000'000'000);
  Clock::SetFixed(Utc(1970, 1, 1));
  EXPECT_EQ(Clock::FileTimeUtc(), 116'444'736'000'000'000);
}

TEST_F(ClockTest, LocalFollowsTheZone) {
  // Europe/Berlin-like rule without the zone database: UTC+1, summer UTC+2.
  ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
  Clock::SetFixed(Utc(2026, 1, 15, 23, 30));
  EXPECT_EQ(Clock::LocalNow(), (DateTime{2026, 1, 16, 0, 30, 0, 0}));
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 1, 15, 23, 30, 0, 0}));
  EXPECT_EQ(Clock::LocalTicks() - Clock::UtcTicks(), 3600 * Clock::kTicksPerSecond);
  EXPECT_EQ(Clock::ShortDate(), "1/16/2026");
  EXPECT_EQ(Clock::TimeText(), "00:30:00");

  Clock::SetFixed(Utc(2026, 7, 1, 12, 0));
  EXPECT_EQ(Clock::LocalTicks() - Clock::UtcTicks(), 7200 * Clock::kTicksPerSecond);
}

TEST_F(ClockTest, LocalBehindUtc) {
  ZoneGuard zone("EST5");
  Clock::SetFixed(Utc(2026, 1, 1, 3, 0));
  // Five hours back from 03:00 crosses midnight and the turn of the year.
  EXPECT_EQ(Clock::LocalNow(), (DateTime{2025, 12, 31, 22, 0, 0, 0}));
  EXPECT_EQ(Clock::ShortDate(), "12/31/2025");
}

TEST_F(ClockTest, OffsetSourceShiftsTheSystemClock) {
  Clock::UseSystemClock();
  // The shifted reading is taken between two plain ones. As the clock runs on, it is at least a
  // day past the first and at most a day past the second, so the test needs no tolerance.
  const int64_t before = Clock::UtcTicks();
  Clock::SetOffset(hours{24});
  const int64_t shifted = Clock::UtcTicks();
  Clock::UseSystemClock();
  const int64_t after = Clock::UtcTicks();
  const int64_t day = 86'400 * Clock::kTicksPerSecond;
  EXPECT_GE(shifted - before, day);
  EXPECT_LE(shifted - after, day);
}

}  // namespace
}  // namespace engine
