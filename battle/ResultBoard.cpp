#include "battle/ResultBoard.h"

#include <utility>

#include "battle/ResultLayout.h"

using engine::Vector3;

namespace {

bool Better(const FightInfo& a, const FightInfo& b, bool bybuild) {
  if (bybuild && a.killnum_build != b.killnum_build) return a.killnum_build > b.killnum_build;
  if (a.killnum_plane != b.killnum_plane) return a.killnum_plane > b.killnum_plane;
  return a.diednum < b.diednum;
}

const FightInfo& Of(const planefightinfo& p) {
  static const FightInfo none;
  return p.selfinfo ? *p.selfinfo : none;
}

}  // namespace

void ResultBoard::Sort(std::vector<planefightinfo>& list, bool bybuild) {
  for (size_t pass = 0; pass + 1 < list.size(); ++pass)
    for (size_t i = 0; i + 1 < list.size() - pass; ++i)
      if (Better(Of(list[i + 1]), Of(list[i]), bybuild)) std::swap(list[i], list[i + 1]);
}

int ResultBoard::Fill(std::vector<UIfightinfo>& rows, const std::vector<planefightinfo>& list,
                      const std::array<std::string, 20>& names, bool withbuild) {
  int player = -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].planeindex == -1) player = static_cast<int>(i);
  for (size_t i = 0; i < rows.size(); ++i) {
    UIfightinfo& row = rows[i];
    if (i >= list.size()) {
      for (auto* label : {row.name.get(), row.kill.get(), row.death.get(), row.build.get()})
        if (label) label->text.clear();
      continue;
    }
    const planefightinfo& p = list[i];
    const FightInfo& f = Of(p);
    std::string who = "You";
    if (p.planeindex != -1)
      who = p.planeindex >= 0 && p.planeindex < static_cast<int>(names.size())
                ? names[static_cast<size_t>(p.planeindex)]
                : std::string();
    if (row.name) row.name->text = std::to_string(i + 1) + ". " + who;
    if (row.kill) row.kill->text = std::to_string(f.killnum_plane);
    if (row.death) row.death->text = std::to_string(f.diednum);
    if (row.build && withbuild) row.build->text = std::to_string(f.killnum_build);
  }
  return player;
}

int ResultBoard::Score(const std::vector<planefightinfo>& list, size_t rows, bool bybuild) {
  int sum = 0;
  for (size_t i = 0; i < list.size() && i < rows; ++i)
    sum += bybuild ? Of(list[i]).killnum_build : Of(list[i]).killnum_plane;
  return sum;
}

UIfightinfo ResultBoard::Row(engine::Transform* parent, float x, float y, bool withbuild) {
  UIfightinfo row;
  row.bg = ResultLayout::Picture("row", parent, "JS_wenZiKuangA_TZ", Vector3(x, y, 0.0f), 360.0f, 24.0f);
  engine::Transform* t = row.bg->transform();
  row.name = ResultLayout::Text("name", t, Vector3(-80.0f, 0.0f, 0.0f), 190.0f, 15.0f);
  row.name->alignment = engine::TextAlignment::Left;
  row.kill = ResultLayout::Text("kill", t, Vector3(withbuild ? 60.0f : 80.0f, 0.0f, 0.0f), 50.0f, 15.0f);
  row.death = ResultLayout::Text("death", t, Vector3(withbuild ? 110.0f : 140.0f, 0.0f, 0.0f), 50.0f, 15.0f);
  if (withbuild) row.build = ResultLayout::Text("build", t, Vector3(155.0f, 0.0f, 0.0f), 50.0f, 15.0f);
  return row;
}
