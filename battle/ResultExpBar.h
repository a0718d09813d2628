#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// The experience bar of every result screen: it runs in 2 s from the stored total to the total
// with this battle's gain, shows the rank badges, and opens the rank-up pop-up once when it
// enters the next rank.
class ResultExpBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> expslider;
  engine::Ref<engine::Sprite> currankflag;
  engine::Ref<engine::Sprite> nextrankflag;
  engine::Ref<engine::Label> exp_label;
  float curexp = 0.0f;
  float rateexp = 0.0f;
  int endexp = 0;
  bool exprunflag = false;
  // The rank-up trigger: the pop-up was opened, the rank the bar started in.
  bool poprankui = false;
  int firstlevel = 0;
  bool temp_first = false;
  // A prompt of the screen (the rating prompt, the first-loss guide) holds the pop-up back
  // while it shows.
  bool held = false;

  // Starts the run from `from` by `gain`.
  void Begin(int from, int gain);
  void Update() override;
  void expshow(int expnum);
  void showrankeui(int level);
};
