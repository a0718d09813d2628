#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/Image.h"

namespace engine {

struct ScreenshotAt {
  int frame = 0;  // frames count from 1
  std::filesystem::path path;
};

// Screenshots as PNG files. A request made during a frame is written once that frame is
// drawn; a relative path goes into the data folder. A file that cannot be written, or a
// run with no picture to read, is logged and nothing else happens.
class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::filesystem::path& path);
  static bool pending();
  // The frame loop, after drawing: writes the requests from `readPixels`, which is empty
  // when there is nothing drawn (headless without a display).
  static void FrameDrawn(const std::function<Image()>& readPixels);
  // Writes now; false when it could not.
  static bool Write(const Image& image, const std::filesystem::path& path);
  // The path a request resolves to.
  static std::filesystem::path Resolve(const std::filesystem::path& path);
};

}  // namespace engine
