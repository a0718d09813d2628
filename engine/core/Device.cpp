/*
 * Answers questions about the host from kernel text files, with fixed fallbacks when they give
 * nothing usable. Getters look first in one mutex-guarded State, where the setters place
 * overrides. Only the id is also cached there; memory sizes and reachability are worked out again
 * on each call that finds no override. The two text parsers take their input as an argument and
 * touch no state, so they can be run on sample text.
 */
#include "engine/core/Device.h"

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIdFileName = "device_id";
constexpr size_t kIdLength = 32;
constexpr int kFallbackSystemMB = 1024;
constexpr int kFallbackGraphicsMB = 512;

struct State {
  std::mutex mutex;
  std::optional<int> systemMB;
  std::optional<int> graphicsMB;
  std::optional<std::string> id;  // override or the id read or made so far
  std::optional<PlatformId> platform;
  std::optional<InternetReachability> reachability;
};

State& TheState() {
  static State state;
  return state;
}

// The value set in place of the real one, if any.
template <typename T>
std::optional<T> Overridden(std::optional<T> State::*field) {
  State& s = TheState();
  // The lock covers just the copy, so a getter does its file reads afterwards without holding it.
  std::lock_guard lock(s.mutex);
  return s.*field;
}

// T is deduced from both the field and the value, so the two types must match exactly; that is why
// SetDeviceUniqueIdentifier builds a std::string first.
template <typename T>
void Override(std::optional<T> State::*field, T value) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.*field = std::move(value);
}

// An empty file gives an empty string; nullopt means it could not be opened. Reading to the end
// matters because files under /proc report a size of 0.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsValidId(std::string_view id) {
  return id.size() == kIdLength && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// 16 bytes become 32 digits. The "%02x" keeps leading zeros: byte 10 gives "0a", where a bare "a"
// would leave the id too short for IsValidId on the next run.
std::string NewId() {
  unsigned char bytes[kIdLength / 2] = {};
  // An error (-1) and a short read both fail this test, and the fallback then overwrites the whole
  // array.
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // No kernel randomness: mix the time and the process id instead.
    uint64_t mix = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                   (static_cast<uint64_t>(getpid()) << 32);
    // Each round takes the top byte, since the low bits of a multiply-and-add sequence repeat
    // after short periods.
    for (unsigned char& b : bytes) {
      mix = mix * 6364136223846793005ull + 1442695040888963407ull;
      b = static_cast<unsigned char>(mix >> 56);
    }
  }
  std::string id;
  char hex[3];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    id += hex;
  }
  return id;
}

// Writes beside the target and renames over it, so the id file is replaced whole and a failed
// write leaves the old one as it was. The temporary file shares the folder because a rename cannot
// cross file systems.
bool StoreId(const fs::path& path, const std::string& id) {
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // The flush brings out buffered write errors while the target is still untouched.
    if (!(out << id << '\n') || !out.flush()) {
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// Runs with the state mutex held by deviceUniqueIdentifier, so nothing called from here may go
// through Overridden or Override: the mutex is not recursive.
std::string LoadOrMakeId() {
  const fs::path path = DataDir::Get() / kIdFileName;
  if (std::optional<std::string> text = ReadFile(path)) {
    std::string id = *text;
    // StoreId ends the file with a newline, which would make 33 characters and fail the length
    // check.
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) {
      id.pop_back();
    }
    if (IsValidId(id)) {
      return id;
    }
    Debug::LogWarning("the device id in " + path.string() + " is not valid; a new one is made");
  } else if (std::error_code ec; fs::exists(path, ec)) {
    // Never replace an id that is there but cannot be read.
    Debug::LogError("cannot read the device id in " + path.string() + "; this run uses an id of its own");
    return NewId();
  }
  // Reached when the file is absent or its content invalid. A failed store still returns the id,
  // and the caller's cache keeps it the same for this run.
  std::string id = NewId();
  if (!DataDir::Ensure() || !StoreId(path, id)) {
    Debug::LogError("cannot store the device id in " + path.string() + "; this run uses an id of its own");
  }
  return id;
}

int VramMB() {
  std::error_code ec;
  uint64_t largest = 0;
  // With the error-code overloads a missing folder ends the loop instead of throwing. Entries
  // without the VRAM file are passed over, and text that is not a number counts as 0.
  for (fs::directory_iterator it("/sys/class/drm", ec), end; !ec && it != end; it.increment(ec)) {
    if (std::optional<std::string> text = ReadFile(it->path() / "device" / "mem_info_vram_total")) {
      largest = std::max<uint64_t>(largest, std::strtoull(text->c_str(), nullptr, 10));
    }
  }
  return largest > 0 ? static_cast<int>(largest / (1024 * 1024)) : -1;
}

}  // namespace

bool Device::HasDefaultRoute(std::string_view table, bool ipv6) {
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string iface, dest, prefix, skip, flags;
    unsigned long flagBits = 0;
    if (ipv6) {
      // dest prefix src srcprefix nexthop metric refcnt use flags iface
      fields >> dest >> prefix >> skip >> skip >> skip >> skip >> skip >> skip >> flags >> iface;
      // The prefix length must be zero too, or a route to the all-zero address alone would pass as
      // a default route.
      if (dest != std::string(32, '0') || prefix != "00") {
        continue;
      }
    } else {
      // iface dest gateway flags ...
      fields >> iface >> dest >> skip >> flags;
      // This also drops the heading line, whose second field is a word, and blank lines, which
      // leave dest empty.
      if (dest != "00000000") {
        continue;
      }
    }
    // Flags are hexadecimal in both tables, and the lowest bit marks a route that is up: "0003" is
    // 3, and 3 & 1 is 1.
    flagBits = std::strtoul(flags.c_str(), nullptr, 16);
    if ((flagBits & 0x1) != 0 && iface != "lo") {
      return true;
    }
  }
  return false;
}

int Device::MemTotalMB(std::string_view meminfo) {
  std::istringstream lines{std::string(meminfo)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string key, unit;
    long long amount = -1;
    // Lines whose second field is not a number fail the extraction and are skipped. "MemTotal:
    // 16384000 kB" gives 16384000 / 1024 = 16000.
    if (fields >> key >> amount && key == "MemTotal:" && amount >= 0) {
      fields >> unit;
      const long long kb = unit == "kB" || unit.empty() ? amount : -1;
      return kb >= 0 ? static_cast<int>(kb / 1024) : -1;
    }
  }
  return -1;
}

int Device::systemMemorySize() {
  if (const std::optional<int> mb = Overridden(&State::systemMB)) {
    return *mb;
  }
  if (std::optional<std::string> text = ReadFile("/proc/meminfo")) {
    if (const int mb = MemTotalMB(*text); mb > 0) {
      return mb;
    }
  }
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && pageSize > 0) {
    // Widened before multiplying, as the byte count can overflow a 32-bit long: 4194304 pages of
    // 4096 bytes make 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  return kFallbackSystemMB;
}

int Device::graphicsMemorySize() {
  if (const std::optional<int> mb = Overridden(&State::graphicsMB)) {
    return *mb;
  }
  const int vram = VramMB();
  return vram > 0 ? vram : kFallbackGraphicsMB;
}

std::string Device::deviceUniqueIdentifier() {
  State& s = TheState();
  // Held across the file work, so two threads asking at once cannot each make an id and return
  // different ones.
  std::lock_guard lock(s.mutex);
  if (!s.id) {
    s.id = LoadOrMakeId();
  }
  return *s.id;
}

PlatformId Device::platform() {
  return Overridden(&State::platform).value_or(PlatformId::Desktop);
}

InternetReachability Device::internetReachability() {
  if (const std::optional<InternetReachability> set = Overridden(&State::reachability)) {
    return *set;
  }
  const std::optional<std::string> v4 = ReadFile("/proc/net/route");
  const std::optional<std::string> v6 = ReadFile("/proc/net/ipv6_route");
  const bool online = (v4 && HasDefaultRoute(*v4, false)) || (v6 && HasDefaultRoute(*v6, true));
  return online ? InternetReachability::ViaLocalArea : InternetReachability::NotReachable;
}

void Device::SetSystemMemorySize(int mb) {
  Override(&State::systemMB, mb);
}

void Device::SetGraphicsMemorySize(int mb) {
  Override(&State::graphicsMB, mb);
}

void Device::SetDeviceUniqueIdentifier(std::string_view id) {
  // The override lives in memory only; the file in the data folder is not touched.
  Override(&State::id, std::string(id));
}

void Device::SetPlatform(PlatformId id) {
  Override(&State::platform, id);
}

void Device::SetInternetReachability(InternetReachability reachability) {
  Override(&State::reachability, reachability);
}

void Device::ClearOverrides() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.systemMB.reset();
  s.graphicsMB.reset();
  s.id.reset();
  s.platform.reset();
  s.reachability.reset();
}

}  // namespace engine
