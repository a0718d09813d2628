/*
 * Turns a star condition into the text shown for it, chosen by its type, with sontype serving as a
 * table index, a percentage or a number of seconds. Row puts the row number in front of what Text
 * returns.
 */
#include "foundation/LevelStarText.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> kEnemy{"kill all enemy", "shoot down all the fighters",
                                            "destroy all buildings", "destroy all warships"};
constexpr std::array<const char*, 4> kFriendly{"protect all friendly units", "protect all friendly fighters",
                                               "protect all friendly buildings",
                                               "protect all friendly warships"};

}  // namespace

std::string LevelStarText::Row(int row, const LevelStar& star) {
  return std::to_string(row) + ". " + Text(star);
}

std::string LevelStarText::Text(const LevelStar& star) {
  // Types 3 and 4 index four-entry tables, so a sontype outside 0 to 3 gives an empty text.
  const bool checknumber = star.sontype >= 0 && star.sontype <= 3;
  switch (star.type) {
    case 1:
      return "complete the level";
    case 2:
      return "at least " + std::to_string(star.sontype) + "% HP";
    case 3:
      return checknumber ? kEnemy[static_cast<size_t>(star.sontype)] : "";
    case 4:
      return checknumber ? kFriendly[static_cast<size_t>(star.sontype)] : "";
    case 5:
      // Seconds become whole minutes, rounded down: 150 reads as 2 min.
      return "finish the level in " + std::to_string(star.sontype / 60) + " min";
    case 6:
      return "latent task success";
    case 7:
      return "success the speed competition";
    default:
      return "";
  }
}
