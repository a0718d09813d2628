/*
 * Builds a clipped, vertically scrolling view and a separate scroll bar beside it, then links the
 * two through the view's verticalScrollBar. Both hang under the same parent, and the caller gets
 * the content transform for its rows and the bar for setting the position.
 */
#include "menus/ScrollList.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;
using engine::Vector3;

ScrollList ScrollList::Build(engine::Transform* parent, Vector3 pos, float w, float h, int depth) {
  GameObject* viewobj = GameObject::Create("list", parent);
  viewobj->transform()->SetLocalPosition(pos);
  viewobj->AddComponent<engine::Widget>()->SetDimensions(w, h);
  auto* panel = viewobj->AddComponent<engine::Panel>();
  panel->depth = depth;
  panel->clipping = true;
  panel->clipSize = {w, h};
  auto* view = viewobj->AddComponent<engine::ScrollView>();
  view->movement = engine::ScrollMovement::Vertical;
  GameObject* content = GameObject::Create("content", viewobj->transform());
  // Puts the content's origin on the view's top edge, 165 up for h = 330, so rows take negative y
  // offsets.
  content->transform()->SetLocalPosition({0.0f, h * 0.5f, 0.0f});
  view->content = content->transform();

  GameObject* barobj = GameObject::Create("scrollbar", parent);
  // Centred 10 past the view's edge; at 8 wide it leaves a gap of 6.
  barobj->transform()->SetLocalPosition(pos + Vector3(w * 0.5f + 10.0f, 0.0f, 0.0f));
  auto* track = barobj->AddComponent<engine::Sprite>();
  track->spriteName = "bar_bg";
  track->SetDimensions(8.0f, h);
  auto* bar = barobj->AddComponent<engine::ScrollBar>();
  bar->vertical = true;
  // The thumb starts at the top, where value 0 puts it (the bar redraws only on a change).
  bar->foreground =
      ResultLayout::Picture("thumb", barobj->transform(), "bar_fill",
                            Vector3(0.0f, h * 0.5f * (1.0f - bar->barSize), 0.0f), 8.0f, h * bar->barSize);
  view->verticalScrollBar = bar;
  return {content->transform(), bar};
}
