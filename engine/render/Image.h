#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA image, rows from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  Color32& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Color32 at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Color32* data() const { return pixels_.data(); }
  Color32* data() { return pixels_.data(); }

  void Fill(Color32 color);
  // Flips the rows (GL read-back is bottom-up).
  void FlipVertically();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
