#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

enum class UITexture : uint8_t { Sprites, Glyphs };

// A textured, tinted rectangle in UI units (480 high, origin at the screen centre, y up).
struct UIQuad {
  Vector2 min, max;
  float u0, v0, u1, v1;  // v0 at the top edge
  Color32 color;
  UITexture texture;
  uint16_t clip;  // index into clips(); 0 is the whole screen
};

struct UIClip {
  Vector2 min, max;
};

// What the 2D pass draws this frame, in order: the UI toolkit fills it back to front and
// the drawing backend turns it into batches.
class UIDrawList {
 public:
  static constexpr float kHeight = 480.0f;

  UIDrawList(SpriteAtlas& atlas = SpriteAtlas::Default(), Font& font = Font::Default());

  // Starts a frame for a screen of this many pixels.
  void Begin(int screenWidth, int screenHeight);
  float halfWidth() const { return halfWidth_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // Clipping to a rectangle (within the current one) until the matching PopClip.
  void PushClip(Vector2 min, Vector2 max);
  void PopClip();

  void AddRect(Vector2 min, Vector2 max, Color32 color);
  // A sprite by name stretched over the rectangle (nine-sliced when it has borders).
  // `fill` below 1 shows only its left part, as a horizontal fill bar does.
  void AddSprite(std::string_view name, Vector2 min, Vector2 max, Color32 color, float fill = 1.0f);
  // One line of text `size` units high. `anchor` lies on the line's vertical centre, at
  // its left (alignX 0), middle (0.5) or right (1). Returns the width in units.
  float AddText(std::string_view utf8, Vector2 anchor, float size, Color32 color, float alignX = 0.0f);
  float MeasureText(std::string_view utf8, float size);

  const std::vector<UIQuad>& quads() const { return quads_; }
  const std::vector<UIClip>& clips() const { return clips_; }
  SpriteAtlas& atlas() { return atlas_; }
  Font& font() { return font_; }

 private:
  void Push(Vector2 min, Vector2 max, float u0, float v0, float u1, float v1, Color32 color,
            UITexture texture);
  int PixelSize(float size) const;

  SpriteAtlas& atlas_;
  Font& font_;
  float halfWidth_ = kHeight * 0.5f * 16.0f / 9.0f;
  float pixelsPerUnit_ = 1.5f;
  std::vector<UIQuad> quads_;
  std::vector<UIClip> clips_;
  std::vector<uint16_t> clipStack_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
