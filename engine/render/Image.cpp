/*
 * Pixel storage in one row-major array, filled at construction.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstddef>

namespace engine {

// Negative sizes become 0, giving an empty image.
Image::Image(int width, int height, Color32 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Image::Fill(Color32 color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

void Image::FlipVertically() {
  for (int y = 0; y < height_ / 2; ++y) {
    // Swaps mirrored rows in place; with an odd height the middle row stays put.
    std::swap_ranges(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_,
                     pixels_.begin() + static_cast<ptrdiff_t>(y + 1) * width_,
                     pixels_.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
  }
}

}  // namespace engine
