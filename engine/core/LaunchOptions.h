#pragma once

#include <string>
#include <vector>

namespace engine {

// What the command line asked for, for the modules that act on it.
struct LaunchOptions {
  static inline bool headless = false;
  // Scripted input feed for the input module; empty for none.
  static inline std::string inputFile;
  // Screenshots: after frame `frame` (counting from 1) into `file` (from the working folder).
  struct Screenshot {
    int frame = 0;
    std::string file;
  };
  static inline std::vector<Screenshot> screenshots;
};

}  // namespace engine
