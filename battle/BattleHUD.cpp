/*
 * Builds the battle HUD out of code and hands the finished widgets to the components that move
 * them. Build makes the root with UIController and UIweaponCDcon, then calls one function per
 * group; each creates its widgets and stores references in those controllers or in the radar's
 * own. Displays hang under the shaken node and controls under a separate one. Positions are
 * measured from the screen centre, with 240 as the top edge and half of screenRatioWidth as the
 * side edge. Markers are made in advance as pools and wait at a parking position until they are
 * needed.
 */
#include "battle/BattleHUD.h"

#include <cmath>
#include <string>

#include "battle/TickMove.h"
#include "battle/UIController.h"
#include "battle/UIhole.h"
#include "battle/UIshake.h"
#include "battle/UIweaponCDcon.h"
#include "battle/minimapcontroller.h"
#include "combat/Joystick.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UIRoot.h"
#include "foundation/GlobalInf.h"

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::Sprite;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Widget;

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kEnemy{1.0f, 0.24f, 0.2f, 1.0f};
// Arrows and radar marks of friends use this blue, but their health bars have a green of their
// own, set in Markers.
constexpr Color kFriend{0.35f, 0.62f, 1.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kAmber{1.0f, 0.78f, 0.25f, 1.0f};

// Widget depths: markers under instruments, holes over both, controls on top.
constexpr int kMarkerDepth = 2, kInstrumentDepth = 10, kHoleDepth = 16, kControlDepth = 20;

// Creates an empty child at z = 0. Make puts its widgets on such nodes, and the groups use them as
// plain parents.
Transform* Node(const std::string& name, Transform* parent, Vector2 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
  return go->transform();
}

// The depth is an absolute value and not an offset from the parent's, so a child can be drawn
// behind its parent.
template <class W>
W* Make(const std::string& name, Transform* parent, Vector2 at, Vector2 size, int depth) {
  W* w = Node(name, parent, at)->gameObject()->AddComponent<W>();
  w->SetDimensions(size.x, size.y);
  w->depth = depth;
  return w;
}

Sprite* Pic(const std::string& name, const char* sprite, Transform* parent, Vector2 at, Vector2 size,
            int depth, Color color = kWhite) {
  Sprite* s = Make<Sprite>(name, parent, at, size, depth);
  s->spriteName = sprite;
  s->color = color;
  return s;
}

Label* Text(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float font, int depth,
            engine::TextAlignment align = engine::TextAlignment::Center, Color color = kWhite) {
  Label* l = Make<Label>(name, parent, at, size, depth);
  l->fontSize = font;
  l->alignment = align;
  l->color = color;
  return l;
}

// A pop-in: the frame shrinks onto its target.
engine::PlayTween* PopIn(GameObject* go) {
  auto* scale = go->AddComponent<engine::TweenScale>();
  scale->from = Vector3(1.8f, 1.8f, 1.0f);
  scale->to = Vector3(1.0f, 1.0f, 1.0f);
  scale->duration = 0.18f;
  // The tween starts disabled, so the frame keeps its normal size until the returned PlayTween is
  // told to play.
  scale->enabled = false;
  return go->AddComponent<engine::PlayTween>();
}

// The tween is returned disabled. A caller that wants it to run from the start must enable it, as
// the missile warning does.
engine::TweenAlpha* Fade(GameObject* go, float from, float to, float duration, engine::TweenStyle style) {
  auto* tween = go->AddComponent<engine::TweenAlpha>();
  tween->from = from;
  tween->to = to;
  tween->duration = duration;
  tween->style = style;
  tween->enabled = false;
  return tween;
}

// Deactivates the whole object with its children. Setting enabled to false, as for the red frames,
// turns off that one component and leaves the object active.
void Hide(engine::Component* c) {
  c->gameObject()->SetActive(false);
}

// Fills the marker pools, kUnits entries for each kind. Each pass appends one entry to every list
// of the pool, so index i picks the frame, bar, arrow and name of the same slot; an entry left out
// would shift the slots after it.
void Markers(UIController* hud, Transform* root) {
  hud->dirflag_parent = Node("dirflags", root);
  hud->dirflagfri_parent = Node("dirflags_fri", root);
  hud->hp_parent = Node("hps", root);
  hud->hpfri_parent = Node("hps_fri", root);
  hud->lockframe_parent = Node("lockframes", root);
  hud->ai_name_parent = Node("names", root);
  const Vector2 park{hud->disappearPos.x, hud->disappearPos.y};
  for (int i = 0; i < BattleHUD::kUnits; ++i) {
    const std::string n = std::to_string(i);
    Sprite* frame = Pic("bodyframe", "DT_A_suoDing_01", hud->lockframe_parent, park, {40, 40}, kMarkerDepth);
    // The red frame is a child of the plain one and moves with it. It is larger, 56 against 40,
    // and one depth higher, so both can be seen together.
    Sprite* red = Pic("redframe" + n, "hud_lockframe", frame->transform(), {}, {56, 56}, kMarkerDepth + 1,
                      Color(1, 0, 0, 1));
    red->enabled = false;
    hud->frameflagsAnima.emplace_back(PopIn(red->gameObject()));
    hud->frameflags.emplace_back(frame);
    hud->frameflags_red.emplace_back(red);
    Hide(frame);

    for (const bool friendly : {false, true}) {
      Transform* hpParent = friendly ? hud->hpfri_parent.get() : hud->hp_parent.get();
      Sprite* bar = Pic(n, "hud_bar", hpParent, park, {42, 5}, kMarkerDepth + 1,
                        friendly ? Color(0.3f, 0.85f, 0.4f, 1) : kEnemy);
      // The backing is 46 by 7 behind a bar of 42 by 5, which leaves a dark border of 2 units at
      // the ends and 1 above and below. It is a child of the bar but has the lower depth, and is
      // therefore drawn behind it.
      Pic("back", "hud_bar", bar->transform(), {}, {46, 7}, kMarkerDepth, Color(0.05f, 0.07f, 0.1f, 0.75f));
      (friendly ? hud->fri_hplist : hud->hplist).emplace_back(bar);
      Hide(bar);

      Transform* arrowParent = friendly ? hud->dirflagfri_parent.get() : hud->dirflag_parent.get();
      Sprite* arrow =
          Pic(n, "DT_A_jiantou_01", arrowParent, park, {30, 30}, kMarkerDepth, friendly ? kFriend : kEnemy);
      (friendly ? hud->fri_dirflags : hud->dirflags).emplace_back(arrow);
      Hide(arrow);

      // Names of both sides share one parent, unlike bars and arrows; the object name and the two
      // lists keep them apart.
      Label* name =
          Text(friendly ? "friname" : "name", hud->ai_name_parent, park, {140, 16}, 13, kMarkerDepth);
      (friendly ? hud->friplanenames : hud->aiplanenames).emplace_back(name);
      Hide(name);
    }
  }
  hud->Desflag = Pic("Desflag", "hud_dest", root, park, {40, 40}, kMarkerDepth, Color(0.4f, 1.0f, 0.55f, 1));
  Hide(hud->Desflag.get());
  hud->Desdirflag = Pic("Desdirflag", "hud_dest_arrow", root, park, {30, 30}, kMarkerDepth);
  Hide(hud->Desdirflag.get());
}

void Aim(UIController* hud, Transform* root) {
  const Vector2 park{hud->disappearPos.x, hud->disappearPos.y};
  hud->aiAimFlag = Pic("aiAimFlag", "hud_lead", root, park, {22, 22}, kMarkerDepth + 3);
  Hide(hud->aiAimFlag.get());
  // This sight is not hidden like its neighbours: it is active from the start and simply parked.
  hud->playerAimFlag = Pic("playerAimFlag", "hud_aim", root, park, {58, 58}, kMarkerDepth + 4, kGreen);
  hud->frameflag_yellow =
      Pic("frameflag_yellow", "hud_lockframe", root, park, {62, 62}, kMarkerDepth + 2, hud->yellowcolor);
  hud->yellow_frameAnima = PopIn(hud->frameflag_yellow->gameObject());
  Hide(hud->frameflag_yellow.get());
}

// A boxed readout with its label.
Label* Readout(const char* name, Transform* parent, Vector2 at, Vector2 size, float font) {
  // The returned value is the label, and the box is its parent. Instruments relies on this to
  // reach the timer's box through the label.
  Transform* box = Pic(name, "hud_box", parent, at, size, kInstrumentDepth)->transform();
  return Text("label", box, {}, size, font, kInstrumentDepth + 1);
}

// A dial tape: ticks on an arc of radius r round `centre`, read at angle `reading`.
TickMove* Dial(const char* name, Transform* parent, Vector2 centre, float reading, bool isspeed, int count,
               float maxval) {
  Transform* t = Node(name, parent, centre);
  auto* tape = t->gameObject()->AddComponent<TickMove>();
  tape->isspeed = isspeed;
  tape->maxval = maxval;
  const float b = isspeed ? -20.0f : -80.0f;
  constexpr float r = 110.0f;
  for (int i = 0; i < count; ++i) {
    // Ticks are 10 degrees apart, going down from reading - b. For speed the first is at 20
    // degrees and i = 2 lies at the reading angle 0; for altitude the first is at 260 and i = 8
    // lies at 180. The 36 speed ticks make a full circle, while the 12 altitude ticks cover an arc
    // of 110 degrees.
    const float phi = reading - b - 10.0f * static_cast<float>(i);
    const float rad = phi * engine::Mathf::Deg2Rad;
    // Even ticks are longer and brighter, which gives one major tick every 20 degrees.
    const bool major = i % 2 == 0;
    Sprite* tick =
        Pic(std::to_string(i), "hud_bar", t, {r * std::cos(rad), r * std::sin(rad)},
            major ? Vector2(18, 3) : Vector2(10, 2), kInstrumentDepth, Color(1, 1, 1, major ? 0.95f : 0.7f));
    // Turns the tick by its own angle, so that its long side points along the radius.
    tick->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, phi));
    tape->ticks.emplace_back(tick);
  }
  // Sets the tape to a reading of zero; this has to follow the loop, since the ticks must be in
  // the list first.
  tape->scrollmove(0.0f);
  return tape;
}

void Instruments(UIController* hud, Transform* root, float w) {
  const float top = 240.0f, left = -w * 0.5f;
  // Speed (left) and altitude (right) tapes with their readouts and index marks.
  hud->speedtick = Dial("speedtick", root, {-330, 40}, 0.0f, true, 36, 40.0f);
  // The tick at the reading angle sits at x = -330 + 110 = -220, and the index mark at -207 is
  // just beside it. The altitude side mirrors this with 220 and 207, so a new radius in Dial means
  // moving both marks.
  hud->speedlabel = Readout("speed", root, {-276, 40}, {80, 26}, 17);
  Pic("speedindex", "hud_index", root, {-207, 40}, {12, 14}, kInstrumentDepth);
  Text("speedcaption", root, {-276, 62}, {80, 14}, 11, kInstrumentDepth)->text = "SPEED";
  hud->heighttick = Dial("heighttick", root, {330, 40}, 180.0f, false, 12, 2500.0f);
  hud->heightlabel = Readout("height", root, {276, 40}, {80, 26}, 17);
  Sprite* index = Pic("heightindex", "hud_index", root, {207, 40}, {12, 14}, kInstrumentDepth);
  index->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
  hud->heightsp = Pic("heightsp", "CZ_A_BiaoShi_1", root, {276, 65}, {18, 18}, kInstrumentDepth);
  hud->heightanima = Fade(hud->heightsp->gameObject(), 1.0f, 0.15f, 0.3f, engine::TweenStyle::PingPong);

  // Match timer, top centre; shown by the modes that time the battle.
  hud->timelabel = Readout("time", root, {0, top - 26}, {100, 30}, 20);
  // Takes the box around the label, so that switching the timer off removes the frame as well as
  // the digits.
  hud->timeobj = hud->timelabel->transform()->parent()->gameObject();
  hud->timeobj->SetActive(false);

  // Player's health, top left after the pause and settings buttons.
  Text("hpcaption", root, {left + 120, top - 26}, {30, 16}, 14, kInstrumentDepth)->text = "HP";
  // The bar is 212 wide around left + 246 and so covers left + 140 to left + 352. It clears the
  // caption, which ends at left + 135, and the settings button, which ends at left + 99.
  Sprite* back = Pic("player_hp", "hud_box", root, {left + 246, top - 26}, {212, 16}, kInstrumentDepth);
  hud->player_hp = back->gameObject()->AddComponent<engine::Slider>();
  hud->playerhp_for = Pic("fill", "hud_bar", back->transform(), {}, {204, 9}, kInstrumentDepth + 1,
                          Color(0.35f, 0.9f, 0.45f, 1));
  hud->player_hp->foreground = hud->playerhp_for;
  hud->player_hp->SetValue(1.0f);

  // Kill feed under the health bar.
  hud->fight_info = Text("fight_info", root, {left + 16, top - 60}, {420, 60}, 15, kInstrumentDepth,
                         engine::TextAlignment::Left);
  // With this pivot the position is the upper left corner of the text, so the feed grows down from
  // under the health bar.
  hud->fight_info->pivot = engine::Pivot::TopLeft;

  // Messages: the centre line fades in and out; the lower line holds the respawn countdown.
  Widget* line = Make<Widget>("hitinfo", root, {0, 180}, {520, 30}, kInstrumentDepth);
  // The line stays active but transparent, and the tween from 0 to 1 brings it in without
  // switching objects on.
  line->SetAlpha(0.0f);
  hud->hitinfo_anim = Fade(line->gameObject(), 0.0f, 1.0f, 0.3f, engine::TweenStyle::Once);
  // The first battle's messages fade while its game time stands still.
  hud->hitinfo_anim->ignoreTimeScale = true;
  Pic("box", "hud_box", line->transform(), {}, {520, 30}, kInstrumentDepth);
  hud->hitinfo_label = Text("label", line->transform(), {}, {510, 30}, 18, kInstrumentDepth + 1,
                            engine::TextAlignment::Center, kAmber);
  hud->hitinfo_label_down = Text("hitinfo_down", root, {0, -96}, {520, 30}, 22, kInstrumentDepth,
                                 engine::TextAlignment::Center, kAmber);

  // Incoming-missile warning under the fighter, clear of the targets ahead; blinking while shown.
  hud->missilelockwi = Make<Widget>("missilelock", root, {0, -132}, {230, 30}, kInstrumentDepth);
  hud->missilelockwi->SetAlpha(0.0f);
  Sprite* warning =
      Pic("box", "hud_warning", hud->missilelockwi->transform(), {}, {230, 30}, kInstrumentDepth);
  // The blink runs all the time on the inner box. The alpha of the parent widget decides whether
  // it can be seen, so showing the warning takes one value and no restart of the tween.
  Fade(warning->gameObject(), 1.0f, 0.35f, 0.3f, engine::TweenStyle::PingPong)->enabled = true;
  Text("label", warning->transform(), {}, {220, 30}, 17, kInstrumentDepth + 1)->text = "MISSILE LOCKED";
}

// The disc is 150 across and centred 82 from the side edge, which leaves 7 units there; its top at
// 158 + 75 = 233 leaves the same 7 below the upper edge.
void Radar(Transform* root, float w) {
  Transform* radar = Node("minimap", root, {w * 0.5f - 82.0f, 158.0f});
  auto* map = radar->gameObject()->AddComponent<minimapcontroller>();
  Transform* disc = Node("disc", radar);
  map->minimapObj = disc;
  map->sector = Pic("sector", "hud_radar", disc, {}, {150, 150}, kInstrumentDepth);
  map->showDis = 2000.0f;
  const Vector3 park = map->disappearpos;
  // Adds one pool of kRadarMarks marks to the given list. Marks are parked at the map's
  // disappearpos but stay active, whereas the task mark below is hidden as well.
  auto marks = [&](const char* name, const char* sprite, Vector2 size, Color color, auto& list) {
    for (int i = 0; i < BattleHUD::kRadarMarks; ++i) {
      Sprite* s = Pic(name, sprite, disc, {park.x, park.y}, size, kInstrumentDepth + 1, color);
      list.emplace_back(s->transform());
    }
  };
  marks("planeflag", "hud_radar_plane", {11, 11}, kEnemy, map->planeflag);
  marks("shipflag", "hud_radar_ship", {10, 12}, kEnemy, map->shipflag);
  marks("building", "hud_radar_building", {8, 8}, kEnemy, map->building);
  marks("planeflag_fri", "hud_radar_plane", {11, 11}, kFriend, map->planeflag_fri);
  marks("shipflag_fri", "hud_radar_ship", {10, 12}, kFriend, map->shipflag_fri);
  marks("building_fri", "hud_radar_building", {8, 8}, kFriend, map->building_fri);
  Sprite* task = Pic("task_desflag", "hud_radar_task", disc, {park.x, park.y}, {12, 12}, kInstrumentDepth + 2,
                     Color(0.4f, 1.0f, 0.55f, 1));
  map->task_desflag = task->transform();
  Hide(task);
  // The player's own mark, at the centre, nose up.
  Pic("player", "hud_radar_plane", radar, {}, {13, 13}, kInstrumentDepth + 3);
}

void Holes(UIController* hud, Transform* root) {
  hud->holeparent = Node("holes", root);
  for (int i = 0; i < BattleHUD::kHoles; ++i) {
    Sprite* s = Pic(std::to_string(i), "hud_hole", hud->holeparent, {}, {110, 110}, kHoleDepth);
    auto* hole = s->gameObject()->AddComponent<UIhole>();
    // The lifetime equals the 2.5 seconds of the fade on the next line; keep the two equal, so
    // that a hole ends when it has become invisible.
    hole->limitedtime = 2.5f;
    hole->selfalpha = Fade(s->gameObject(), 1.0f, 0.0f, 2.5f, engine::TweenStyle::Once);
    hud->holes.emplace_back(hole);
    Hide(s);
  }
}

// A round button with its icon; its listener takes the taps.
Sprite* Button(const char* name, const char* icon, Transform* parent, Vector2 at, float d) {
  Sprite* face = Pic(name, "hud_button", parent, at, {d, d}, kControlDepth);
  // The icon takes 46 % of the diameter and sits a little above the centre, which leaves room for
  // the count that FireButton puts in the lower part.
  Pic("icon", icon, face->transform(), {0, d * 0.08f}, {d * 0.46f, d * 0.46f}, kControlDepth + 2);
  engine::EventListener::Get(face->gameObject());
  return face;
}

// A fire button with its ammunition fill and count.
Sprite* FireButton(const char* name, const char* icon, Transform* parent, Vector2 at, float d, Color fill,
                   engine::Ref<Sprite>* fillSprite, engine::Ref<Label>& count) {
  Sprite* face = Button(name, icon, parent, at, d);
  // A null fillSprite means a button without an ammunition fill, as the decoy button has; the
  // count is made in either case. The fill is drawn over the face but below the icon and the
  // count.
  if (fillSprite) {
    Sprite* f =
        Pic("fill", "hud_button_fill", face->transform(), {}, {d - 12, d - 12}, kControlDepth + 1, fill);
    f->fillDirection = engine::FillDirection::Vertical;
    *fillSprite = f;
  }
  // Only the gun, with a diameter of 104, passes the limit of 90 and gets the larger digits; the
  // others, 74 and 64, get size 14.
  count =
      Text("count", face->transform(), {0, -d * 0.3f}, {d, 16}, d > 90 ? 16.0f : 14.0f, kControlDepth + 3);
  return face;
}

void Controls(UIController* hud, UIweaponCDcon* ammo, Transform* root, float w) {
  const float right = w * 0.5f, top = 240.0f;
  // The stick: left half of the screen, lower two thirds.
  Transform* stickObject = Node("Joystick", root, {-right, -240.0f});
  // The object is inactive while the stick's fields are filled in and is switched on again at the
  // end, so that Joystick does not start half connected.
  stickObject->gameObject()->SetActive(false);
  auto* stick = stickObject->gameObject()->AddComponent<Joystick>();
  stick->allstick = stickObject->gameObject()->AddComponent<Widget>();
  // The touch area is half the screen wide and 320 of the 480 units high. The stick's node itself
  // stands at the lower left corner.
  stick->joyStickAreaBtn = Make<Widget>("joyStickAreaBtn", stickObject, {}, {right, 320.0f}, 0);
  stick->outsideCircle = Pic("outsideCircle", "stick_base", stickObject, {}, {120, 120}, kControlDepth);
  stick->insideCircle = Pic("insideCircle", "stick_knob", stickObject, {}, {56, 56}, kControlDepth + 1);
  // A straight line from (-1, -1) to (1, 1): the tilt passes through unchanged, so 0.5 gives 0.5.
  stick->gravityCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
  // The keys tilt a device lying flat on the desk (engine Input), so flat is the neutral hold:
  // no key held reads as level flight.
  stick->gravityOffsetX = 0.0f;
  stickObject->gameObject()->SetActive(true);
  hud->joystickwi = stick->allstick;

  // Throttle: placed by its anchor for the control scheme.
  Widget* throttle = Make<Widget>("speedwi", root, {}, {64, 132}, kControlDepth);
  throttle->SetAlpha(0.3f);
  hud->speedwi = throttle;
  hud->speedanchor = throttle->gameObject()->AddComponent<engine::Anchor>();
  hud->speedanchor->relativeOffset = {0.2f, -0.35f};
  // The two buttons are 62 across at 34 above and below the centre, so they reach 65 of the
  // widget's half height of 66 and keep a gap of 6 between them.
  hud->accflagBtn = engine::EventListener::Get(
      Button("accbtn", "hud_icon_up", throttle->transform(), {0, 34}, 62)->gameObject());
  hud->decflagBtn = engine::EventListener::Get(
      Button("decbtn", "hud_icon_down", throttle->transform(), {0, -34}, 62)->gameObject());

  // Fire buttons, bottom right.
  const Color gunFill{1.0f, 0.75f, 0.2f, 0.38f}, missileFill{0.3f, 0.85f, 1.0f, 0.38f};
  // The gun button's right and lower edges are both 20 units from the screen's: 72 - 52 = 20 at
  // the side, and -168 - 52 = -220 below. FireButton stores the fill and count straight into the
  // ammunition controller; the HUD controller gets the listener.
  Sprite* gun = FireButton("machinegunbtn", "hud_icon_gun", root, {right - 72, -168}, 104, gunFill,
                           &ammo->machinegunFillSprite, ammo->machinegunlabel);
  hud->machinegunbtn = engine::EventListener::Get(gun->gameObject());
  Sprite* multi = FireButton("missilebtn", "hud_icon_salvo", root, {right - 178, -190}, 74, missileFill,
                             &ammo->missileFillSprite, ammo->missilelabel);
  hud->missilebtn = engine::EventListener::Get(multi->gameObject());
  hud->missile_red_flag = Pic("lockmark", "hud_lockframe", multi->transform(), {26, 26}, {24, 24},
                              kControlDepth + 3, Color(1, 0.15f, 0.1f, 1));
  hud->missile_red_flag->enabled = false;
  Sprite* single =
      FireButton("singlemissilebtn", "hud_icon_missile", root, {right - 178, -100}, 74,
                 {1.0f, 0.85f, 0.2f, 0.38f}, &ammo->singlemissileFillSprite, ammo->singlemissilelabel);
  hud->singlemissilebtn = engine::EventListener::Get(single->gameObject());
  hud->missile_yellow_flag = Pic("lockmark", "hud_lockframe", single->transform(), {26, 26}, {24, 24},
                                 kControlDepth + 3, hud->yellowcolor);
  hud->missile_yellow_flag->enabled = false;
  Sprite* decoy = FireButton("youdaodanbtn", "hud_icon_flare", root, {right - 72, -72}, 64, {}, nullptr,
                             ammo->youdaodanlabel);
  decoy->SetAlpha(0.3f);
  hud->youdaodan_flag = decoy;
  hud->youdaodanbtn = engine::EventListener::Get(decoy->gameObject());
  // The order is single missile, salvo, decoy, which differs from the order of creation above. The
  // entries are told apart by position alone, so keep it.
  ammo->weaponobj = {single->gameObject(), multi->gameObject(), decoy->gameObject()};

  // Pause and settings, top left.
  hud->pausebtn = engine::EventListener::Get(
      Button("pausebtn", "hud_icon_pause", root, {-right + 30, top - 26}, 42)->gameObject());
  hud->setbtn = engine::EventListener::Get(
      Button("setbtn", "hud_icon_settings", root, {-right + 78, top - 26}, 42)->gameObject());
}

}  // namespace

// The screen width is read once here, so GlobalInf::InitScreen has to come first, and a later
// change of width does not move the widgets. The caller gets the controller, through which the
// rest of the HUD can be reached.
UIController* BattleHUD::Build() {
  const float w = GlobalInf::screenRatioWidth;
  GameObject* rootObject = GameObject::Create("HUD Root");
  rootObject->AddComponent<engine::UIRoot>();
  auto* hud = rootObject->AddComponent<UIController>();
  auto* ammo = rootObject->AddComponent<UIweaponCDcon>();
  hud->weaponUIcon = ammo;

  // The displays shake after a hit; the controls stay where the fingers are.
  Transform* shaken = Node("HUD", rootObject->transform());
  auto* shake = rootObject->AddComponent<UIshake>();
  shake->m_transform = shaken;
  hud->shakeui = shake;

  Markers(hud, shaken);
  Aim(hud, shaken);
  Instruments(hud, shaken, w);
  Radar(shaken, w);
  Holes(hud, shaken);
  Controls(hud, ammo, Node("controls", rootObject->transform()), w);
  return hud;
}
