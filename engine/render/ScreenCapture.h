#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/LaunchOptions.h"
#include "engine/render/Image.h"

namespace engine {

// Screenshots as PNG files. A request made during a frame is written once that frame is
// drawn; a relative path goes into the data folder. A file that cannot be written (no folders
// are made), or a run with no picture to read, is logged; the caller may ask what was written.
class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::filesystem::path& path);
  static bool pending();
  // The frame loop, after drawing: writes the requests from `readPixels`, which is empty
  // when there is nothing drawn (headless without a display).
  static void FrameDrawn(const std::function<Image()>& readPixels);
  // Writes now; false when it could not.
  static bool Write(const Image& image, const std::filesystem::path& path);
  // Whether a screenshot was written to the path since the last ForgetWritten.
  static bool WasWritten(const std::filesystem::path& path);
  static void ForgetWritten();
  // True when every command-line screenshot was written; otherwise logs each one that was not.
  static bool AllTaken(const std::vector<LaunchOptions::Screenshot>& shots);
  // The path a request resolves to.
  static std::filesystem::path Resolve(const std::filesystem::path& path);
};

}  // namespace engine
