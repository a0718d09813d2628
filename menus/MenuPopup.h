#pragma once

#include "engine/ui/Animation.h"
#include "menus/MenuPanel.h"

// A menu pop-up that opens and closes with the clip "PopWinAnimation" on its frame (a scale-up
// from 0.1): opened at once or two frame times later, closed by the clip played backwards and
// then `disable`. The back key calls `disable` directly, without the clip.
class MenuPopup : public MenuPanel {
 public:
  // The clip's animation, on the pop-up's frame.
  engine::Ref<engine::Animation> scaleanima;
  // Open and not closing: a close tap is taken only while it is set.
  bool isshow = false;
  // The banner ad shows while the pop-up is open.
  bool usebanner = false;

  // The delayed opening: the root shown, the frame at scale 0.1 (the clip stopped first with
  // `stopfirst`), the clip played from its start two frame times later (`animplay`).
  void OpenDelayed(bool stopfirst);
  // The immediate opening: the root shown, the clip played from its start at once.
  void OpenNow();
  // The delayed opening's second half.
  void animplay();
  // The close and claim buttons: only while `isshow`, which is cleared at once; the clip plays
  // backwards and `disable` follows after the clip's length. False when the tap was ignored.
  bool CloseAnimated();
  // Closes at once: the frame back to 0.1, the back stack popped, the root hidden. A pop-up that
  // is not shown is left alone, so a close that the back key overtook pops only once.
  virtual void disable();

  // A frame of w x h with the clip under the pop-up's root, over a shade of the screen.
  static engine::Transform* Frame(MenuPopup* popup, float w, float h);
  // The dark shade over the screen under a pop-up's root; it takes the taps meant for below.
  static void Shade(engine::Transform* root);

 protected:
  // The state stack that closing pops: the menu's back stack.
  virtual void PopState();
  void FrameScale(float scale);
};
