/*
 * Fills and sums the ranking tables of the result screens and builds their row widgets. Fill and
 * Score read the same list of fighter records, and both cope with a list shorter or longer than
 * the table.
 */
#include "battle/ResultBoard.h"

#include "battle/ResultLayout.h"
#include "battle/Scoreboard.h"

using engine::Vector3;

int ResultBoard::Fill(std::vector<UIfightinfo>& rows, const std::vector<planefightinfo>& list,
                      const std::array<std::string, 20>& names, bool buildings, bool backgrounds) {
  int player = -1;
  // The entry with planeindex -1 is the player; if several had it, the last would win.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].planeindex == -1) player = static_cast<int>(i);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // From the sixth row on the number is shifted by one: row 5 asks for background 5 and row 6
    // for 7.
    if (backgrounds && rows[i].bg) rows[i].bg->spriteName = Scoreboard::Background(n <= 5 ? n : n + 1);
    Scoreboard::Fill(rows[i], n, i < list.size() ? &list[i] : nullptr, names, buildings);
  }
  return player;
}

int ResultBoard::Score(const std::vector<planefightinfo>& list, size_t rows, bool buildings) {
  int sum = 0;
  // Entries without a row are left out, so the score matches what the table can show.
  for (size_t i = 0; i < list.size() && i < rows; ++i)
    if (list[i].selfinfo)
      sum += buildings ? list[i].selfinfo->killnum_build : list[i].selfinfo->killnum_plane;
  return sum;
}

UIfightinfo ResultBoard::Row(engine::Transform* parent, float x, float y, bool buildings) {
  UIfightinfo row;
  row.bg = ResultLayout::Picture("row", parent, "JS_wenZiKuangA_TZ", Vector3(x, y, 0.0f), 360.0f, 24.0f);
  engine::Transform* t = row.bg->transform();
  row.name = ResultLayout::Text("name", t, Vector3(-80.0f, 0.0f, 0.0f), 190.0f, 15.0f);
  row.name->alignment = engine::TextAlignment::Left;
  // With a building column the kill and death columns move left to make room; without it row.build
  // stays unset.
  row.kill = ResultLayout::Text("kill", t, Vector3(buildings ? 60.0f : 80.0f, 0.0f, 0.0f), 50.0f, 15.0f);
  row.death = ResultLayout::Text("death", t, Vector3(buildings ? 110.0f : 140.0f, 0.0f, 0.0f), 50.0f, 15.0f);
  if (buildings) row.build = ResultLayout::Text("build", t, Vector3(155.0f, 0.0f, 0.0f), 50.0f, 15.0f);
  return row;
}
