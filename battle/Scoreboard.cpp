/*
 * Ranks fighters by their combat counters and writes a ranked entry into a row of labels. Sort
 * settles the order, and the position in it becomes the number Fill prints. Background has to be
 * applied to a row before Fill, because Fill puts its own sprite on the player's row.
 */
#include "battle/Scoreboard.h"

#include <algorithm>

#include "combat/ai/ForcePoolSteps.h"

// Every entry needs its selfinfo set, as the comparison reads it directly. With equal kills, 2
// deaths rank above 3; with buildings counted, one building and no planes beats nine planes and no
// building.
void Scoreboard::Sort(std::vector<planefightinfo>& list, bool buildings) {
  std::stable_sort(list.begin(), list.end(), [buildings](const planefightinfo& a, const planefightinfo& b) {
    const FightInfo& x = *a.selfinfo;
    const FightInfo& y = *b.selfinfo;
    if (buildings && x.killnum_build != y.killnum_build) return x.killnum_build > y.killnum_build;
    if (x.killnum_plane != y.killnum_plane) return x.killnum_plane > y.killnum_plane;
    return x.diednum < y.diednum;
  });
}

void Scoreboard::Fill(UIfightinfo& row, int i, const planefightinfo* entry,
                      const std::array<std::string, 20>& names, bool buildings) {
  auto set = [](const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
  };
  // Blanking all four texts keeps a reused row from showing an earlier entry.
  if (!entry || !entry->selfinfo) {
    set(row.name, "");
    set(row.kill, "");
    set(row.death, "");
    set(row.build, "");
    return;
  }
  const bool player = entry->planeindex == -1;
  set(row.name, std::to_string(i) + ". " +
                    (player ? std::string("You") : forcepool::CallSign(names, entry->planeindex)));
  set(row.kill, std::to_string(entry->selfinfo->killnum_plane));
  set(row.death, std::to_string(entry->selfinfo->diednum));
  set(row.build, buildings ? std::to_string(entry->selfinfo->killnum_build) : "");
  if (player && row.bg) row.bg->spriteName = rowPlayer;
}

const char* Scoreboard::Background(int i) {
  return i % 2 == 1 ? rowB : rowA;
}
