#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine {

// A glyph laid out on a line: pixels from the pen's start on the baseline, y up, and
// where its picture lies in the glyph atlas (v0 the top row).
struct PlacedGlyph {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

// Text rasterised through SDL2_ttf into a glyph atlas (white, coverage in alpha), glyph
// by glyph at the pixel sizes asked for. Without the font file it says so once and
// every character becomes a hollow box.
class Font {
 public:
  static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit Font(std::filesystem::path path = kDejaVuSans, int atlasSize = 1024);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // DejaVu Sans, opened on first use.
  static Font& Default();

  bool available() const { return available_; }
  // Width in pixels of one line of UTF-8 text.
  float Measure(std::string_view utf8, int pixelSize);
  // Appends the glyphs of one line; returns the advance in pixels.
  float Layout(std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out);
  // Line spacing and the distance from the baseline up to the top of capitals, in pixels.
  float LineHeight(int pixelSize);
  float Ascent(int pixelSize);

  const Image& atlas() const { return atlas_; }
  uint32_t revision() const { return revision_; }

 private:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas
    float offsetX = 0, top = 0;               // pixel offsets of the picture from the pen
    float advance = 0;
  };
  // One pixel size: its font and its ASCII glyphs in place (a glyph seen for the first time
  // costs no allocation; other characters live in `glyphs_`).
  struct Size {
    _TTF_Font* font = nullptr;
    std::array<Glyph, 128> ascii{};
    std::bitset<128> known;
  };
  Size& SizeAt(int pixelSize);
  _TTF_Font* FontAt(int pixelSize) { return available_ ? SizeAt(pixelSize).font : nullptr; }
  const Glyph& GlyphAt(char32_t codepoint, int pixelSize);
  bool Place(int width, int height, int& x, int& y);
  void ResetAtlas();
  float LayoutOnce(std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out);

  std::filesystem::path path_;
  bool available_ = false;
  std::map<int, Size> sizes_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  Image atlas_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t revision_ = 0;
  uint32_t resets_ = 0;
  std::vector<PlacedGlyph> measured_;  // scratch for Measure, kept so measuring allocates once
};

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// Decodes the code point starting at byte i and moves i past it.
char32_t DecodeUtf8At(std::string_view text, size_t& i);

}  // namespace engine
