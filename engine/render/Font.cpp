/*
 * Turns UTF-8 text into positioned quads whose pictures lie in a shared glyph atlas. Layout
 * decodes a line, and GlyphAt supplies each character from a cache or rasterises it into space
 * found by Place. When the atlas is full, ResetAtlas empties it together with the glyph caches,
 * and Layout starts its line again. The revision counter rises with each picture added and each
 * reset, so a holder of the atlas can tell that its copy is out of date. Without a usable font the
 * same path draws boxes.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {

// Needs i < text.size(). The bytes C3 A9 give 3 from the lead byte, then 3 * 64 + 41 = 233, or
// U+00E9. On failure i moves by a single byte, so decoding resumes at the very next one and always
// advances.
char32_t DecodeUtf8At(std::string_view text, size_t& i) {
  const auto c = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
  // sequence.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  // Also catches a sequence cut short by the end of the text, before its missing bytes are read.
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // Strips the length bits from the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
  // three following bytes.
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) out.push_back(DecodeUtf8At(text, i));
  return out;
}

Font::Font(std::filesystem::path path, int atlasSize)
    : path_(std::move(path)), atlas_(atlasSize, atlasSize, {255, 255, 255, 0}) {
  // With an error code the file check does not throw; a path that cannot be examined counts as not
  // found.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) {
    Debug::LogError("font not found: " + path_.string() +
                    " (install the Debian package fonts-dejavu-core); text is drawn as boxes");
  } else if (TTF_Init() != 0) {  // counted: each font quits once what it started
    Debug::LogError(std::string("cannot start SDL2_ttf: ") + TTF_GetError() + "; text is drawn as boxes");
  } else {
    available_ = true;
  }
}

Font::~Font() {
  // Fonts must be closed while SDL2_ttf is still running, so this comes before TTF_Quit.
  for (auto& [pixels, size] : sizes_) {
    if (size.font != nullptr) TTF_CloseFont(size.font);
  }
  if (available_) TTF_Quit();
}

Font& Font::Default() {
  static Font font;
  return font;
}

// The entry is made even without a font, so boxes are cached per size too. References stay valid
// because map nodes do not move and entries are not erased.
Font::Size& Font::SizeAt(int pixelSize) {
  if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
  Size& size = sizes_[pixelSize];
  if (!available_) return size;
  size.font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (size.font == nullptr) {
    Debug::LogError("cannot open the font " + path_.string() + ": " + TTF_GetError() +
                    "; text is drawn as boxes");
    // One size that fails to open switches the whole font to boxes, as FontAt and GlyphAt both
    // consult this flag.
    available_ = false;
  }
  return size;
}

// Packs pictures left to right on shelves as high as their tallest picture, with a one-pixel
// margin around each. In an empty atlas a 10 x 12 picture lands at (1, 1) and the next one starts
// at x = 13. On false, x and y are left alone.
bool Font::Place(int width, int height, int& x, int& y) {
  if (shelfX_ + width + 2 > atlas_.width()) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + 2 > atlas_.height() || width + 2 > atlas_.width()) return false;
  x = shelfX_ + 1;
  y = shelfY_ + 1;
  shelfX_ += width + 2;
  shelfHeight_ = std::max(shelfHeight_, height + 2);
  return true;
}

// Open fonts are kept; only pictures and their records go. References from GlyphAt to non-ASCII
// glyphs die here, and texture coordinates handed out earlier no longer fit, which Layout detects
// through resets_.
void Font::ResetAtlas() {
  atlas_.Fill({255, 255, 255, 0});
  glyphs_.clear();
  for (auto& [pixels, size] : sizes_) size.known.reset();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++revision_;
  ++resets_;
}

// Characters without a picture, such as the space, are cached too with width 0, so they are looked
// up in the font only once per atlas filling.
const Font::Glyph& Font::GlyphAt(char32_t codepoint, int pixelSize) {
  Size& size = SizeAt(pixelSize);
  const bool ascii = codepoint < 128;
  if (ascii && size.known[codepoint]) return size.ascii[codepoint];
  const auto key = std::make_pair(pixelSize, codepoint);
  if (!ascii) {
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  }
  Glyph glyph;
  SDL_Surface* surface = nullptr;
  TTF_Font* font = available_ ? size.font : nullptr;
  if (font != nullptr && codepoint != U' ') {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      glyph.advance = static_cast<float>(advance);
      surface = TTF_RenderGlyph32_Blended(font, codepoint, {255, 255, 255, 255});
      // A glyph reaching left of the pen is shifted by that much: minx -1 gives -1, while minx 2
      // gives 0.
      glyph.offsetX = static_cast<float>(std::min(0, minx));
    }
  } else if (font != nullptr) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
    glyph.advance = static_cast<float>(advance);
  }
  if (font == nullptr) {
    // A hollow box per character.
    const int w = std::max(2, pixelSize / 2), h = std::max(3, pixelSize * 7 / 10);
    glyph.advance = static_cast<float>(pixelSize) * 0.6f;
    glyph.top = static_cast<float>(h);
    if (codepoint != U' ') {
      if (!Place(w, h, glyph.x, glyph.y)) {
        ResetAtlas();
        Place(w, h, glyph.x, glyph.y);
      }
      glyph.width = w;
      glyph.height = h;
      Canvas canvas(atlas_, glyph.x, glyph.y, w, h);
      canvas.StrokeRoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 0.0f,
                             std::max(1.0f, static_cast<float>(pixelSize) / 12.0f), {255, 255, 255, 255});
      ++revision_;
    }
  } else if (surface != nullptr) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba != nullptr) {
      int x = 0, y = 0;
      if (!Place(rgba->w, rgba->h, x, y)) {
        ResetAtlas();
        Place(rgba->w, rgba->h, x, y);
      }
      glyph.x = x;
      glyph.y = y;
      glyph.width = rgba->w;
      glyph.height = rgba->h;
      // Pictures of one size share this top line, whatever the character.
      glyph.top = static_cast<float>(TTF_FontAscent(font));
      SDL_LockSurface(rgba);
      for (int row = 0; row < rgba->h && y + row < atlas_.height(); ++row) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond width * 4.
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        for (int col = 0; col < rgba->w && x + col < atlas_.width(); ++col) {
          // RGBA32 is in byte order on every platform, so byte 3 is alpha. Colour stays white and
          // alpha alone carries the shape.
          atlas_.at(x + col, y + row) = {255, 255, 255, src[col * 4 + 3]};
        }
      }
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
      ++revision_;
    }
  }
  // Stored only now, since a ResetAtlas above would have wiped an earlier entry.
  if (ascii) {
    size.ascii[codepoint] = glyph;
    size.known.set(codepoint);
    return size.ascii[codepoint];
  }
  return glyphs_.emplace(key, glyph).first->second;
}

float Font::Layout(std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out) {
  const size_t start = out.size();
  const uint32_t resets = resets_;
  const float advance = LayoutOnce(utf8, pixelSize, out);
  if (resets_ == resets) return advance;
  // The atlas filled up and was cleared midway: lay the line out again in the new one.
  out.resize(start);
  return LayoutOnce(utf8, pixelSize, out);
}

float Font::LayoutOnce(std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  TTF_Font* font = FontAt(pixelSize);
  const auto inv = 1.0f / static_cast<float>(atlas_.width());
  float pen = 0.0f;
  char32_t previous = 0;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8At(utf8, i);
    if (font != nullptr && previous != 0) {
      // Kerning belongs to the pair, so it moves the pen before the second glyph is placed.
      pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp));
    }
    const Glyph& g = GlyphAt(cp, pixelSize);
    if (g.width > 0) {
      const float x0 = pen + g.offsetX, top = g.top;
      // y points up from the baseline but atlas rows run down, so y1 goes with v0. One factor
      // serves both axes because the atlas is square.
      out.push_back({x0, top - static_cast<float>(g.height), x0 + static_cast<float>(g.width), top,
                     static_cast<float>(g.x) * inv, static_cast<float>(g.y) * inv,
                     static_cast<float>(g.x + g.width) * inv, static_cast<float>(g.y + g.height) * inv});
    }
    pen += g.advance;
    previous = cp;
  }
  return pen;
}

// Runs a real layout, so measuring can add glyphs to the atlas or even reset it.
float Font::Measure(std::string_view utf8, int pixelSize) {
  measured_.clear();
  return Layout(utf8, pixelSize, measured_);
}

float Font::LineHeight(int pixelSize) {
  TTF_Font* font = FontAt(std::clamp(pixelSize, 1, 512));
  return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize) * 1.2f;
}

float Font::Ascent(int pixelSize) {
  TTF_Font* font = FontAt(std::clamp(pixelSize, 1, 512));
  // The fallback matches the height of the boxes: 14 at size 20.
  return font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(pixelSize) * 0.7f;
}

}  // namespace engine
