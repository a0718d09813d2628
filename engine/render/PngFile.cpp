/*
 * Moves images to and from PNG files through libpng's simplified API, as RGBA with tightly packed
 * rows both ways. A libpng failure becomes a log line plus false or an empty optional.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Write(const Image& image, const std::filesystem::path& path) {
  const std::string name = Debug::Echo(path.string(), 200);
  if (image.empty()) {
    Debug::LogError("cannot write " + name + ": the image is empty");
    return false;
  }
  // Folders are not made: a mistyped path is an error, not a new folder.
  std::error_code ec;
  // A bare file name has no parent and skips this check. The error_code overload makes a failed
  // lookup count as no folder instead of throwing.
  if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec)) {
    Debug::LogError("cannot write " + name + ": there is no folder " +
                    Debug::Echo(path.parent_path().string(), 200));
    return false;
  }
  png_image png;
  // libpng expects a zeroed struct with its version set before the first call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width());
  png.height = static_cast<png_uint_32>(image.height());
  png.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.data(), 0, nullptr) != 0;
  if (!ok) {
    Debug::LogError("cannot write " + name + ": " + png.message);
  }
  png_image_free(&png);
  return ok;
}

std::optional<Image> PngFile::Read(const std::filesystem::path& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    Debug::LogError("cannot read " + path.string() + ": " + png.message);
    return std::nullopt;
  }
  // The header is read by now, so the size is known; this format makes libpng convert palette,
  // grey and 16-bit files while decoding.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, image.data(), 0, nullptr) == 0) {
    Debug::LogError("cannot read " + path.string() + ": " + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
