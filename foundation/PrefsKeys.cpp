#include "foundation/PrefsKeys.h"

#include <ctime>

#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

constexpr int32_t kPow10[6] = {1, 10, 100, 1000, 10000, 100000};

std::tm LocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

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

std::string PrefsKeys::ShortDate(std::chrono::system_clock::time_point when) {
  const std::tm local = LocalTime(when);
  return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
         std::to_string(local.tm_year + 1900);
}

std::string PrefsKeys::DateName(PrefKey key, std::chrono::system_clock::time_point when) {
  return std::string(key.name) + ShortDate(when);
}

int64_t PrefsKeys::LocalTicks(std::chrono::system_clock::time_point when) {
  // Seconds from 0001-01-01 to 1970-01-01.
  constexpr int64_t kEpochSeconds = 62135596800LL;
  const std::tm local = LocalTime(when);
  const auto since = when.time_since_epoch();
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  const int64_t sub =
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() - seconds * 1000000000LL;
  return (seconds + local.tm_gmtoff + kEpochSeconds) * 10000000LL + sub / 100;
}

std::string PrefsKeys::TickText(std::chrono::system_clock::time_point when) {
  return std::to_string(LocalTicks(when));
}

int32_t PrefsKeys::IslandStars(int32_t value) {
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
  return n < 0 ? 0 : n / kPow10[j] % 10;
}

int32_t PrefsKeys::WithLevelStars(int32_t value, int j, int32_t stars) {
  if (j < 0 || j > 5) return value;
  return value + (stars - IslandLevelStars(value, j)) * kPow10[j];
}
