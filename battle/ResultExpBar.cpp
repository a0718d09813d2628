/*
 * Animates the experience total from its old to its new value. Begin sets the range and speed,
 * Update moves the value on each frame, and expshow turns it into a rank, a fill and badges
 * through GetExp. expshow then hands the rank to showrankeui, which remembers the first one it
 * gets and compares the later ones with it.
 */
#include "battle/ResultExpBar.h"

#include <string>

#include "battle/GameUIController.h"
#include "engine/core/Time.h"
#include "foundation/GamePlayerprefs.h"

void ResultExpBar::Begin(int from, int gain) {
  curexp = static_cast<float>(from);
  endexp = from + gain;
  // Half the gain per second makes the run last 2 s for any gain: 300 points run at 150 per
  // second.
  rateexp = static_cast<float>(gain) * 0.5f;
  // This first call also records the starting rank, so it has to come before the value moves.
  expshow(from);
  exprunflag = true;
}

void ResultExpBar::Update() {
  if (!exprunflag) return;
  if (curexp < static_cast<float>(endexp)) {
    curexp += engine::Time::deltaTime * rateexp;
  } else {
    // The run ends on the exact total, not on a value a long frame has carried past it. A gain of
    // 0 comes here on the first Update.
    curexp = static_cast<float>(endexp);
    exprunflag = false;
  }
  expshow(static_cast<int>(curexp));
}

void ResultExpBar::expshow(int expnum) {
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (!prefs) return;
  const expdata e = prefs->GetExp(expnum);
  // Above 18 there is no next rank, so the bar is full, without numbers or a second badge.
  if (e.level > 18) {
    if (expslider) expslider->fillAmount = 1.0f;
    if (exp_label) exp_label->text.clear();
    if (currankflag) {
      currankflag->spriteName = "19." + e.name;
      currankflag->SetDimensions(56.0f, 48.0f);
    }
    if (nextrankflag) nextrankflag->enabled = false;
  } else {
    if (expslider)
      expslider->fillAmount =
          e.maxexp > 0 ? static_cast<float>(e.curexp) / static_cast<float>(e.maxexp) : 0.0f;
    if (exp_label) exp_label->text = std::to_string(e.curexp) + "/" + std::to_string(e.maxexp);
    if (currankflag) {
      currankflag->spriteName = std::to_string(e.level) + "." + e.name;
      currankflag->SetDimensions(e.level < 15 ? 40.0f : 56.0f, e.level < 15 ? 44.0f : 48.0f);
    }
    if (nextrankflag) {
      nextrankflag->enabled = true;
      nextrankflag->spriteName = std::to_string(e.level + 1) + "." + e.nextname;
      // This badge belongs to level + 1, so its size changes at 14 where the current badge changes
      // at 15.
      nextrankflag->SetDimensions(e.level < 14 ? 40.0f : 56.0f, e.level < 14 ? 44.0f : 48.0f);
    }
  }
  showrankeui(e.level);
}

void ResultExpBar::showrankeui(int level) {
  if (poprankui) return;
  // The rank the bar starts in is recorded even while a prompt holds the pop-up back, so the
  // pop-up can still open when the prompt closes.
  if (!temp_first) {
    temp_first = true;
    firstlevel = level;
    return;
  }
  if (held || level != firstlevel + 1) return;
  poprankui = true;
  if (GameUIController::instance) GameUIController::instance->enable_rankui();
}
