/*
 * Computes battle rewards as plain values and saves or shows nothing itself. Team, FreeForAll and
 * Survival each fill a Challenge from their mode's data, the first two by factors through Timed
 * and the last from lists by wave. Piece drops are kept apart: SurvivalDrop picks the candidate,
 * and Roll decides whether it is won. Roll is the one function here that draws a random number.
 */
#include "battle/ResultRewards.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace {

int At(const std::vector<int32_t>& list, int w, int none = 0) {
  if (list.empty()) return none;
  // An index past the end gives the last entry and a negative one the first.
  return list[static_cast<size_t>(std::clamp(w, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

int ResultRewards::Scaled(float f, int field) {
  // The product is rounded to float before it is cut. 0.7f * 10 lies just under 7, rounds to 7.0f
  // and pays 7, where a double product would pay 6.
  const float product = f * static_cast<float>(field);
  return static_cast<int>(product);
}

int ResultRewards::Timed(float t, float ratio, int field) {
  // ratio * field is rounded first and then multiplied by t; another grouping can round
  // differently and change the reward by 1.
  const float placed = ratio * static_cast<float>(field);
  const float product = t * placed;
  return static_cast<int>(product);
}

int ResultRewards::AtLeastOne(int v) {
  return v <= 0 ? 1 : v;
}

float ResultRewards::LoseFactor(int curtaskindex) {
  if (curtaskindex == 1) return 0.3f;
  if (curtaskindex == 2) return 0.6f;
  return 0.8f;
}

float ResultRewards::TimeFactor(float timecal) {
  // timecal counts down: 300 gives 0, 75 gives 0.75 and 0 gives 1, so longer matches pay more.
  return (300.0f - timecal) / 300.0f;
}

ResultRewards::Challenge ResultRewards::Team(bool dtb, bool win, float t, float ratio,
                                             const ChallengeData& c) {
  Challenge r;
  if (win) {
    // Defending the base pays its whole reward whatever the time.
    const float tw = dtb ? 1.0f : t;
    r.barexp = Timed(tw, ratio, c.exp);
    // The bar keeps the value from before the minimum. With t 0.1, ratio 1 and a field of 5,
    // barexp is 0 while 1 point is paid.
    r.exp = AtLeastOne(r.barexp);
    r.gold = AtLeastOne(Timed(tw, ratio, c.money));
    r.diamond = AtLeastOne(Timed(tw, ratio, c.diamond));
    r.hasdiamond = true;
    r.piece = true;
    // The base defended shows the gain it saves on the bar; team death match the raw one.
    if (dtb) r.barexp = r.exp;
  } else {
    // A loss uses its own fields and always counts the time, also when the base was defended.
    // Diamonds and the two flags keep their defaults of 0 and false.
    r.barexp = Timed(t, ratio, c.falseexp);
    r.exp = AtLeastOne(r.barexp);
    r.gold = AtLeastOne(Timed(t, ratio, c.falsemoney));
  }
  return r;
}

ResultRewards::Challenge ResultRewards::FreeForAll(float t, int ranknum, const std::array<float, 5>& ratios,
                                                   const ChallengeData& c) {
  const float ratio = ratios[static_cast<size_t>(std::clamp(ranknum, 0, 4))];
  Challenge r;
  r.exp = AtLeastOne(Timed(t, ratio, c.exp));
  r.gold = AtLeastOne(Timed(t, ratio, c.money));
  r.diamond = AtLeastOne(Timed(t, ratio, c.diamond));
  r.barexp = r.exp;
  r.hasdiamond = true;
  r.piece = ranknum <= 2;
  return r;
}

ResultRewards::Challenge ResultRewards::Survival(const SurData& s, int w) {
  Challenge r;
  r.exp = At(s.explist, w);
  r.gold = At(s.moneylist, w);
  // Only the diamonds are raised to at least 1; experience and gold are paid as listed, even when
  // that is 0.
  r.diamond = AtLeastOne(At(s.gemlist, w));
  r.barexp = r.exp;
  r.hasdiamond = true;
  r.piece = true;
  return r;
}

DropItem ResultRewards::SurvivalDrop(const SurData& s, int w) {
  DropItem d;
  // An empty list gives -1, the id that Drops and Roll treat as no drop.
  d.dropid = At(s.piecelist, w, -1);
  d.gailv = At(s.gailvlist, w);
  return d;
}

bool ResultRewards::Drops(int dropid, int gailv, int roll) {
  // With rolls from 1 to 100, gailv acts as a percentage: 30 wins on 1 to 30, 0 never wins and 100
  // always does.
  return dropid != -1 && roll <= gailv;
}

bool ResultRewards::Roll(int dropid, int gailv) {
  if (dropid == -1) return false;
  return Drops(dropid, gailv, engine::Random::RangeInclusive(1, 100));
}
