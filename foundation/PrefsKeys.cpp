/*
 * Maps typed keys to entries of PlayerPrefs and holds the rules for values packed into them.
 * Indexed entries append the index to the key's name, and a read passes the key's default along.
 * Elapsed time is worked out from tick counts stored as text, while an island's stars sit as
 * decimal digits inside one integer.
 */
#include "foundation/PrefsKeys.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

constexpr int32_t kPow10[6] = {1, 10, 100, 1000, 10000, 100000};

}  // namespace

std::string PrefsKeys::Name(PrefKey key, int i) {
  return std::string(key.name) + std::to_string(i);
}

int32_t PrefsKeys::Get(PrefKey key) {
  return PlayerPrefs::GetInt(key.name, key.defaultvalue);
}

int32_t PrefsKeys::Get(PrefKey key, int i) {
  return PlayerPrefs::GetInt(Name(key, i), key.Default(i));
}

void PrefsKeys::Set(PrefKey key, int32_t value) {
  PlayerPrefs::SetInt(key.name, value);
}

void PrefsKeys::Set(PrefKey key, int i, int32_t value) {
  PlayerPrefs::SetInt(Name(key, i), value);
}

std::string PrefsKeys::Get(PrefTextKey key) {
  return PlayerPrefs::GetString(key.name, key.defaultvalue);
}

std::string PrefsKeys::Get(PrefTextKey key, int i) {
  return PlayerPrefs::GetString(std::string(key.name) + std::to_string(i), key.defaultvalue);
}

void PrefsKeys::Set(PrefTextKey key, std::string_view value) {
  PlayerPrefs::SetString(key.name, value);
}

void PrefsKeys::Set(PrefTextKey key, int i, std::string_view value) {
  PlayerPrefs::SetString(std::string(key.name) + std::to_string(i), value);
}

// The date is part of the name, so each day's value has its own entry.
std::string PrefsKeys::DateName(PrefKey key) {
  return std::string(key.name) + engine::Clock::ShortDate();
}

std::string PrefsKeys::TickText() {
  return std::to_string(engine::Clock::LocalTicks());
}

int32_t PrefsKeys::SecondsSince(std::string_view anchor, int64_t now) {
  int64_t ticks = 0;
  const auto [ptr, ec] = std::from_chars(anchor.data(), anchor.data() + anchor.size(), ticks);
  // Text that is not entirely a number counts as tick 0, so "12x" is not read as 12.
  if (ec != std::errc() || ptr != anchor.data() + anchor.size()) ticks = 0;
  // An anchor far in the past (a damaged or hand-edited value) must not wrap the difference.
  int64_t elapsed = 0;
  // Overflow with a negative anchor means a huge elapsed time; with a positive one, the anchor
  // lies far ahead of now, so nothing has elapsed.
  if (__builtin_sub_overflow(now, ticks, &elapsed))
    elapsed = ticks < 0 ? std::numeric_limits<int64_t>::max() : 0;
  const int64_t seconds = elapsed / engine::Clock::kTicksPerSecond;
  if (seconds <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

bool PrefsKeys::SpendEnergy(int32_t& energy, int32_t maxenergy, int32_t num, std::string& starttime) {
  if (energy < num) return false;
  // The start time is written only when spending crosses below the cap. With a cap of 30, going
  // from 32 to 27 stamps it; going on to 22 keeps that stamp, so regeneration time already running
  // is not lost.
  if (energy >= maxenergy && energy - num < maxenergy) {
    starttime = TickText();
    Set(energystarttime, starttime);
  }
  energy -= num;
  Set(PrefsKeys::energy, energy);
  return true;
}

int32_t PrefsKeys::IslandStars(int32_t value) {
  // The remainder holds one digit per level: 312 sums to 6. A negative remainder skips the loop
  // and gives 0.
  int32_t n = value % islandunlock;
  int32_t sum = 0;
  while (n > 0) {
    sum += n % 10;
    n /= 10;
  }
  return sum;
}

int32_t PrefsKeys::IslandLevelStars(int32_t value, int j) {
  if (j < 0 || j > 5) return 0;
  const int32_t n = value % islandunlock;
  // Level 0 is the lowest digit, so a remainder of 312 gives 2 for j = 0 and 3 for j = 2.
  return n < 0 ? 0 : n / kPow10[j] % 10;
}

int32_t PrefsKeys::WithLevelStars(int32_t value, int j, int32_t stars) {
  if (j < 0 || j > 5) return value;
  // Adding only the difference leaves the other digits alone: 312 with j = 1 and 3 stars becomes
  // 332. Stars must be 0 to 9, or the change spills into neighbouring digits.
  return value + (stars - IslandLevelStars(value, j)) * kPow10[j];
}
