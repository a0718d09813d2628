#pragma once

#include <filesystem>

namespace engine {

// The folder that holds the player's data: settings store, device id, screenshots, logs.
// $XDG_DATA_HOME/tidewing, else ~/.local/share/tidewing; `--data-dir` overrides.
class DataDir {
 public:
  // The folder in use (the default until Set is called). It is not created here.
  static const std::filesystem::path& Get();
  static void Set(const std::filesystem::path& dir);
  static std::filesystem::path Default();
  // Creates the folder when missing; false (and a logged error) when it cannot.
  static bool Ensure();
};

}  // namespace engine
