/*
 * Checks what the battle HUD draws: markers over units, missile locks, gauges, warnings, messages
 * and buttons. The tests call the HUD with screen pixels or raw readings and then read back the
 * position, colour, sprite or text of its widgets, running frames where an effect needs time.
 * LockTest adds a fighter and an ammunition load, because locks and fire buttons also depend on
 * the fighter's targets and the rounds left. Order matters there: a unit's plain frame has to be
 * placed before its red lock is asked for, as the lock measures from that frame to the cross.
 */
#include <string>
#include <vector>

#include "battle/TickMove.h"
#include "battle/UIhole.h"
#include "battle/UIshake.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "tests/battle/HUDFixture.h"

using engine::GameObject;
using engine::Vector3;
using hudtest::HUDTest;

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

// Uses EXPECT so that all three axes are reported on a mismatch; `what` tells which case or widget
// failed.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(HUDTest, PixelsMapToHudUnitsFromTheScreenCentre) {
  // The HUD is 480 units high on any screen, so the scale is height / 480: 1.5 at 720 and 2.25 at
  // 1080. `up` is added after scaling and z is dropped. For 1281 pixels the integer half is 640,
  // which leaves 641 to the right edge.
  struct Case {
    int w, h;
    Vector3 pixels;
    float up;
    Vector3 hud;
  } cases[] = {
      {1280, 720, {640, 360, 0}, 0, {0, 0, 0}},
      {1280, 720, {0, 0, 0}, 0, {-640 / 1.5f, -240, 0}},
      {1280, 720, {1280, 720, 5}, 0, {640 / 1.5f, 240, 0}},
      {1280, 720, {640, 360, 0}, 22, {0, 22, 0}},
      {2400, 1080, {2400, 540, 0}, 35, {1200 / 2.25f, 35, 0}},
      {1281, 721, {1281, 721, 0}, 0, {641 * 480 / 721.0f, 361 * 480 / 721.0f, 0}},  // integer halves
  };
  for (const Case& c : cases) {
    engine::Screen::width = c.w;
    engine::Screen::height = c.h;
    // The scale is derived from the screen size, so this has to follow both assignments.
    GlobalInf::InitScreen();
    ExpectNear(UIController::ToHUD(c.pixels, c.up), c.hud, std::to_string(c.w) + "x" + std::to_string(c.h));
  }
}

TEST_F(HUDTest, MarkersFollowTheirUnitsAndParkAtAZeroPosition) {
  const Vector3 at{740, 460, 3};  // HUD (66.67, 66.67)
  hud->ai_frameshow(at, 3, true, AI_TYPE::aiplane);
  hud->ai_showHP(at, 3, true);
  hud->ai_nameshow(at, 3, true);
  hud->fri_nameshow(at, 4, true);
  hud->ai_dirshow(at, 3, true, 0.5f, AI_TYPE::aiship);
  // 100 pixels from the centre at 1.5 pixels a unit. The bar and the name sit 22 and 35 units
  // above the frame whatever the scale is.
  const float u = 100 / 1.5f;
  ExpectNear(hud->frameflags[3]->transform()->localPosition(), {u, u, 0}, "frame");
  ExpectNear(hud->hplist[3]->transform()->localPosition(), {u, u + 22, 0}, "health bar");
  ExpectNear(hud->aiplanenames[3]->transform()->localPosition(), {u, u + 35, 0}, "name");
  // The bracketed prefix is inline colour markup, red for enemies and blue for friends, so
  // comparisons must include it.
  EXPECT_EQ(hud->aiplanenames[3]->text, "[FF0000]" + GlobalInf::ai_names[3] + "[-]");
  EXPECT_EQ(hud->friplanenames[4]->text, "[0000FF]" + GlobalInf::fri_names[4] + "[-]");
  EXPECT_TRUE(hud->frameflags[3]->gameObject()->activeSelf());
  // The arrow points away from the centre (up-right at 45 degrees) and takes the scale.
  engine::Transform* arrow = hud->dirflags[3]->transform();
  ExpectNear(arrow->up(), Vector3(1, 1, 0).normalized(), "arrow up");
  EXPECT_NEAR(arrow->localScale().x, 0.5f, 1e-5f);
  EXPECT_EQ(hud->dirflags[3]->spriteName, "DT_A_jiantou_02");

  // A zero position parks; off hides.
  hud->ai_frameshow(Vector3::zero(), 3, true, AI_TYPE::aiplane);
  hud->ai_showHP(Vector3::zero(), 3, false);
  ExpectNear(hud->frameflags[3]->transform()->localPosition(), hud->disappearPos, "parked frame");
  ExpectNear(hud->hplist[3]->transform()->localPosition(), hud->disappearPos, "parked bar");
  EXPECT_FALSE(hud->hplist[3]->gameObject()->activeSelf());

  // A name label keeps its first text.
  hud->aiplanenames[3]->text = "[FF0000]first[-]";
  hud->ai_nameshow(at, 3, true);
  EXPECT_EQ(hud->aiplanenames[3]->text, "[FF0000]first[-]");
}

TEST_F(HUDTest, FramesAndArrowsTakeTheirKindsLook) {
  struct Case {
    AI_TYPE kind;
    const char* frame;
    const char* arrow;
  } cases[] = {
      {AI_TYPE::aiplane, "DT_A_suoDing_01", "DT_A_jiantou_01"},
      {AI_TYPE::aiboss, "DT_A_suoDing_Boss", "DT_A_jiantou_02"},
      {AI_TYPE::aiship, "DT_A_suoDing_01", "DT_A_jiantou_02"},
      {AI_TYPE::smallbuild, "DT_A_suoDing_01", "DT_A_jiantou_02"},
  };
  // Index 0 is reused for all kinds, so a sprite left over from the previous kind would fail. Only
  // the boss has its own frame, and only the plane has its own arrow.
  for (const Case& c : cases) {
    hud->ai_frameshow({100, 100, 0}, 0, true, c.kind);
    hud->ai_dirshow({100, 100, 0}, 0, true, 1, c.kind);
    hud->fri_dirshow({100, 100, 0}, 0, true, 1, c.kind);
    EXPECT_EQ(hud->frameflags[0]->spriteName, c.frame);
    EXPECT_EQ(hud->dirflags[0]->spriteName, c.arrow);
    EXPECT_EQ(hud->fri_dirflags[0]->spriteName, c.arrow);
  }
}

TEST_F(HUDTest, PoolIndicesOutsideTheListsAreIgnoredAndCallSignsWrap) {
  // One below the range, the first index past it and one far beyond. Apart from the lock's false,
  // the check is that these calls return without touching the lists.
  for (int num : {-1, BattleHUD::kUnits, 1000}) {
    hud->ai_frameshow({1, 1, 0}, num, true, AI_TYPE::aiplane);
    hud->ai_showHP({1, 1, 0}, num, true);
    hud->fri_showHP({1, 1, 0}, num, true);
    hud->changeHP(num, 1, 2);
    hud->fri_changeHP(num, 1, 2);
    hud->ai_nameshow({1, 1, 0}, num, true);
    hud->fri_nameshow({1, 1, 0}, num, true);
    hud->ai_dirshow({1, 1, 0}, num, true, 1, AI_TYPE::aiplane);
    hud->fri_dirshow({1, 1, 0}, num, true, 1, AI_TYPE::aiplane);
    hud->missileframe_yellow({1, 1, 0}, num, true);
    EXPECT_FALSE(hud->missilelockai_red(num, true));
  }
  // Pool indices past the 20 call signs start again at the first.
  hud->ai_nameshow({1, 1, 0}, 20, true);
  hud->fri_nameshow({1, 1, 0}, 41, true);
  EXPECT_EQ(hud->aiplanenames[20]->text, "[FF0000]" + GlobalInf::ai_names[0] + "[-]");
  EXPECT_EQ(hud->friplanenames[41]->text, "[0000FF]" + GlobalInf::fri_names[1] + "[-]");
}

TEST_F(HUDTest, HealthBarsFillByTheShareLeft) {
  // Both values are integers, so the share has to be divided as floats; integer division would
  // give 0 here.
  hud->changeHP(2, 250, 1000);
  hud->fri_changeHP(5, 3, 4);
  EXPECT_FLOAT_EQ(hud->hplist[2]->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(hud->fri_hplist[5]->fillAmount, 0.75f);
}

// The cross and the fighter that the locks write to.
class LockTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    fighter = GameObject::Create("fighter")->AddComponent<plane_smothfollow>();
    fighter->enabled = false;  // only its flags and targets are wanted
    // The HUD reaches the fighter through this static pointer, which TearDown clears again so that
    // the next test does not find a fighter from this one.
    plane_smothfollow::instance = fighter;
    hud->SetPlayerAim({640, 360, 0}, true);  // the cross at the centre
    player_weapon w;
    // The amounts matter to the tests: 100 rounds are used up by a single -100, and two missiles
    // leave a third lock without one.
    w.machgun_max = 100;
    w.missile_max = 2;
    w.missile_duo_max = 2;
    w.youdaodan = 2;
    ammo->initinfo(w);
  }
  void TearDown() override {
    plane_smothfollow::instance = nullptr;
    HUDTest::TearDown();
  }
  // The cross is at the centre, so pixelsRight / 1.5 is the distance from it in HUD units.
  void Lock(int num, float pixelsRight) {
    hud->ai_frameshow({640 + pixelsRight, 360, 0}, num, true, AI_TYPE::aiplane);
  }
  plane_smothfollow* fighter = nullptr;
};

TEST_F(LockTest, SalvoLocksTurnRedWhileMissilesAreLeftAndWhiteBeyond) {
  std::vector<AIController*> units;
  for (int i = 0; i < 3; ++i) {
    Lock(i, 30.0f * static_cast<float>(i));
    units.push_back(GameObject::Create("unit")->AddComponent<AIController>());
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(hud->missilelockai_red(i, true)) << i;
    // The list is filled by hand after each lock because the fighter is disabled. The third lock
    // is asked for with two units listed and two missiles loaded, so it is accepted but stays
    // white.
    fighter->curAIList.emplace_back(units[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(hud->frameflags_red[0]->color, kRed);
  EXPECT_EQ(hud->frameflags_red[1]->color, kRed);
  EXPECT_EQ(hud->frameflags_red[2]->color, kWhite);
  EXPECT_FALSE(hud->frameflags[0]->enabled);  // the plain frame gives way to the red one
  // Far from the cross (more than 150 x r HUD units), or asked off: the plain frame is back.
  Lock(0, 1.5f * 1.5f * 151.0f);
  EXPECT_FALSE(hud->missilelockai_red(0, true));
  EXPECT_FALSE(hud->missilelockai_red(1, false));
  for (int i : {0, 1}) {
    EXPECT_FALSE(hud->frameflags_red[static_cast<size_t>(i)]->enabled);
    EXPECT_TRUE(hud->frameflags[static_cast<size_t>(i)]->enabled);
  }
  // A hidden frame is never locked; neither is anything without multi-target missiles.
  hud->ai_frameshow({640, 360, 0}, 1, false, AI_TYPE::aiplane);
  EXPECT_FALSE(hud->missilelockai_red(1, true));
  // Unit 2 is still visible and 40 units from the cross, which leaves the missing weapon as the
  // reason for the refusal.
  hud->ishavemultiple = false;
  EXPECT_FALSE(hud->missilelockai_red(2, true));
}

TEST_F(LockTest, SingleMissileFrameTurnsYellowNearTheCrossAndWhiteWhenEmpty) {
  // 60 pixels are 40 HUD units, and the 700 passed below is the same spot, 640 + 60.
  Lock(0, 60.0f);
  hud->missileframe_yellow({700, 360, 0}, 0, true);
  EXPECT_TRUE(hud->frameflag_yellow->gameObject()->activeSelf());
  EXPECT_EQ(hud->frameflag_yellow->color, hud->yellowcolor);
  EXPECT_TRUE(hud->missile_yellow_flag->enabled);
  EXPECT_FALSE(hud->frameflags[0]->enabled);
  EXPECT_TRUE(hud->playanima_yes);
  // Running out keeps the frame in place but turns it white and clears the fighter's target, so
  // the player still sees the unit without being able to lock it.
  ammo->cur_singlemissile = 0;
  hud->missileframe_yellow({700, 360, 0}, 0, true);
  EXPECT_EQ(hud->frameflag_yellow->color, kWhite);
  EXPECT_FALSE(hud->missile_yellow_flag->enabled);
  EXPECT_EQ(fighter->missileCurAi.get(), nullptr);
  // Off: hidden, parked, and the plain frame comes back unless the red one shows.
  hud->missilelockai_red(0, true);
  hud->missileframe_yellow({700, 360, 0}, 0, true);
  // (2000 - 640) / 1.5 is about 907 units. The frame is moved first so that both calls agree on
  // where the unit is.
  hud->ai_frameshow({2000, 360, 0}, 0, true, AI_TYPE::aiplane);  // now far from the cross
  hud->missileframe_yellow({2000, 360, 0}, 0, true);
  EXPECT_FALSE(hud->frameflag_yellow->gameObject()->activeSelf());
  ExpectNear(hud->frameflag_yellow->transform()->localPosition(), hud->disappearPos, "parked");
  EXPECT_FALSE(hud->playanima_yes);
  // No single-target missiles fitted: never yellow.
  hud->ishavesingle = false;
  // The unit sits exactly on the cross, so distance cannot be what keeps the frame from turning
  // yellow.
  Lock(1, 0.0f);
  hud->missileframe_yellow({640, 360, 0}, 1, true);
  EXPECT_FALSE(hud->frameflag_yellow->gameObject()->activeSelf());
  EXPECT_TRUE(hud->frameflags[1]->enabled);
  EXPECT_EQ(fighter->missileCurAi.get(), nullptr);
}

TEST_F(LockTest, TheCrossTurnsRedNearTheLeadPoint) {
  // The limit is 45 HUD units for a plane and 30 for a ship, each tried 0.1 on either side. The
  // bunker, at about 6.7 units, is well inside.
  struct Case {
    AI_TYPE kind;
    float pixels;  // right of the cross; 1.5 pixels a HUD unit
    bool red;
  } cases[] = {
      {AI_TYPE::aiplane, 44.9f * 1.5f, true}, {AI_TYPE::aiplane, 45.1f * 1.5f, false},
      {AI_TYPE::aiship, 29.9f * 1.5f, true},  {AI_TYPE::aiship, 30.1f * 1.5f, false},
      {AI_TYPE::aibunker, 10.0f, true},
  };
  for (const Case& c : cases) {
    hud->setAIaim({640 + c.pixels, 360, 0}, true, c.kind);
    EXPECT_EQ(hud->playerAimFlag->color, kGreen);  // the pool's pass turns it green first
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(hud->playerAimFlag->color, c.red ? kRed : kGreen) << c.pixels;
    // Only planes get a lead point marker; for ships and bunkers the cross alone shows the hit.
    EXPECT_EQ(hud->aiAimFlag->gameObject()->activeSelf(), c.kind == AI_TYPE::aiplane);
  }
  // The last case left the cross red, so this also checks that losing the target turns it back to
  // green.
  hud->setAIaim(Vector3::zero(), false, AI_TYPE::aiplane);
  Frames(1, 1.0f / 60.0f);
  EXPECT_EQ(hud->playerAimFlag->color, kGreen);
  ExpectNear(hud->aiAimFlag->transform()->localPosition(), hud->disappearPos, "lead point parked");
}

TEST_F(LockTest, DecoyButtonWorksOnlyWhileAMissileIsLockedOn) {
  // With no missile locked on, the press does nothing and the button stays dimmed at 0.3.
  hud->youdaodanBtn(nullptr, true);
  EXPECT_FLOAT_EQ(hud->youdaodan_flag->alpha(), 0.3f);
  hud->planeisaim(true);
  EXPECT_FLOAT_EQ(hud->missilelockwi->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(hud->youdaodan_flag->alpha(), 1.0f);
  hud->youdaodanBtn(nullptr, true);  // fires and clears the warning
  EXPECT_FLOAT_EQ(hud->missilelockwi->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(hud->youdaodan_flag->alpha(), 0.3f);
  // A new warning alone does not light the button, since it also needs a decoy left.
  ammo->cur_youdaodan = 0;
  hud->planeisaim(true);
  EXPECT_FLOAT_EQ(hud->youdaodan_flag->alpha(), 0.3f);  // nothing left to fire
}

TEST_F(LockTest, FireButtonsHoldOnlyWhileRoundsAreLeft) {
  hud->machineBtn(nullptr, true);
  EXPECT_TRUE(fighter->machinegunFlag);
  EXPECT_TRUE(ammo->recgun);
  // Using up the rounds has to stop the gun while the button is still held, as no release has come
  // yet.
  ammo->showweaponnum(1, -100);  // the last round
  EXPECT_FALSE(fighter->machinegunFlag);
  hud->machineBtn(nullptr, true);
  EXPECT_FALSE(fighter->machinegunFlag);
  // Letting go clears recgun, and the refill follows: four frames of 0.25 s make the 1 s wait and
  // the fifth adds the first round.
  hud->machineBtn(nullptr, false);
  EXPECT_FALSE(ammo->recgun);
  Frames(4, 0.25f);  // the 1 s wait, then the refill
  Frames(1, 0.25f);
  EXPECT_EQ(ammo->cur_gun, 1);
  // The two missile buttons set separate flags, so both can be held at once.
  hud->missileBtn(nullptr, true);
  hud->singleMissileBtn(nullptr, true);
  EXPECT_TRUE(fighter->guidedmissileFlag);
  EXPECT_TRUE(fighter->singlemissileFlag);
  hud->missileBtn(nullptr, false);
  EXPECT_FALSE(fighter->guidedmissileFlag);
}

// The rows run in order and share state. 150 gives no warning at first because 200 has not been
// exceeded; 201 arms it for good, after which 199 warns and 200 does not. Labels show twice the
// height, with negatives shown as 0.
TEST_F(HUDTest, LowAltitudeWarningArmsOnceAbove200) {
  struct Step {
    int height;
    bool armed, warning;
    const char* label;
  } steps[] = {
      {200, false, false, "400m"}, {150, false, false, "300m"}, {201, true, false, "402m"},
      {200, true, false, "400m"},  {199, true, true, "398m"},   {-5, true, true, "0m"},
      {260, true, false, "520m"},
  };
  for (const Step& s : steps) {
    hud->showspeedandheight(300, s.height);
    EXPECT_EQ(hud->showheightwarning, s.armed) << s.height;
    EXPECT_EQ(hud->iswarning, s.warning) << s.height;
    EXPECT_EQ(hud->heightsp->spriteName, s.warning ? "CZ_A_BiaoShi_2" : "CZ_A_BiaoShi_1");
    EXPECT_EQ(hud->heightlabel->text, s.label);
  }
  EXPECT_EQ(hud->speedlabel->text, "300kph");
  EXPECT_FLOAT_EQ(hud->heightsp->alpha(), 1.0f);
  // The 260 reading turned the tape before this. scrollmove ignores negative values, so the tape
  // returns to 0 only if the height is raised to 0 before it gets there.
  hud->showspeedandheight(0, -5);
  EXPECT_FLOAT_EQ(hud->heighttick->rotationZ, 0.0f);
}

TEST_F(HUDTest, DialTapesTurnAndShowTheTicksNearTheReading) {
  TickMove* speed = hud->speedtick;
  speed->scrollmove(160.0f);  // 160 x 0.125 / 40 x 50 = 25 degrees
  EXPECT_FLOAT_EQ(speed->rotationZ, 25.0f);
  for (size_t i = 0; i < speed->ticks.size(); ++i) {
    // Ticks sit 10 degrees apart from -20. At 25 degrees those from 0 to 50 are on (indices 2 to
    // 7), while -10 is 35 away and stays off.
    const float off = 25.0f - (-20.0f + 10.0f * static_cast<float>(i));
    EXPECT_EQ(speed->ticks[i]->enabled, off > -30.0f && off < 30.0f) << i;
  }
  speed->scrollmove(-10.0f);
  EXPECT_FLOAT_EQ(speed->rotationZ, 25.0f);  // ignored
  hud->heighttick->scrollmove(500.0f);       // -500 x 0.5 / 2500 x 50 = -5 degrees
  EXPECT_FLOAT_EQ(hud->heighttick->rotationZ, -5.0f);
}

TEST_F(HUDTest, KillFeedKeepsThreeLinesAndClearsAfterTenSeconds) {
  for (const char* line : {"a", "b", "c", "d"}) hud->show_fight_info(line);
  EXPECT_EQ(hud->fight_info->text, "b\nc\nd");
  // 40 frames of 0.25 s are exactly 10 s, when the lines still stand; the next frame clears them.
  Frames(40, 0.25f);
  EXPECT_EQ(hud->fight_info->text, "b\nc\nd");
  Frames(1, 0.25f);
  EXPECT_EQ(hud->fight_info->text, "");
  // The line count must be reset with the text, or the next line would be treated as following
  // three others.
  EXPECT_EQ(hud->fightlinenum, 0);
  hud->show_fight_info("e");
  EXPECT_EQ(hud->fight_info->text, "e");
}

TEST_F(HUDTest, PlayerHealthKeepsASliverAndHidesTheFillAtZero) {
  // One point of 1000 would be 0.001, too thin to see, so it is raised to 0.006. At zero or below
  // the fill is switched off, and the 500 row checks that it comes back.
  struct Step {
    int hp;
    float value;
    bool fill;
  } steps[] = {
      {1, 0.006f, true}, {0, 0.0f, false}, {-20, 0.0f, false}, {500, 0.5f, true}, {1000, 1.0f, true}};
  for (const Step& s : steps) {
    hud->change_playerHP(s.hp, 1000, false);
    EXPECT_FLOAT_EQ(hud->player_hp->value(), s.value) << s.hp;
    EXPECT_EQ(hud->playerhp_for->enabled, s.fill) << s.hp;
  }
  EXPECT_TRUE(hud->shakeui->isshake);
  // 6 / 1.1^n drops below 0.05 at n = 51, so 80 frames leave a margin. The panel must then be back
  // at exactly its rest position, not at the last offset.
  Frames(80, 1.0f / 60.0f);  // 6 / 1.1^n below 0.05
  EXPECT_FALSE(hud->shakeui->isshake);
  ExpectNear(hud->shakeui->m_transform->localPosition(), Vector3::zero(), "still");
}

TEST_F(HUDTest, BulletHolesTakeSlotsByCountAndFreeThemWhenDone) {
  // Two hits more than there are slots: the count stops at kHoles and the extra hits must not
  // write past the list. The true argument is what asks for a hole.
  for (int i = 0; i < BattleHUD::kHoles + 2; ++i) hud->change_playerHP(900, 1000, true);
  EXPECT_EQ(hud->holesnum, BattleHUD::kHoles);
  for (const auto& hole : hud->holes) {
    EXPECT_TRUE(hole->gameObject()->activeSelf());
    const Vector3 p = hole->transform()->localPosition();
    // Holes lie on columns 80 units apart; the remainder is 0 for negative columns as well.
    EXPECT_EQ(static_cast<int>(p.x) % 80, 0);
    EXPECT_LE(std::abs(p.y), 270.0f);
  }
  Frames(160, 1.0f / 60.0f);  // 2.5 s
  EXPECT_EQ(hud->holesnum, 0);
  EXPECT_FALSE(hud->holes[0]->gameObject()->activeSelf());
}

TEST_F(HUDTest, TimerShowsMinutesAndSecondsWhileTimeIsLeft) {
  // 75 s is 1 min 15 s. At zero the whole timer object is hidden, not just its text.
  hud->show_time(75.0f);
  EXPECT_TRUE(hud->timeobj->activeSelf());
  EXPECT_EQ(hud->timelabel->text, "1:15");
  hud->show_time(0.0f);
  EXPECT_FALSE(hud->timeobj->activeSelf());
}

TEST_F(HUDTest, ControlSchemePlacesTheThrottleAndTheStick) {
  EXPECT_FLOAT_EQ(hud->joystickwi->alpha(), 0.3f);
  const float w = GlobalInf::screenRatioWidth;
  ExpectNear(hud->speedwi->transform()->localPosition(), {0.2f * w, -0.35f * 480, 0}, "stick scheme");
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::GRAVITY;
  hud->setcontrollUI();
  // The new layout is read after one frame, and only the throttle's x differs between the two
  // schemes.
  Frames(1, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(hud->joystickwi->alpha(), 0.0f);
  ExpectNear(hud->speedwi->transform()->localPosition(), {-0.35f * w, -0.35f * 480, 0}, "tilt scheme");
  // The scheme is a global, so leaving the tilt setting in place would carry over into later
  // tests.
  GlobalInf::PlaneCtrlType = PLANECTRLTYPE::BUTTON;
}

}  // namespace

namespace {

TEST_F(HUDTest, CentreMessageFadesASecondAfterItIsDoneUnlessShownAgain) {
  engine::Widget* line = hud->hitinfo_anim->gameObject()->GetComponent<engine::Widget>();
  hud->show_hitinfo("You fly out of melee range, please return back!");
  hud->hitinfo_appear();
  Frames(30, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(line->alpha(), 1.0f);
  hud->hitinfo_disappear();
  Frames(30, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(line->alpha(), 1.0f);  // still within the second
  hud->hitinfo_appear();                 // shown again: the pending fade is dropped
  // 1.5 s is longer than the 1 s wait, so a fade still pending from the earlier call would have
  // shown by now. The same 90 frames after the next disappear leave room for both the wait and the
  // fade.
  Frames(90, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(line->alpha(), 1.0f);
  hud->hitinfo_disappear();
  Frames(90, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(line->alpha(), 0.0f);
  hud->show_hitinfo_down("Respawn in 3");
  EXPECT_EQ(hud->hitinfo_label_down->text, "Respawn in 3");
}

}  // namespace
