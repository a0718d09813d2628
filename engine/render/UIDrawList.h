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

// A 2D affine map of UI units: p' = (a x + c y + tx, b x + d y + ty).
struct UITransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, counter-clockwise), then move.
  static UITransform TRS(Vector2 position, float rotationDegrees, Vector2 scale);
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This after `inner`.
  UITransform operator*(const UITransform& inner) const;
};

// A textured, tinted quad in UI units (480 high, origin at the screen centre, y up):
// corners bottom-left, top-left, top-right, bottom-right.
struct UIQuad {
  Vector2 corners[4];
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

  // Clipping to a rectangle of the screen (within the current one) until the matching
  // PopClip. Clip rectangles are not transformed.
  void PushClip(Vector2 min, Vector2 max);
  void PopClip();

  // Maps what is added from now on (a widget's own space to the screen's); Begin resets it.
  void SetTransform(const UITransform& transform) { transform_ = transform; }
  const UITransform& transform() const { return transform_; }

  void AddRect(Vector2 min, Vector2 max, Color32 color);
  // A sprite by name stretched over the rectangle (nine-sliced when it has borders).
  // `fill` below 1 shows only its left part, as a horizontal fill bar does.
  void AddSprite(std::string_view name, Vector2 min, Vector2 max, Color32 color, float fill = 1.0f);
  // One line of text `size` units high. `anchor` lies on the line's vertical centre, at
  // its left (alignX 0), middle (0.5) or right (1). Returns the width in units.
  float AddText(std::string_view utf8, Vector2 anchor, float size, Color32 color, float alignX = 0.0f);
  float MeasureText(std::string_view utf8, float size);
  // Distance between the baselines of two lines of text `size` units high, in units.
  float LineHeight(float size);

  const std::vector<UIQuad>& quads() const { return quads_; }
  const std::vector<UIClip>& clips() const { return clips_; }
  SpriteAtlas& atlas() const { return atlas_; }
  Font& font() const { return font_; }

 private:
  void Push(Vector2 min, Vector2 max, float u0, float v0, float u1, float v1, Color32 color,
            UITexture texture);
  int PixelSize(float size) const;

  SpriteAtlas& atlas_;
  Font& font_;
  float halfWidth_ = kHeight * 0.5f * 16.0f / 9.0f;
  float pixelsPerUnit_ = 1.5f;
  UITransform transform_;
  std::vector<UIQuad> quads_;
  std::vector<UIClip> clips_;
  std::vector<uint16_t> clipStack_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
