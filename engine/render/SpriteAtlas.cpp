/*
 * Sprites are painted into one square image, packed in rows, and found by name in a hash map. The
 * constructor paints the white square and the checker before anything else can take room. Find
 * looks among the painted sprites, then among names already known to be missing, and only then
 * asks the generators, which paint through Add.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One pixel on each side of a sprite, so that filtering at its edge does not pick up a neighbour.
constexpr int kPadding = 2;

}  // namespace

SpriteAtlas::SpriteAtlas(int size) : image_(size, size) {
  Add("white", 4, 4, [](Canvas& c) { c.Clear({255, 255, 255, 255}); });
  // The pointer holds while the map grows: unordered_map keeps its elements in place, and nothing
  // is removed from frames_.
  white_ = &frames_.find("white")->second;
  int x = 0, y = 0;
  if (Place(16, 16, x, y)) {
    for (int py = 0; py < 16; ++py) {
      for (int px = 0; px < 16; ++px) {
        image_.at(x + px, y + py) =
            ((px / 4 + py / 4) % 2 == 0) ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255};
      }
    }
    const auto s = static_cast<float>(image_.width());
    // The coordinates run from the centre of the first pixel to the centre of the last. With x = 7
    // in a 2048 image, u goes from 7.5 / 2048 to 22.5 / 2048.
    checker_ = {"",
                x,
                y,
                16,
                16,
                (static_cast<float>(x) + 0.5f) / s,
                (static_cast<float>(y) + 0.5f) / s,
                (static_cast<float>(x) + 15.5f) / s,
                (static_cast<float>(y) + 15.5f) / s};
    checker_.placeholder = true;
  }
}

SpriteAtlas& SpriteAtlas::Default() {
  static SpriteAtlas atlas;
  return atlas;
}

// Fills a row from left to right and starts the next one below its tallest sprite; room under
// shorter sprites is not reused. The 4 x 4 white square lands at (1, 1) and moves shelfX_ to 6, so
// the 16 x 16 checker lands at (7, 1) and the row becomes 18 high.
bool SpriteAtlas::Place(int width, int height, int& x, int& y) {
  if (width + kPadding > image_.width() || height + kPadding > image_.height()) return false;
  if (shelfX_ + width + kPadding > image_.width()) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + kPadding > image_.height()) return false;
  x = shelfX_ + kPadding / 2;
  y = shelfY_ + kPadding / 2;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  return true;
}

bool SpriteAtlas::Add(std::string_view name, int width, int height, const Painter& paint,
                      std::array<int, 4> border) {
  if (frames_.contains(name)) {
    Debug::LogError("sprite " + std::string(name) + " is already in the atlas");
    return false;
  }
  int x = 0, y = 0;
  if (width <= 0 || height <= 0 || !Place(width, height, x, y)) {
    Debug::LogError("the sprite atlas has no room for " + std::string(name));
    return false;
  }
  Canvas canvas(image_, x, y, width, height);
  paint(canvas);
  const auto s = static_cast<float>(image_.width());
  SpriteFrame frame{std::string(name),
                    x,
                    y,
                    width,
                    height,
                    static_cast<float>(x) / s,
                    static_cast<float>(y) / s,
                    static_cast<float>(x + width) / s,
                    static_cast<float>(y + height) / s};
  std::copy(border.begin(), border.end(), frame.border);
  // The name is copied into the key before the frame is moved, since a pair builds its key first.
  frames_.emplace(frame.name, std::move(frame));
  missing_.erase(std::string(name));
  ++revision_;
  return true;
}

void SpriteAtlas::AddGenerator(Generator generator) {
  generators_.push_back(std::move(generator));
}

bool SpriteAtlas::Has(std::string_view name) const {
  return frames_.contains(name);
}

const SpriteFrame& SpriteAtlas::Find(std::string_view name) {
  if (auto it = frames_.find(name); it != frames_.end()) return it->second;
  if (auto it = missing_.find(name); it != missing_.end()) return it->second;
  // A generator may return true although its Add failed, so the map is searched again before its
  // answer counts. Generators must not register others from here, as that would change the list
  // being walked.
  for (const Generator& generate : generators_) {
    if (generate(*this, name)) {
      if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    }
  }
  Debug::LogWarning("sprite not in the atlas: " + std::string(name));
  SpriteFrame frame = checker_;
  frame.name = std::string(name);
  // Remembered, so the generators are asked and the warning is logged once per name. A generator
  // added later is not offered this name, so add it before the first lookup.
  return missing_.emplace(frame.name, std::move(frame)).first->second;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [name, frame] : frames_) out.push_back(name);
  // Sorted because the map's order is unspecified.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
