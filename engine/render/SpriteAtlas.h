#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

// Where a sprite lies in the atlas. `border` (left, bottom, right, top, in pixels) marks
// the edges that keep their size when a sliced sprite is stretched.
struct SpriteFrame {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the top row
  int border[4] = {0, 0, 0, 0};
  bool placeholder = false;
};

// One RGBA image holding every UI sprite, painted in code at start-up and looked up by
// name. A name that is not there is offered to the generators (families of names such
// as numbered icons) and otherwise shows a magenta and black checker, never nothing.
class SpriteAtlas {
 public:
  using Painter = std::function<void(Canvas&)>;
  // Paints `name` with Add and returns true when the name belongs to its family.
  using Generator = std::function<bool(SpriteAtlas&, std::string_view name)>;

  // 2048 square: every icon the menus, the HUD and their generated families ask for fits.
  explicit SpriteAtlas(int size = 2048);

  // The atlas the UI draws with.
  static SpriteAtlas& Default();

  // Paints a sprite of width x height pixels. False (and a logged error) when the name
  // is taken or the atlas is full.
  bool Add(std::string_view name, int width, int height, const Painter& paint,
           std::array<int, 4> border = {});
  void AddGenerator(Generator generator);

  // The sprite of this name, generated on first use when a generator knows it, else the
  // placeholder (its `name` then is the asked one's). The reference stays valid.
  const SpriteFrame& Find(std::string_view name);
  // True when the name is painted (without asking the generators).
  bool Has(std::string_view name) const;
  // A small opaque white square for plain coloured quads.
  const SpriteFrame& white() const { return *white_; }

  const Image& image() const { return image_; }
  // Grows whenever pixels change, so the GPU copy can follow.
  uint32_t revision() const { return revision_; }
  std::vector<std::string> names() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  bool Place(int width, int height, int& x, int& y);

  Image image_;
  std::unordered_map<std::string, SpriteFrame, Hash, std::equal_to<>> frames_;
  std::unordered_map<std::string, SpriteFrame, Hash, std::equal_to<>> missing_;
  std::vector<Generator> generators_;
  const SpriteFrame* white_ = nullptr;
  SpriteFrame checker_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t revision_ = 0;
};

}  // namespace engine
