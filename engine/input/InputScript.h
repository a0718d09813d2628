#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A scripted input feed: raw events keyed by the frame in which they arrive.
// The text format is described in engine/input/README.md.
struct InputScript {
  struct Line {
    int frame = 0;
    InputEvent event;
  };

  std::vector<Line> lines;  // in frame order; lines of one frame keep their file order

  // The whole file, or nothing (and a logged error naming the file and line).
  static std::optional<InputScript> Load(const std::filesystem::path& path);
  // One line of text; nullopt for a blank or comment line and for a bad one (error set).
  static std::optional<Line> ParseLine(std::string_view text, std::string& error);
};

}  // namespace engine
