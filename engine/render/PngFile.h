#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

// PNG files through libpng. Failures are logged and reported, never fatal.
class PngFile {
 public:
  // Writes the image (RGBA, 8 bits a channel); false and a logged error when the file
  // cannot be written. The parent folder is created when missing.
  static bool Write(const Image& image, const std::filesystem::path& path);
  // Reads any PNG as RGBA; empty and a logged error when it cannot.
  static std::optional<Image> Read(const std::filesystem::path& path);
};

}  // namespace engine
