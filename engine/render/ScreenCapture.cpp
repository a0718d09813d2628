#include "engine/render/ScreenCapture.h"

#include <charconv>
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

std::optional<ScreenshotAt> ScreenCapture::Parse(std::string_view value) {
  const size_t colon = value.find(':');
  ScreenshotAt shot;
  if (colon != std::string_view::npos && colon + 1 < value.size()) {
    const auto [end, ec] = std::from_chars(value.data(), value.data() + colon, shot.frame);
    if (ec == std::errc() && end == value.data() + colon && shot.frame >= 0) {
      shot.path = std::filesystem::path(std::string(value.substr(colon + 1)));
      return shot;
    }
  }
  Debug::LogError("--screenshot-at wants FRAME:FILE, not " + std::string(value));
  return std::nullopt;
}

}  // namespace engine
