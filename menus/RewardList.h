#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ProgressBar.h"
#include "menus/ScrollList.h"

// A reward tab's list of N rows of Item (each with enable(row) -> claimable): drawn in order,
// and scrolled two frames later so that the first claimable row stands third from the top.
template <class Item, size_t N>
class RewardList : public engine::Behaviour {
 public:
  std::array<engine::Ref<Item>, N> items;
  // The list's scroll bar.
  engine::Ref<engine::ScrollBar> barbarbar;
  // The first claimable row, -1 none.
  int showitem = -1;

  // Draws the list and scrolls it.
  void enable() {
    hintenable();
    StopCoroutine("ScrollToShowitem");
    StartCoroutine("ScrollToShowitem", ScrollToShowitem());
  }
  // Draws the list; true when a row can be claimed.
  bool hintenable() {
    showitem = -1;
    ReadGroup();
    for (size_t r = 0; r < N; ++r) {
      const bool claimable = items[r] && items[r]->enable(static_cast<int>(r));
      if (claimable && showitem < 0) showitem = static_cast<int>(r);
    }
    return showitem >= 0;
  }
  // Where the bar stands for a first claimable row (at the top below 0).
  static float ScrollValue(int row) { return static_cast<float>(row - 2) / static_cast<float>(N - 3); }

 protected:
  // The list L (this list's own class) under parent: N rows of 76 units in a scrolling view.
  template <class L>
  static L* Make(engine::Transform* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    L* ui = go->AddComponent<L>();
    const ScrollList list = ScrollList::Build(go->transform(), {}, 590.0f, 330.0f, 12);
    for (size_t r = 0; r < N; ++r)
      ui->items[r] = Item::Build(list.content, static_cast<int>(r), -38.0f - 76.0f * static_cast<float>(r));
    ui->barbarbar = list.bar;
    return ui;
  }
  // Reads the rows' group of the progress store.
  virtual void ReadGroup() = 0;

 private:
  engine::Routine ScrollToShowitem() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (barbarbar) barbarbar->SetValue(ScrollValue(showitem));
  }
};
