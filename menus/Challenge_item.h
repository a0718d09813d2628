#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ChallengeRecords.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Transform;
class TweenRotation;
class Widget;
}  // namespace engine

// One card of the challenge carousel: its mode's chances (at most 3, one back every
// `chancetime` seconds, with the countdown) on the front, and after a flip its three
// difficulties with their entry level and energy cost; choosing one starts the battle.
class Challenge_item : public engine::Behaviour {
 public:
  // The mode: 6 survival, 7 team death match, 8 defend the base, 9 free for all.
  int ID = 6;
  engine::Ref<engine::GameObject> picbtn;
  engine::Ref<engine::GameObject> helpbtn;
  engine::Ref<engine::GameObject> closebtn;
  engine::Ref<engine::Label> timelabel;
  engine::Ref<engine::Label> numlabel;
  engine::Ref<engine::TweenRotation> animaku;
  engine::Ref<engine::Widget> area1wi;
  engine::Ref<engine::Widget> area2wi;
  engine::Ref<engine::Transform> midtra;
  // Named "easy", "medium", "hard".
  std::array<engine::Ref<engine::GameObject>, 3> modebtn;
  std::array<engine::Ref<engine::Widget>, 3> lockwi;
  std::array<engine::Ref<engine::Widget>, 3> unlockwi;
  std::array<engine::Ref<engine::Label>, 3> energylabel;
  std::array<engine::Ref<engine::Label>, 3> locklabel;
  engine::Ref<engine::Widget> forlockwi;
  engine::Ref<engine::Widget> forchancewi;
  engine::Ref<engine::Label> forlockinfo;
  std::string ds_challenge_challengetime;
  int ds_challenge_challengenum = 3;
  std::array<ChallengeData, 3> challdata{};
  int curlevel = 0;
  int intervaltime = 0;
  int chancetime = 14400;
  bool showtime = false;
  engine::Ref<engine::Sprite> forhint;
  std::array<engine::Ref<engine::Sprite>, 3> backhint;
  int hintindex = 0;
  float caltime = 0.0f;
  bool islostfocus = false;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  // Draws the card (front shown); true when its front new-mark is lit.
  bool enable();
  // Catches up the chances regained while away and sets up the countdown.
  void showtimeinfo();
  // "Next Chance " and the countdown, and the chances.
  void showtimefun();
  void ClickPicBtn(engine::GameObject* clicked);
  void ClickhelpBtn(engine::GameObject* clicked);
  void ClickcloseBtn(engine::GameObject* clicked);
  void clickmodeBtn(engine::GameObject* btn);
  void modeclick(int mode);
  void showarea1();
  void showarea2();

  // "pass lv" island-level " to unlock": the campaign level before openlevel.
  static std::string LockText(int openlevel);
  // The mode's name as the cards and the help show it.
  static const char* ModeName(int id);

  // A card of mode id, hidden's parts shown, under parent.
  static Challenge_item* Build(int id, engine::Transform* parent);

 private:
  // The anchor and chances into the store.
  void Save();
  void FullLabels();
};
