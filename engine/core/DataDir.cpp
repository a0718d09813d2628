/*
 * Holds the path of the data folder for the process, chosen from the environment on first use
 * unless Set replaces it.
 */
#include "engine/core/DataDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path& Current() {
  // Default runs once, so later changes to the environment have no effect.
  static std::filesystem::path dir = DataDir::Default();
  return dir;
}

}  // namespace

std::filesystem::path DataDir::Default() {
  // A variable that is set but empty counts as missing.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "tidewing";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "tidewing";
  }
  return std::filesystem::current_path() / "tidewing-data";
}

const std::filesystem::path& DataDir::Get() {
  // A reference to the live path: a later Set changes what the caller sees through it.
  return Current();
}

void DataDir::Set(const std::filesystem::path& dir) {
  Current() = dir;
}

bool DataDir::Ensure() {
  std::error_code ec;
  std::filesystem::create_directories(Current(), ec);
  // The error code is tested, not the return value, which is also false when the folder already
  // exists.
  if (ec) {
    Debug::LogError("cannot create the data folder " + Debug::Echo(Current().string(), 200) + ": " +
                    ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
