#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class InternetReachability : int32_t { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

// Where the game runs; 0 is the editor on a desktop system.
enum class PlatformId : int32_t { Editor = 0, Desktop = 1 };

// Facts about the host: memory sizes, a stable device id, platform and network.
// Every value can be overridden (tests, or a backend that knows better).
class Device {
 public:
  // System memory in MB: MemTotal of /proc/meminfo, else the page count, else 1024.
  static int systemMemorySize();
  // Graphics memory in MB: the override (the drawing backend may set it), else the
  // largest VRAM size the kernel reports, else 512.
  static int graphicsMemorySize();
  // 32 lowercase hex digits, made once and kept in the data folder's "device_id" file.
  // When the file cannot be written the error is logged and an id for this run is used.
  static std::string deviceUniqueIdentifier();
  static PlatformId platform();
  // ViaLocalArea while the host has a default network route, else NotReachable.
  static InternetReachability internetReachability();

  static void SetSystemMemorySize(int mb);
  static void SetGraphicsMemorySize(int mb);
  static void SetDeviceUniqueIdentifier(std::string_view id);
  static void SetPlatform(PlatformId id);
  static void SetInternetReachability(InternetReachability reachability);
  // Drops every override and the id read so far (the next read uses the data folder again).
  static void ClearOverrides();

  // MemTotal of a /proc/meminfo text in MB; -1 when it has none.
  static int MemTotalMB(std::string_view meminfo);
  // An up default route off the loopback in a /proc/net/route (or ipv6_route) text.
  static bool HasDefaultRoute(std::string_view table, bool ipv6);
};

}  // namespace engine
