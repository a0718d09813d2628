/*
 * Turns an experience total into a level, a rank name and the progress towards the next rank.
 * Walking down the step table pays for each step out of the remainder; what is left is the
 * experience inside the reached rank.
 */
#include "foundation/ExpRanks.h"

const std::array<std::string, 19> ExpRanks::rankname{"Airman Basic",
                                                     "Airman",
                                                     "Airman First Class",
                                                     "Senior Airman",
                                                     "Staff Sergeant",
                                                     "Technical Sergeant",
                                                     "Master Sergeant",
                                                     "Chief Master Sergeant",
                                                     "Second Lieutenant",
                                                     "First Lieutenant",
                                                     "Captain",
                                                     "Major",
                                                     "Lieutenant Colonel",
                                                     "Colonel",
                                                     "Brigadier General",
                                                     "Major General",
                                                     "Lieutenant General",
                                                     "General",
                                                     "General of the Air Force"};

expdata ExpRanks::Of(int total) {
  int remainder = total;
  size_t index = 0;
  for (size_t i = 0; i < playerExp.size(); ++i) {
    // A total of 500 pays 160 and 307 and keeps 33: index is 2, so level 3, "Airman First Class",
    // 33 of 1010. Below 160 nothing is paid and index stays 0.
    if (remainder >= playerExp[i]) {
      remainder -= playerExp[i];
      index = i + 1;
    }
  }
  expdata e;
  e.allexp = total;
  e.level = static_cast<int>(index) + 1;
  e.name = rankname[index];
  e.curexp = remainder;
  // At the top rank index is 18: there is no further step or name, and both fields keep their
  // defaults.
  if (index < playerExp.size()) {
    e.maxexp = playerExp[index];
    e.nextname = rankname[index + 1];
  }
  return e;
}
