/*
 * Turns the sorted draw items into text runs and sprites on the renderer's list. Each item sets
 * its clip in UI units and its transform, then emits shapes in widget units.
 */
#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {

void DrawText(UIDrawList& list, const UIDrawItem& item) {
  const std::vector<TextLine>& lines = *item.lines;
  const UIRect& r = item.rect;
  const float size = item.fontSize;
  const float block = size * static_cast<float>(lines.size());
  // In a height of 100, two lines of size 20 leave 60 spare: placement 1 puts the block at the
  // top, 0 lowers it by 60.
  const float top = r.yMax - (1.0f - item.verticalPlacement) * (r.height() - block);
  for (size_t i = 0; i < lines.size(); ++i) {
    float width = 0.0f;
    // Alignment needs the width of the whole line before its first segment is placed.
    for (const TextSegment& s : lines[i]) width += list.MeasureText(s.text, size);
    float x = item.alignment == TextAlignment::Left     ? r.xMin
              : item.alignment == TextAlignment::Center ? r.center().x - width * 0.5f
                                                        : r.xMax - width;
    const float y = top - size * (static_cast<float>(i) + 0.5f);
    for (const TextSegment& s : lines[i]) {
      // Segments bring their own colour, but the alpha is the item's, so text fades with its
      // parents.
      x += list.AddText(s.text, {x, y}, size, Color32(Color(s.color.r, s.color.g, s.color.b, item.color.a)));
    }
  }
}

void DrawPicture(UIDrawList& list, const UIDrawItem& item) {
  const UIRect& r = item.rect;
  const Color32 color(item.color);
  if (item.fillDirection == FillDirection::Horizontal && !item.fillInvert) {
    list.AddSprite(item.name, {r.xMin, r.yMin}, {r.xMax, r.yMax}, color, item.fillAmount);
    return;
  }
  // Other fills: the filled part of the rectangle.
  const UIDrawItem::Filled f = item.FilledQuad();
  // Corners 0 and 2 of the filled quad are opposite, enough to span the rectangle.
  const Vector2 lo = f.uv[0];
  const Vector2 hi = f.uv[2];
  list.AddSprite(item.name, r.PointAt(lo), r.PointAt(hi), color);
}

}  // namespace

void UI::Draw(UIDrawList& list) {
  // Kept between calls to reuse its memory.
  static std::vector<UIDrawItem> items;
  BuildDrawList(items);
  for (const UIDrawItem& item : items) {
    if (item.clipped) list.PushClip({item.clip.xMin, item.clip.yMin}, {item.clip.xMax, item.clip.yMax});
    const Affine2D& m = item.toUI;
    list.SetTransform({m.a, m.b, m.c, m.d, m.tx, m.ty});
    if (item.kind == UIDrawItem::Kind::Text) {
      DrawText(list, item);
    } else {
      DrawPicture(list, item);
    }
    if (item.clipped) list.PopClip();
  }
  // Restores the default transform, so the last item's does not carry over to later drawing.
  list.SetTransform({});
}

}  // namespace engine
