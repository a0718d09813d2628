#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/SaveRecords.h"
#include "menus/MenuPopup.h"

namespace engine {
class EventListener;
class GameObject;
class ScrollBar;
class ScrollView;
class Sprite;
class Transform;
}  // namespace engine

class GotoItem;
struct PieceData;

// Where to get a piece ("UI/menuui/GetPieceUI"): the levels that drop it, the boxes and the
// challenge modes that drop it, each row a shortcut there.
class GetPieceUI : public MenuPopup {
 public:
  engine::Ref<engine::EventListener> closebtn;
  engine::Ref<engine::Sprite> pieceflag;
  engine::Ref<engine::Transform> parenttra;
  engine::Ref<engine::ScrollView> scroview;
  engine::Ref<engine::ScrollBar> scrobar;
  // The row template.
  engine::Ref<engine::GameObject> orgitem;
  std::vector<gotoinfo> levellist;
  std::vector<gotoinfo> challengelist;
  // The rows made so far, reused by the next opening.
  std::vector<engine::Ref<GotoItem>> havelist;

  void Start() override;
  void enable(const PieceData& pd);
  void OnClickcloseBtn(engine::GameObject* btn);
  // Closes at once (also the back key and a row that leads away) and pops the back stack.
  void disable() override;
  // The panel's template.
  static engine::GameObject* Build();
};
