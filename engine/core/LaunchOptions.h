#pragma once

#include <string>

namespace engine {

// What the command line asked for, for the modules that act on it.
struct LaunchOptions {
  static inline bool headless = false;
  // Scripted input feed for the input module; empty for none.
  static inline std::string inputFile;
  // Screenshot after this frame (0: none) into this file.
  static inline int screenshotFrame = 0;
  static inline std::string screenshotFile;
};

}  // namespace engine
