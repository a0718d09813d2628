/*
 * Opening shows the root, sets isshow and plays the clip, at once or through the "animplay" timer.
 * Closing runs the clip backwards and leaves the rest to the "disable" timer. Hiding the banner,
 * popping the state and hiding the root happen together in disable, which both closing paths
 * reach, so cleanup belongs there.
 */
#include "menus/MenuPopup.h"

#include "CommonBase/AdsManager.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuBackController.h"

using engine::GameObject;

namespace {

constexpr const char* kClip = "PopWinAnimation";

}  // namespace

void MenuPopup::FrameScale(float scale) {
  if (scaleanima) scaleanima->transform()->SetLocalScale({scale, scale, scale});
}

namespace {

void Banner(bool show) {
  AdsManager* ads = Korv::Singleton<AdsManager>::Instance();
  if (!ads) return;
  if (show) {
    ads->ShowBanner();
  } else {
    ads->HideBanner();
  }
}

}  // namespace

void MenuPopup::OpenDelayed(bool stopfirst) {
  Show(true);
  isshow = true;
  if (usebanner) Banner(true);
  if (stopfirst && scaleanima) scaleanima->Stop();
  FrameScale(0.1f);
  // The delay is fixed from the current frame's length: at 0.02 s per frame the clip starts after
  // 0.04 s.
  Invoke("animplay", 2.0f * engine::Time::deltaTime, [this] { animplay(); });
}

void MenuPopup::OpenNow() {
  Show(true);
  isshow = true;
  if (usebanner) Banner(true);
  // An earlier OpenDelayed may still be waiting, and its timer would restart the clip partway
  // through.
  CancelInvoke("animplay");
  ResultLayout::PlayPop(scaleanima.get(), true);
}

void MenuPopup::animplay() {
  ResultLayout::PlayPop(scaleanima.get(), true);
}

bool MenuPopup::CloseAnimated() {
  if (!isshow) return false;
  isshow = false;
  // An opening still waiting for its clip must not grow the closing frame again.
  CancelInvoke("animplay");
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  Invoke("disable", length, [this] { disable(); });
  return true;
}

void MenuPopup::disable() {
  CancelInvoke("animplay");
  // A direct call can come while CloseAnimated's timer is pending; left alone, it could hide a
  // pop-up that has been reopened since.
  CancelInvoke("disable");
  isshow = false;
  if (!IsShown()) return;
  if (usebanner) Banner(false);
  if (scaleanima) scaleanima->Stop();
  FrameScale(0.1f);
  PopState();
  Show(false);
}

void MenuPopup::PopState() {
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

void MenuPopup::Shade(engine::Transform* root) {
  engine::Sprite* shade =
      ResultLayout::Picture("shade", root, "white", engine::Vector3::zero(), 4000.0f, 4000.0f);
  shade->color = engine::Color(0.02f, 0.04f, 0.08f, 0.6f);
  engine::EventListener::Get(shade->gameObject());
}

engine::Transform* MenuPopup::Frame(MenuPopup* popup, float w, float h) {
  engine::Transform* root = popup->gameObject()->transform();
  Shade(root);
  engine::Sprite* frame = ResultLayout::Picture("frame", root, "panel", engine::Vector3::zero(), w, h);
  // The clip sits on the frame, not the root, so the shade keeps its full size while the frame
  // scales.
  popup->scaleanima = ResultLayout::PopClip(frame->gameObject());
  return frame->transform();
}
