#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A colour as four bytes: mesh vertex colours and image pixels.
struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr bool operator==(const Rgba8&) const = default;
};

// An RGBA image, rows from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  Rgba8& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Rgba8 at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba8* data() const { return pixels_.data(); }
  Rgba8* data() { return pixels_.data(); }

  void Fill(Rgba8 color);
  // Flips the rows (GL read-back is bottom-up).
  void FlipVertically();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
