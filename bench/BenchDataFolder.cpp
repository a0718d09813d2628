#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/DataDir.h"

namespace {

// The benchmark process keeps what the game writes (device id, analytics lines) in a temporary
// data folder of its own, never in the player's.
struct TemporaryDataFolder {
  TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidewing-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
    engine::DataDir::Set(folder);
  }
  ~TemporaryDataFolder() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

const TemporaryDataFolder kFolder;

}  // namespace
