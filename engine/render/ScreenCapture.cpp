/*
 * Requests collect in one list during a frame, and FrameDrawn writes them all from a single read
 * of the picture. Each file that was written is remembered by its resolved path in a second list,
 * which WasWritten and AllTaken search. Both lists are shared by the whole process, and the second
 * grows until ForgetWritten.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace engine {
namespace {

std::vector<std::filesystem::path>& Requests() {
  static std::vector<std::filesystem::path> requests;
  return requests;
}

std::vector<std::filesystem::path>& Written() {
  static std::vector<std::filesystem::path> written;
  return written;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  Requests().push_back(path);
}

bool ScreenCapture::pending() {
  return !Requests().empty();
}

// The path is not normalised, so WasWritten needs the same spelling as the request: `./a.png` does
// not match `a.png`.
std::filesystem::path ScreenCapture::Resolve(const std::filesystem::path& path) {
  return path.is_absolute() ? path : DataDir::Get() / path;
}

bool ScreenCapture::Write(const Image& image, const std::filesystem::path& path) {
  const std::filesystem::path file = Resolve(path);
  if (!PngFile::Write(image, file)) return false;
  Written().push_back(file);
  return true;
}

bool ScreenCapture::WasWritten(const std::filesystem::path& path) {
  const std::filesystem::path file = Resolve(path);
  return std::find(Written().begin(), Written().end(), file) != Written().end();
}

void ScreenCapture::ForgetWritten() {
  Written().clear();
}

bool ScreenCapture::AllTaken(const std::vector<LaunchOptions::Screenshot>& shots) {
  bool all = true;
  for (const LaunchOptions::Screenshot& shot : shots) {
    // Made absolute just as Draw does when it queues the shot; a relative path would be looked up
    // in the data folder instead.
    if (WasWritten(std::filesystem::absolute(shot.file))) continue;
    Debug::LogError("the screenshot of frame " + std::to_string(shot.frame) + " into " +
                    Debug::Echo(shot.file, 200) + " was not written");
    all = false;
  }
  return all;
}

void ScreenCapture::FrameDrawn(const std::function<Image()>& readPixels) {
  if (Requests().empty()) return;
  // Taken out before the pixels are read, so a request made meanwhile waits for the next call and
  // does not change the list being walked.
  const std::vector<std::filesystem::path> requests = std::move(Requests());
  Requests().clear();
  const Image image = readPixels ? readPixels() : Image();
  for (const std::filesystem::path& path : requests) {
    if (image.empty()) {
      Debug::LogError("no screenshot " + Debug::Echo(Resolve(path).string(), 200) +
                      ": nothing is drawn without a display");
    } else {
      Write(image, path);
    }
  }
}

}  // namespace engine
