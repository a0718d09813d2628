#include "engine/render/ScreenCapture.h"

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

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  Requests().push_back(path);
}

bool ScreenCapture::pending() {
  return !Requests().empty();
}

std::filesystem::path ScreenCapture::Resolve(const std::filesystem::path& path) {
  return path.is_absolute() ? path : DataDir::Get() / path;
}

bool ScreenCapture::Write(const Image& image, const std::filesystem::path& path) {
  return PngFile::Write(image, Resolve(path));
}

void ScreenCapture::FrameDrawn(const std::function<Image()>& readPixels) {
  if (Requests().empty()) return;
  const std::vector<std::filesystem::path> requests = std::move(Requests());
  Requests().clear();
  const Image image = readPixels ? readPixels() : Image();
  for (const std::filesystem::path& path : requests) {
    if (image.empty()) {
      Debug::LogError("no screenshot " + Resolve(path).string() + ": nothing is drawn without a display");
    } else {
      Write(image, path);
    }
  }
}

}  // namespace engine
